#include <sys/resource.h>

#include <CLI/CLI.hpp>

#include "drive/CombatDriving.h"
#include "drive/Command.h"
#include "drive/FieldDriving.h"
#include "drive/campaign/Play.h"
#include "engine/core/Format.h"
#include "engine/platform/Screen.h"
#include "engine/render/RenderPipeline.h"
#include "game/combat/CombatManager.h"
#include "game/map/Army.h"
#include "game/map/MapPlayManager.h"
#include "game/player/GamePlayManager.h"
#include "game/player/PlayInfo.h"
#include "game/ui/UIManager.h"

namespace hexfief {
namespace {

/// The army that the stress combats set against the player's squad: the strongest of the first stage, with melee,
/// archers and casters.
constexpr const char* kArmy = "army_corsairs";
/// Of game time, for the dialogs and walks on the way to an army, or after its combat; more is a way that leads
/// nowhere.
constexpr float kLongestWay = 300;
/// Of the map, and the most of a combat; one that has not ended by then is given up.
constexpr float kMapSeconds = 30;
constexpr float kLongestCombat = 90;
/// Nobody touching the map: long enough for the game to grow calm, then the time measured.
constexpr float kSecondsToSettle = 7;
constexpr float kIdleSeconds = 10;

using Clock = std::chrono::steady_clock;

double Milliseconds(Clock::duration span) { return std::chrono::duration<double, std::milli>(span).count(); }

/// Of all the process's threads, the renderer's among them.
double ProcessorSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& time) { return double(time.tv_sec) + double(time.tv_usec) / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

/// What the frames of one scene took.
class FrameSample {
public:
    void Add(const App::FrameTimes& times) {
        const RenderPipeline& pipeline = Global<RenderPipeline>();
        logicMs.push_back(times.logicMs);
        frameMs.push_back(times.logicMs + times.drawMs);
        mostDrawCalls = std::max(mostDrawCalls, pipeline.DrawCalls());
        // As a window shows them: from one picture's showing to the next's.
        if (pipeline.FramesShown() == shown) return;
        if (shown) intervalMs.push_back(Milliseconds(pipeline.LastShown() - lastShown));
        shown = pipeline.FramesShown();
        lastShown = pipeline.LastShown();
    }

    Json Report() const {
        return {{"frames", frameMs.size()},
                {"logicMsP99", Percentile99(logicMs)},
                {"frameMsP99", Percentile99(frameMs)},
                {"intervalMsP99", Percentile99(intervalMs)},
                {"drawCalls", mostDrawCalls}};
    }

private:
    static double Percentile99(std::vector<double> values) {
        if (values.empty()) return 0;
        const auto rank = values.begin() + std::ptrdiff_t(std::ceil(0.99 * double(values.size()))) - 1;
        std::ranges::nth_element(values, rank);
        return std::round(*rank * 100) / 100;
    }

    std::vector<double> logicMs, frameMs, intervalMs;
    int mostDrawCalls = 0;
    std::int64_t shown = 0;
    Clock::time_point lastShown;
};

bool IsState(SceneStateType state) { return GamePlayManager::Exists() && GamePlayManager::Inst()->sceneState == state; }

bool IsMapReady() { return MapPlayManager::Exists() && MapPlayManager::Inst()->IsReady(); }

bool IsCombatPlaying() { return CombatManager::Inst()->IsPlaying(); }

/// That many units in all, in the proportions of `kinds`.
IdCounts Scaled(const IdCounts& kinds, int total) {
    int given = 0;
    for (const auto& [id, count] : kinds) given += std::max(count, 0);
    IdCounts scaled;
    if (given == 0) return scaled;
    int placed = 0;
    for (const auto& [id, count] : kinds) placed += scaled[id] = std::max(count, 0) * total / given;
    scaled[kinds.begin()->first] += total - placed;
    return scaled;
}

/// Draws every frame, and adds those that `isSampled` picks to `sample`.
class Bench {
public:
    explicit Bench(Driver& driver) : driver(driver) {
        driver.drawsFrames = true;
        driver.afterFrame = [this] {
            if (sample && isSampled()) sample->Add(this->driver.lastFrame);
        };
    }
    ~Bench() {
        driver.drawsFrames = false;
        driver.afterFrame = {};
    }

    void Run(Json& report) {
        // A new game opens with a field, and its battle is a full squad's.
        Sample("battle", [] { return IsState(SceneStateType::Battle) && !UIManager::IsOpened("PopupLoading"); });
        if (!PlayField(driver)) throw DriveError("the opening field was lost");
        Sample({});
        if (!driver.Until(IsMapReady)) throw DriveError("no map came up after the opening field");

        report["launchToMapMs"] = LaunchToMap();
        report["idle"] = Idle();
        PlayMap();
        // The stress combats keep the squad's kinds as the field left them, whatever the real combat costs.
        const IdCounts squad = PlayInfo::Inst()->SquadUnits;
        FightByTouch();
        Fight(squad, 100);
        Fight(squad, 400);

        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        report["peakRssMiB"] = std::round(double(usage.ru_maxrss) / 1024 * 10) / 10;
        for (const auto& [name, frames] : scenes) report["scenes"][name] = frames.Report();
    }

private:
    void Sample(const std::string& scene, std::function<bool()> condition = [] { return true; }) {
        sample = scene.empty() ? nullptr : &scenes[scene];
        isSampled = std::move(condition);
    }

    /// In real time, as a returning player's launch: from the start of the app to a map that takes touches.
    double LaunchToMap() {
        const AppOptions options = App::Options();
        driver.Quit();
        driver.KeepRealTime(true);
        const auto begin = Clock::now();
        driver.Launch(options);
        const bool ready = driver.Until(IsMapReady);
        const auto end = Clock::now();
        driver.KeepRealTime(false);
        if (!ready) throw DriveError("no map came up at launch");
        return std::round(Milliseconds(end - begin));
    }

    /// Steps in real time for that long on the wall clock.
    void StepFor(float seconds) {
        for (const auto end = Clock::now() + std::chrono::duration<float>(seconds); Clock::now() < end;) driver.Step();
    }

    /// A still map with nobody touching it, paced as in a window: the processor time that the whole process takes for
    /// each second of the wall clock, in percent of one core, and the frames shown meanwhile.
    Json Idle() {
        driver.KeepRealTime(true);
        StepFor(kSecondsToSettle);
        const double before = ProcessorSeconds();
        const std::int64_t shown = Global<RenderPipeline>().FramesShown();
        const auto begin = Clock::now();
        StepFor(kIdleSeconds);
        const double wall = Milliseconds(Clock::now() - begin) / 1000;
        driver.KeepRealTime(false);
        return {{"processorPercent", std::round((ProcessorSeconds() - before) / wall * 1000) / 10},
                {"framesShownPerSecond",
                 std::round(double(Global<RenderPipeline>().FramesShown() - shown) / wall * 10) / 10}};
    }

    /// Looks about, paced as in a window: drags, pinches and a while of standing.
    void PlayMap() {
        driver.KeepRealTime(true);
        Sample("map");
        const Vec2 screen(Screen::Size());
        const Vec2 middle = screen / 2.0f;
        for (int turn = 0; turn * 3 < kMapSeconds; ++turn) {
            const Vec2 reach(screen.x * (turn % 2 ? 0.2f : -0.2f), 0);
            driver.Drag(middle - reach, middle + reach, 0.5f);
            driver.Pinch(turn % 4 < 2 ? 0.7f : 1.4f);
            driver.Wait(1.5f);
        }
        Sample({});
        driver.KeepRealTime(false);
    }

    /// The squad that the opening field leaves walks onto the nearest army by touch, answering what the game shows on
    /// the way, and fights it as a player does.
    void FightByTouch() {
        const CampaignOptions options;
        Play play{driver, options};
        const auto isLost = [&, end = driver.Frames() + std::int64_t(kLongestWay / App::kFrameSeconds)] {
            return driver.Frames() > end;
        };
        while (!UIManager::IsOpened("PanelCombat")) {
            if (isLost()) throw DriveError("no army was reached by touch");
            // A dialog that opens by itself spoils the walk under way, which is then begun again.
            try {
                if (!AnswerScreen(play) && !Charge(play)) throw DriveError("no army can be walked to");
            } catch (const DriveError& error) {
                if (!FrontPanel() || FrontPanel()->Object().Name() == "PanelMapPlay") throw;
            }
        }
        Sample("combat", IsCombatPlaying);
        FightCombat(driver);
        Sample({});
        driver.Wait(1);
        LeaveCombat(driver);
        while (AnswerScreen(play)) {
            if (isLost()) throw DriveError("the map stays covered after the combat");
        }
        if (!driver.Until(IsMapReady)) throw DriveError("the map did not come back from the combat");
    }

    /// The squad's kinds, grown to that many, against the army grown alike, entered as a walk onto the army is. No
    /// touch gives such armies this early in a game: these measure the combat under stress.
    void Fight(const IdCounts& squad, int unitsASide) {
        EnterCombat(kArmy, Scaled(squad, unitsASide), Scaled(ComposeArmy(kArmy), unitsASide));
        UntilCombatBegins(driver);

        Sample(Format("combat{0}", unitsASide), IsCombatPlaying);
        for (const auto& card : CardsInHand()) CastCard(driver, card);
        const bool ended = driver.Until([] { return !CombatManager::Inst()->IsPlaying(); }, kLongestCombat);
        Sample({});
        if (!ended) GiveUpCombat(driver);
        driver.Wait(1);
        LeaveCombat(driver);
        if (!driver.Until(IsMapReady)) throw DriveError("the map did not come back from the combat");
    }

    Driver& driver;
    std::map<std::string, FrameSample> scenes;
    FrameSample* sample = nullptr;
    std::function<bool()> isSampled;
};

class BenchCommand final : public Command {
    bool StartsNewGame() const override { return true; }

    bool Run(Driver& driver, Json& report) override {
        Bench(driver).Run(report);
        return true;
    }
};

HEXFIEF_DRIVE_COMMAND(
    BenchCommand, "bench",
    "Times the launch, and the frames of the map, a battle, a combat entered by touch and two of stress");

}  // namespace
}  // namespace hexfief
