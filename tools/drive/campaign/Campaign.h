#pragma once

#include <ostream>

#include "drive/Driver.h"
#include "engine/core/Json.h"

namespace hexfief {

struct CampaignOptions {
    /// Stops on the map once this guide quest is current; empty plays to the final banner.
    std::string until;
    /// Quits and starts again, in the middle of whatever is going on; 0 for never.
    float restartEvery = 0;
    /// The folder for screenshots; empty for none.
    FilePath shots;
    /// Hears each deed, with its time.
    std::ostream* diary = nullptr;
    bool losesOpening = false;
    /// Does only what the quests demand, at the least; goes for the armies that they name whatever the odds, round the
    /// others; and gives up at the first defeat.
    bool isCareless = false;
    /// Plays no spell card in combats, not even the free one: to see what the cards are worth.
    bool castsCards = true;
};

/// Plays the game by touch, from wherever it stands, at the pace of a person. Gives whether it got as far as it was
/// to, and throws when it gets no further. The report is filled in either way.
bool PlayCampaign(Driver& driver, const CampaignOptions& options, Json& report);

}  // namespace hexfief
