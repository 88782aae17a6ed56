/*
 * Watches the game frame by frame and turns what it sees into diary lines, screenshots and a
 * closing Json report. `Observe` compares the top panel, the combat scene and the battle result
 * with what it kept from the frame before, so that a lasting state counts once; a skipped frame
 * could lose a cast or a shot. `Did`, `Fought` and `Waited` take in what callers tell it. Tallies
 * gather by stage in `stages` and by combat in `combats`, and `Report` sums both without changing
 * them.
 */
#include "drive/campaign/Journal.h"

#include "drive/PlayerState.h"
#include "engine/core/Format.h"
#include "game/battle/BattleManager.h"
#include "game/combat/CombatManager.h"
#include "game/player/GameManager.h"
#include "game/player/PlayInfo.h"
#include "game/ui/UIManager.h"

namespace hexfief {
namespace {

// Indexed by `Fight`, so the order must match the enum. The names are also keys of the report.
constexpr const char* kFightNames[] = {"combats", "battles", "fields"};
/// A panel has come in by the first, and a fight or a banner is at its height by the second.
constexpr int kFramesToShow = 40;
constexpr int kFramesToUnfold = 330;

// In minutes, to one decimal: 100 seconds give 16.67, rounded to 17, and so 1.7.
double Minutes(int64_t frames) { return std::round(double(frames) * App::kFrameSeconds / 6) / 10; }
double Tenths(float seconds) { return std::round(double(seconds) * 10) / 10; }

/// The least, the median and the most.
Json Spread(std::vector<float> seconds) {
    // Null in the report when there was no combat; the indexing below needs at least one value.
    if (seconds.empty()) return nullptr;
    std::ranges::sort(seconds);
    const size_t half = seconds.size() / 2;
    // An even count takes the mean of the middle two: 10, 20, 30 and 50 give 25.
    const float median = seconds.size() % 2 == 1 ? seconds[half] : (seconds[half - 1] + seconds[half]) / 2;
    return {{"min", Tenths(seconds.front())}, {"median", Tenths(median)}, {"max", Tenths(seconds.back())}};
}

bool IsBossCombat() {
    const auto& combat = PlayInfo::Inst()->CurrentCombatData;
    return combat && combat->EnemyTroopId.find("boss") != std::string::npos;
}

/// A boss's fight is shot apart from the stage's first combat.
std::string ShotName(const std::string& panel) {
    return panel == "PanelCombat" && IsBossCombat() ? panel + "-boss" : panel;
}

}  // namespace

// The first call in a stage creates its entry with zero counts.
Journal::Stage& Journal::CurrentStage() { return stages[PlayInfo::Inst()->Stage()]; }

void Journal::Observe() {
    const Ref<NPanel> top = UIManager::TopPanel();
    if (!top || !PlayInfo::Exists()) return;
    ++CurrentStage().frames;
    if (top->Object().Name() != topPanel) {
        topPanel = top->Object().Name();
        framesOnTop = 0;
        // Panels lying under the top one are noted too, whenever the top one changes.
        for (const Ref<NPanel>& panel : UIManager::OpenPanels()) panels.insert(panel->Object().Name());
    }
    // The banner of a stage that leads on stays up until the next map has loaded, which clears the mark of the change
    // meanwhile; the last one never has it.
    const bool isBanner = UIManager::IsOpened("PopupStageClear");
    // Once set, this holds until the banner closes, even after the game clears its own mark.
    bannerLeadsOn = isBanner && (bannerLeadsOn || GameManager::Inst()->isStageChanged);
    // Equality makes this fire once for each stretch on top; the frame of the change counts as the
    // first.
    if (++framesOnTop == kFramesToShow) {
        sawFinalBanner |= topPanel == "PopupStageClear" && !bannerLeadsOn;
        Shoot(ShotName(topPanel));
    }
    if (framesOnTop == kFramesToUnfold) Shoot(ShotName(topPanel) + "-later");
    ObserveCombat();

    const bool isDecided = BattleManager::Exists() && BattleManager::Inst()->result;
    // The result stays set for many frames, so the battle is counted on the first of them.
    if (isDecided && !battleIsDecided) Fought(Fight::Battle, BattleManager::Inst()->result == BattleWin::Win);
    battleIsDecided = isDecided;
}

void Journal::ObserveCombat() {
    const CombatSceneState state = CombatManager::Exists() ? CombatManager::Inst()->sceneState : CombatSceneState{};
    // The start is taken from the first frame of this state; later ones leave it alone.
    if (state == CombatSceneState::WaitToStart && !combatStart) {
        combatStart = driver.Frames();
        cardsPlayed.clear();
        timesPlayed.clear();
    }
    if (!combatStart) return;
    // A restart drops it.
    if (state != CombatSceneState::WaitToStart && state != CombatSceneState::Play &&
        state != CombatSceneState::WaitToTouchExit) {
        combatStart.reset();
        return;
    }
    const CombatPlayInfo& fight = CombatManager::Inst()->playInfo;
    // The hand may grow during the fight; new places start as unplayed, with a count of zero.
    cardsPlayed.resize(fight.spellCardInfos.size());
    timesPlayed.resize(fight.spellCardInfos.size());
    for (size_t i = 0; i < cardsPlayed.size(); ++i) {
        const bool isPlayed = fight.spellCardInfos[i]->isUsed;
        // A cast is a change from unused to used. A card used, returned and used again counts
        // twice.
        timesPlayed[i] += int(isPlayed && !cardsPlayed[i]);
        cardsPlayed[i] = isPlayed;
    }
    if (state != CombatSceneState::WaitToTouchExit) return;

    const std::string troop = PlayInfo::Inst()->CurrentCombatData->EnemyTroopId;
    // Taking the start also clears it, so the remaining frames of the result screen return early
    // and the combat is recorded once. The stage's won and lost counts are left to `Fought`.
    const float seconds = float(driver.Frames() - *std::exchange(combatStart, std::nullopt)) * App::kFrameSeconds;
    Combat& combat = combats.emplace_back(
        Combat{troop, PlayInfo::Inst()->Stage(), IsBossCombat(), fight.winType == CombatWinType::Win, seconds});
    for (const int times : timesPlayed) {
        combat.cardsCast += times;
        // Cards played 0, 1 and 3 times make 4 casts, 2 of them again.
        combat.castsAgain += std::max(times - 1, 0);
    }
    std::string hand;
    for (const auto& card : fight.spellCardInfos) hand += " " + card->id;
    Note(Format("combat {0}: {1} in {2:F1} s, {3} cards cast ({4} of them again) from{5}", troop,
                combat.won ? "won" : "lost", seconds, combat.cardsCast, combat.castsAgain, hand));
    if (!combat.isBoss) return;
    // What decides a boss fight besides the hand.
    std::string squad;
    for (const auto& [id, count] : PlayInfo::Inst()->SquadUnitsBefore) squad += Format(" {0} x{1}", id, count);
    Note("the squad was" + squad);
}

void Journal::Note(const std::string& line) const {
    const int seconds = ToInt(Seconds());
    // 125 seconds are written as 002:05. Each line is flushed, so the diary is up to date even if
    // the run breaks off.
    if (options.diary) *options.diary << Format("{0:D3}:{1:D2} {2}", seconds / 60, seconds % 60, line) << std::endl;
}

void Journal::Did(const std::string& deed, const std::string& detail) {
    ++deeds[deed];
    // The wait is written before the deed that ended it, and the idle time starts again from zero.
    if (idleSeconds > 0) Note(Format("waited {0:F0} s", std::exchange(idleSeconds, 0)));
    Note(deed + " " + detail);
}

void Journal::Fought(Fight kind, bool won) {
    ++(won ? CurrentStage().won : CurrentStage().lost)[size_t(kind)];
    // `Hunt` measures its pause before another try from this moment.
    if (!won) lastLost[size_t(kind)] = Seconds();
    Note(Format("{0}: {1}", kFightNames[size_t(kind)], won ? "won" : "lost"));
}

// Waits add up until `Did` clears them: 2 and then 3 seconds make a longest stretch of 5.
void Journal::Waited(float seconds) { longestIdleSeconds = std::max(longestIdleSeconds, idleSeconds += seconds); }

void Journal::Shoot(const std::string& name) {
    if (options.shots.empty()) return;
    const std::string title = Format("stage{0}-{1}", PlayInfo::Inst()->Stage(), name);
    // The title is entered before the shot is taken, so the size of the set numbers the files from
    // 001 in the order of shooting.
    if (!shots.insert(title).second) return;
    std::filesystem::create_directories(options.shots);
    driver.Screenshot(options.shots / Format("{0:D3}-{1}.png", int(shots.size()), title));
}

int Journal::FightsLost(Fight kind) const {
    int lost = 0;
    for (const auto& [number, stage] : stages) lost += stage.lost[size_t(kind)];
    return lost;
}

void Journal::Report(Json& report) const {
    report["finished"] = sawFinalBanner;
    report["gameMinutes"] = Minutes(driver.Frames());
    report["longestIdleSeconds"] = RoundToInt(longestIdleSeconds);
    report["panelsSeen"] = panels;
    report["deeds"] = deeds;
    for (size_t kind = 0; kind < std::size(kFightNames); ++kind) {
        int won = 0;
        for (const auto& [number, stage] : stages) {
            won += stage.won[kind];
            // Each kind of fight comes back to the same stage entry and adds its own key.
            Json& line = report["stages"][ToText(number)];
            line["gameMinutes"] = Minutes(stage.frames);
            line[kFightNames[kind]] = {{"won", stage.won[kind]}, {"lost", stage.lost[kind]}};
        }
        report[kFightNames[kind]] = {{"won", won}, {"lost", FightsLost(Fight(kind))}};
    }
    const auto combatSeconds = [&](std::optional<int> stage) {
        Json spreads;
        for (const bool isBoss : {false, true}) {
            std::vector<float> seconds;
            for (const Combat& combat : combats) {
                // Without a stage the combat is compared with its own, which lets every stage
                // through.
                if (combat.isBoss == isBoss && stage.value_or(combat.stage) == combat.stage)
                    seconds.push_back(combat.seconds);
            }
            spreads[isBoss ? "boss" : "wayside"] = Spread(seconds);
        }
        return spreads;
    };
    report["combatSeconds"] = combatSeconds({});
    for (const auto& [number, stage] : stages)
        report["stages"][ToText(number)]["combatSeconds"] = combatSeconds(number);
    int cardsCastInAll = 0, castsAgainInAll = 0;
    // Set beforehand, so that a campaign without boss combats reports an empty list.
    report["bossCombats"] = Json::array();
    for (const Combat& combat : combats) {
        // These totals take in the wayside combats too, hence they come before the skip.
        cardsCastInAll += combat.cardsCast;
        castsAgainInAll += combat.castsAgain;
        if (!combat.isBoss) continue;
        report["bossCombats"].push_back({{"troop", combat.troop},
                                         {"won", combat.won},
                                         {"seconds", Tenths(combat.seconds)},
                                         {"cardsCast", combat.cardsCast},
                                         {"castsAgain", combat.castsAgain}});
    }
    report["cardsCast"] = cardsCastInAll;
    report["castsAgain"] = castsAgainInAll;
    // What follows reads the player's state; without one, these keys are left out of the report.
    if (!PlayInfo::Exists()) return;
    report["guideQuests"] = PlayInfo::Inst()->ClearedQuests().size();
    // The set drops repeats and sorts the groups.
    report["tutorialGroups"] = std::set(PlayInfo::Inst()->SawFTUEs.begin(), PlayInfo::Inst()->SawFTUEs.end());
    report["stateHash"] = fmt::format("{:016x}", Hash(PlayerState().dump()));
}

}  // namespace hexfief
