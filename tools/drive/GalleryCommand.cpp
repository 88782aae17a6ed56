#include <CLI/CLI.hpp>

#include "drive/Command.h"
#include "drive/Gallery.h"

namespace hexfief {
namespace {

class GalleryCommand final : public Command {
    bool StartsNewGame() const override { return true; }

    void AddFlags(CLI::App& flags) override {
        flags.add_option("dir", folder, "Folder for the pictures and the contact sheets")->required();
    }

    bool Run(Driver& driver, Json& report) override {
        Gallery gallery(driver, folder);
        // A tour that breaks off still leaves its pictures, and the names of the panels it did not reach.
        Guard([&] { TourPanels(driver, gallery); });
        return gallery.Finish(report);
    }

    std::string folder;
};

HEXFIEF_DRIVE_COMMAND(GalleryCommand, "gallery",
                      "Takes a picture of every panel, and checks its texts and touch areas");

}  // namespace
}  // namespace hexfief
