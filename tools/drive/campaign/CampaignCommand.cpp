/*
 * Turns the command line's flags into a CampaignOptions and hands it to PlayCampaign, whose result
 * and report become those of the command. The flags are bound to the options member itself, so the
 * parse has to be over before Run reads it.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "drive/Command.h"
#include "drive/campaign/Campaign.h"

namespace hexfief {
namespace {

class CampaignCommand final : public Command {
    void AddFlags(CLI::App& flags) override {
        flags.add_option("--until", options.until, "Stop once this guide quest is current")->type_name("QUEST");
        // The range binds only a value that is typed in: leaving the flag out keeps the default of
        // 0, which means never.
        flags.add_option("--restart-every", options.restartEvery, "Quit and start again, every so much game time")
            ->type_name("SECONDS")
            ->check(CLI::Range(30.0f, 1e6f));
        flags.add_option("--shots", options.shots, "Folder for screenshots")->type_name("DIR");
        flags.add_flag("--lose-opening", options.losesOpening, "Retire from the opening field");
        flags.add_flag("--careless", options.isCareless, "Do only what quests demand, and stop at the first defeat");
        flags.add_flag_callback("--no-cards", [this] { options.castsCards = false; }, "Play no spell card in combats");
        flags.add_flag_callback("--diary", [this] { options.diary = &std::cerr; }, "Tell each deed as it is done");
    }

    bool Run(Driver& driver, Json& report) override { return PlayCampaign(driver, options, report); }

    CampaignOptions options;
};

HEXFIEF_DRIVE_COMMAND(CampaignCommand, "campaign", "Plays the game to its final banner");

}  // namespace
}  // namespace hexfief
