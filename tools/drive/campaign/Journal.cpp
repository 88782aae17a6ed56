#include "drive/campaign/Journal.h"

#include "drive/PlayerState.h"
#include "engine/core/Format.h"
#include "game/battle/BattleManager.h"
#include "game/player/GameManager.h"
#include "game/player/PlayInfo.h"
#include "game/ui/UIManager.h"

namespace hexfief {
namespace {

constexpr const char* kFightNames[] = {"combats", "battles", "fields"};
/// A panel has come in by the first, and a fight or a banner is at its height by the second.
constexpr int kFramesToShow = 40;
constexpr int kFramesToUnfold = 330;

double Minutes(int64_t frames) { return std::round(double(frames) * App::kFrameSeconds / 6) / 10; }

}  // namespace

Journal::Stage& Journal::CurrentStage() { return stages[PlayInfo::Inst()->Stage()]; }

void Journal::Observe() {
    const Ref<NPanel> top = UIManager::TopPanel();
    if (!top || !PlayInfo::Exists()) return;
    ++CurrentStage().frames;
    if (top->Object().Name() != topPanel) {
        topPanel = top->Object().Name();
        framesOnTop = 0;
        for (const Ref<NPanel>& panel : UIManager::OpenPanels()) panels.insert(panel->Object().Name());
    }
    if (++framesOnTop == kFramesToShow) {
        sawFinalBanner |= topPanel == "PopupStageClear" && !GameManager::Inst()->isStageChanged;
        Shoot(topPanel);
    }
    if (framesOnTop == kFramesToUnfold) Shoot(topPanel + "-later");

    const bool isDecided = BattleManager::Exists() && BattleManager::Inst()->result;
    if (isDecided && !battleIsDecided) Fought(Fight::Battle, BattleManager::Inst()->result == BattleWin::Win);
    battleIsDecided = isDecided;
}

void Journal::Note(const std::string& line) const {
    const int seconds = ToInt(Seconds());
    if (options.diary) *options.diary << Format("{0:D3}:{1:D2} {2}", seconds / 60, seconds % 60, line) << std::endl;
}

void Journal::Did(const std::string& deed, const std::string& detail) {
    ++deeds[deed];
    if (idleSeconds > 0) Note(Format("waited {0:F0} s", std::exchange(idleSeconds, 0)));
    Note(deed + " " + detail);
}

void Journal::Fought(Fight kind, bool won) {
    ++(won ? CurrentStage().won : CurrentStage().lost)[size_t(kind)];
    Note(Format("{0}: {1}", kFightNames[size_t(kind)], won ? "won" : "lost"));
}

void Journal::Waited(float seconds) { longestIdleSeconds = std::max(longestIdleSeconds, idleSeconds += seconds); }

void Journal::Shoot(const std::string& name) {
    if (options.shots.empty()) return;
    const std::string title = Format("stage{0}-{1}", PlayInfo::Inst()->Stage(), name);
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
            Json& line = report["stages"][ToText(number)];
            line["gameMinutes"] = Minutes(stage.frames);
            line[kFightNames[kind]] = {{"won", stage.won[kind]}, {"lost", stage.lost[kind]}};
        }
        report[kFightNames[kind]] = {{"won", won}, {"lost", FightsLost(Fight(kind))}};
    }
    if (!PlayInfo::Exists()) return;
    report["guideQuests"] = PlayInfo::Inst()->ClearedQuests().size();
    report["tutorialGroups"] = std::set(PlayInfo::Inst()->SawFTUEs.begin(), PlayInfo::Inst()->SawFTUEs.end());
    report["stateHash"] = fmt::format("{:016x}", Hash(PlayerState().dump()));
}

}  // namespace hexfief
