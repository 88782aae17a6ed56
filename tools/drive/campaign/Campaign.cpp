#include "drive/campaign/Campaign.h"

#include "drive/campaign/Play.h"
#include "engine/core/Format.h"
#include "game/quest/QuestConditions.h"
#include "game/quest/QuestManager.h"
#include "game/tables/TD.h"

namespace hexfief {
namespace {

constexpr float kSecondsToThink = 0.9f;
constexpr float kSecondsToWait = 2;
/// A dialog that opens by itself spoils the move under way. This many in a row are no accident.
constexpr int kMostSpoiledMoves = 12;
constexpr float kLongestQuestSeconds = 30 * 60;
/// In stamina.
constexpr float kLongestDetour = 10;

/// What a player sees to before the quest.
constexpr Habit kChores[] = {
    {Organise},
    {HearRandomQuest},
    {DrawFree},
    {Disband},
    {BuyDomainObject},
    {PostHero},
    {AddProducer},
    {UpgradeProducer},
    {VisitQuestBuilding},
    {Collect, 120},
    {DrillHeroes, 120},
    {DrawPaid, 120},
    {[](Play& play) { return Roam(play, kLongestDetour, false); }, 25},
};
/// What fills the time while the quest waits.
constexpr Habit kPastimes[] = {{GatherShortfall},
                               {FightMonster},
                               {[](Play& play) { return Roam(play, kAnyDistance, false); }},
                               {DrillHeroes},
                               {DrawPaid}};

bool Follow(Play& play, std::span<const Habit> habits) {
    return std::ranges::any_of(habits, [&](const Habit& habit) {
        float& due = play.habitsDue[&habit];
        if (play.journal.Seconds() < due || !habit.move(play)) return false;
        due = play.journal.Seconds() + habit.restSeconds;
        return true;
    });
}

/// Until then the player keeps to what he is told, and so meets every lesson.
bool IsTutorialOver() { return QuestConditions::IsCleared(TD::Config_String(TD::ID_village_quest_condition)); }

void TakeTurn(Play& play) {
    const bool isFree = IsTutorialOver() && !play.options.isCareless;
    play.isOnQuest = false;
    if (isFree && !IsFieldFirst(play) && Follow(play, kChores)) return;

    play.isOnQuest = true;
    play.savings.reset();
    if (PursueQuest(play)) return;

    play.isOnQuest = false;
    if (isFree && Follow(play, kPastimes)) return;
    if (!isFree && play.savings && Roam(play)) return;
    // Collecting is only a way of waiting.
    const float start = play.journal.Seconds();
    if (!Collect(play)) play.driver.Wait(kSecondsToWait);
    play.journal.Waited(play.journal.Seconds() - start);
}

/// No `std::exception`, as it is not a failure.
struct RestartIsDue {};

bool PlayToEnd(Play& play) {
    const CampaignOptions& options = play.options;
    size_t questsCleared = 0;
    bool isQuestMet = false;
    float lastProgress = play.journal.Seconds();
    for (int spoiled = 0; !play.journal.SawFinalBanner();) {
        try {
            if (!AnswerScreen(play)) {
                if (QuestManager::Inst()->CurrentQuestId() == options.until && !options.until.empty()) return true;
                if (options.isCareless && play.journal.FightsLost(Fight::Combat) > 0) return false;
                TakeTurn(play);
                spoiled = 0;
            }
        } catch (RestartIsDue) {
            play.journal.Note("restart");
            play.driver.Restart();
            play.powerTried.clear();
        } catch (const std::exception& error) {
            play.journal.Note(Format("spoiled: {0}", error.what()));
            if (++spoiled > kMostSpoiledMoves) throw;
        }
        // Meeting the quest's goal is a step too: a boss may take most of the time that a quest is given, and its
        // report comes after.
        const bool isMet =
            QuestManager::Exists() && QuestManager::Inst()->CanQuestClear(QuestManager::Inst()->CurrentQuestId());
        if (PlayInfo::Exists() && (Info().ClearedQuests().size() != questsCleared || (isMet && !isQuestMet))) {
            questsCleared = Info().ClearedQuests().size();
            lastProgress = play.journal.Seconds();
        }
        isQuestMet = isMet;
        // Each restart costs the way back to the map, and brings back the monsters that were beaten.
        const float longest = kLongestQuestSeconds * (options.restartEvery > 0 ? 2.0f : 1.0f);
        if (play.journal.Seconds() - lastProgress > longest) {
            throw DriveError("no way through quest " +
                             (QuestManager::Exists() ? QuestManager::Inst()->CurrentQuestId() : "before the map"));
        }
    }
    if (!options.until.empty()) throw DriveError(Format("quest {0} never came", options.until));
    return true;
}

}  // namespace

bool Play::IsDue(const std::string& key, float seconds) {
    const auto [last, isFirst] = lastTimes.try_emplace(key);
    if (!isFirst && journal.Seconds() < last->second + seconds) return false;
    last->second = journal.Seconds();
    return true;
}

bool Play::Affords(const Price& price) {
    if (isOnQuest) {
        if (!price.IsAffordable() && !savings) savings = price;
        return price.IsAffordable();
    }
    Price withSavings = price;
    for (size_t i = 0; savings && i < price.amounts.size(); ++i) {
        if (price.amounts[i] > 0) withSavings.amounts[i] += savings->amounts[i];
    }
    return withSavings.IsAffordable();
}

bool PlayCampaign(Driver& driver, const CampaignOptions& options, Json& report) {
    Play play{driver, options};
    driver.secondsToThink = kSecondsToThink;
    if (options.restartEvery > 0) play.nextRestart = play.journal.Seconds() + options.restartEvery;
    driver.afterFrame = [&] {
        play.journal.Observe();
        if (play.journal.Seconds() < play.nextRestart) return;
        play.nextRestart = play.journal.Seconds() + options.restartEvery;
        throw RestartIsDue();
    };
    const auto finish = [&] {
        driver.secondsToThink = 0;
        driver.afterFrame = {};
        play.journal.Report(report);
    };
    try {
        const bool arrived = PlayToEnd(play);
        finish();
        return arrived;
    } catch (...) {
        play.journal.Shoot("stuck");
        finish();
        throw;
    }
}

}  // namespace hexfief
