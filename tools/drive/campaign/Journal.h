#pragma once

#include <limits>
#include <set>

#include "drive/campaign/Campaign.h"

namespace hexfief {

enum class Fight { Combat, Battle, Field };

/// Watches a campaign: what was seen, fought and waited for, and its screenshots.
class Journal {
public:
    Journal(Driver& driver, const CampaignOptions& options) : driver(driver), options(options) {
        lastLost.fill(-std::numeric_limits<float>::infinity());
    }

    /// Of game time, through restarts.
    float Seconds() const { return float(driver.Frames()) * App::kFrameSeconds; }
    bool SawFinalBanner() const { return sawFinalBanner; }

    /// To be called after every frame.
    void Observe();
    void Note(const std::string& line) const;
    /// Counts it, and ends a stretch of waiting.
    void Did(const std::string& deed, const std::string& detail = {});
    void Fought(Fight kind, bool won);
    void Waited(float seconds);
    /// Once for each name and stage.
    void Shoot(const std::string& name);

    int FightsLost(Fight kind) const;
    /// Of game time: when one was last lost; minus infinity while none was.
    float LastLost(Fight kind) const { return lastLost[size_t(kind)]; }
    void Report(Json& report) const;

private:
    /// From its start banner to its result.
    struct Combat {
        std::string troop;
        int stage = 0;
        bool isBoss = false, won = false;
        float seconds = 0;
        /// Every cast, and those of them that cast a card which had come back to the hand: the free card, once the
        /// hand has been played out, or one that the lord's thrift returned.
        int cardsCast = 0, castsAgain = 0;
    };

    void ObserveCombat();
    struct Stage {
        int64_t frames = 0;
        /// By `Fight`.
        std::array<int, 3> won{}, lost{};
    };

    Stage& CurrentStage();

    Driver& driver;
    const CampaignOptions& options;
    std::map<int, Stage> stages;
    std::vector<Combat> combats;
    /// Of the combat under way: the frame of its start banner, and for each card of the hand whether it was played at
    /// the last frame and how often it has been.
    std::optional<int64_t> combatStart;
    std::vector<bool> cardsPlayed;
    std::vector<int> timesPlayed;
    std::map<std::string, int> deeds;
    std::set<std::string> panels, shots;
    std::string topPanel;
    int framesOnTop = 0;
    bool battleIsDecided = false;
    bool bannerLeadsOn = false, sawFinalBanner = false;
    float idleSeconds = 0, longestIdleSeconds = 0;
    /// By `Fight`.
    std::array<float, 3> lastLost;
};

}  // namespace hexfief
