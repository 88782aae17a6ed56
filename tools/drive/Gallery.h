#pragma once

#include <set>

#include "drive/Driver.h"
#include "engine/core/Json.h"
#include "engine/render/Bitmap.h"

namespace hexfief {

/// A folder of numbered pictures of the screen and their contact sheets, and what was wrong in them.
class Gallery {
public:
    Gallery(Driver& driver, FilePath folder);

    /// Adds the screen as it is now. Throws unless a panel of that name is shown; `variant` tells its pictures apart.
    void Shoot(const std::string& panel, std::string_view variant = {});
    /// Writes the last sheet and fills in the report. False when a panel has no picture, or a picture has a flaw.
    bool Finish(Json& report);

private:
    void Inspect(const std::string& picture);
    void AddToSheet(const Bitmap& picture);
    void SaveSheet();

    Driver& driver;
    FilePath folder;
    int pictures = 0;
    Bitmap sheet;
    std::set<std::string> panels;
    /// By the widget's path, so that one which is in many pictures is named once.
    std::map<std::string, std::string> overflows, missingGlyphs, smallTargets, smallTexts;
};

/// Leads a new game through every panel. Unlike the other plays it hands the player what the panels are to show, and
/// opens by name those that only a long game would bring up.
void TourPanels(Driver& driver, Gallery& gallery);

}  // namespace hexfief
