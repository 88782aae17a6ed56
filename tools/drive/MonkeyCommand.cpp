#include <CLI/CLI.hpp>
#include <iostream>
#include <random>

#include "drive/Command.h"
#include "drive/campaign/Play.h"
#include "engine/core/Format.h"
#include "engine/core/Time.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Ui.h"
#include "game/map/MapPlayManager.h"
#include "game/player/GamePlayManager.h"
#include "game/screens/tutorial/PopupFTUE.h"
#include "game/ui/UIManager.h"

namespace hexfief {
namespace {

/// Between two checks that the game still finds its way back to the map.
constexpr int kInputsBetweenChecks = 250;
/// Leading back answers dialogs, plays fields to their end and sits through fights: this much game time at most.
constexpr float kLongestWayBack = 20 * 60;
/// The screens that a window may be given.
constexpr Vec2i kSizes[] = {{1280, 720}, {1920, 1080}, {1600, 720}, {1024, 768}, {800, 480}, {2400, 1080}};

/// Random input, from a game of its own dice so that the game's are left alone.
class Monkey {
public:
    Monkey(Driver& driver, uint64_t seed, std::ostream* trace) : driver(driver), dice(seed), trace(trace) {}

    void Input() {
        struct Move {
            float weight;
            void (Monkey::*play)();
        };
        static constexpr Move kMoves[] = {
            {44, &Monkey::TapButton}, {14, &Monkey::TapAnywhere}, {6, &Monkey::TapTwice},   {12, &Monkey::Drag},
            {4, &Monkey::Pinch},      {3, &Monkey::SecondFinger}, {12, &Monkey::Rest},      {2, &Monkey::Wheel},
            {2, &Monkey::Background}, {0.6f, &Monkey::Resize},    {0.2f, &Monkey::Restart},
        };
        std::vector<float> weights;
        for (const Move& move : kMoves) weights.push_back(move.weight);
        (this->*kMoves[std::discrete_distribution<size_t>(weights.begin(), weights.end())(dice)].play)();
        NotePanels();
    }

    /// Closes what is open and lets any fight end. False when that does not bring back a map that takes touches, at
    /// time scale 1.
    bool LeadBackToMap() {
        for (const int64_t start = driver.Frames();
             float(driver.Frames() - start) * App::kFrameSeconds < kLongestWayBack;) {
            if (IsBackOnMap()) return TakesDrags();
            try {
                if (!AnswerScreen(play)) driver.Wait(0.5f);
            } catch (const std::exception& error) {
                Trace(Format("  leading back: {0}", error.what()));
                driver.Wait(0.5f);
            }
            NotePanels();
        }
        return false;
    }

    /// What stands in the way, for the report.
    static std::string Situation() {
        std::string panels;
        for (const Ref<NPanel>& panel : UIManager::OpenPanels()) {
            panels += (panels.empty() ? "" : ", ") + panel->Object().Name();
            if (const auto lesson = panel->Get<PopupFTUE>()) {
                panels += Format(" {0}-{1}", lesson->ftueGroup(), lesson->ftueIndex());
            }
        }
        return Format("{0} under {1}{2}, time scale {3}",
                      GamePlayManager::Exists() ? EnumName(GamePlayManager::Inst()->sceneState) : "no game",
                      panels.empty() ? "nothing" : panels, Driver::Find("PopupDomain") ? " and the domain" : "",
                      Time::Scale());
    }

    std::set<std::string> panelsSeen;

private:
    void TapButton() {
        std::vector<UiSurvey::Target> live = UiSurvey::Take().targets;
        std::erase_if(live, [](const auto& target) { return !target.interactable || !target.reachable; });
        if (live.empty()) return TapAnywhere();
        const auto& target = live[Below(live.size())];
        Trace("tap " + target.path);
        driver.Tap(target.center);
    }

    void TapAnywhere() {
        const Vec2 point = AnyPoint();
        Trace("tap at " + Text(point));
        driver.Tap(point);
    }

    /// On the map, the second tap on a cell walks there.
    void TapTwice() {
        const Vec2 point = AnyPoint();
        Trace("tap twice at " + Text(point));
        driver.Tap(point);
        driver.Wait(Between(0, 0.5f));
        driver.Tap(point);
    }

    /// Half of them from something that takes presses: a card, a slider, a list.
    void Drag() {
        std::vector<UiSurvey::Target> live = UiSurvey::Take().targets;
        std::erase_if(live, [](const auto& target) { return !target.reachable; });
        const Vec2 from = !live.empty() && Chance(0.5f) ? live[Below(live.size())].center : AnyPoint();
        const Vec2 to = AnyPoint();
        Trace(Format("drag {0} to {1}", Text(from), Text(to)));
        driver.Drag(from, to, Between(0.05f, 1));
    }

    void Pinch() {
        const float factor = Between(0.4f, 2.5f);
        Trace(Format("pinch {0}", factor));
        driver.Pinch(factor, Between(0.1f, 0.6f));
    }

    /// A second finger comes down while the first is held, and they lift in either order.
    void SecondFinger() {
        const Vec2 first = AnyPoint(), second = AnyPoint();
        Trace(Format("fingers at {0} and {1}", Text(first), Text(second)));
        driver.Press(first, 0);
        driver.Press(second, 1);
        driver.MoveTo(AnyPoint(), Between(0, 0.4f), Chance(0.5f) ? 0 : 1);
        const bool firstLiftsFirst = Chance(0.5f);
        driver.Lift(firstLiftsFirst ? 0 : 1);
        driver.Wait(Between(0, 0.3f));
        driver.Lift(firstLiftsFirst ? 1 : 0);
    }

    void Rest() {
        const float seconds = Chance(0.1f) ? Between(2, 12) : Between(0, 1.5f);
        Trace(Format("rest {0}", seconds));
        driver.Wait(seconds);
    }

    void Wheel() {
        const Vec2 point = AnyPoint();
        const float steps = std::round(Between(-4, 4));
        Trace(Format("wheel {0} at {1}", steps, Text(point)));
        driver.Wheel(point, steps);
    }

    /// To the background and back.
    void Background() {
        Trace("pause");
        driver.Pause();
        driver.Resume();
    }

    void Resize() {
        const Vec2i size = kSizes[Below(std::size(kSizes))];
        Trace(Format("resize to {0}x{1}", size.x, size.y));
        driver.Resize(size);
    }

    void Restart() {
        Trace("restart");
        driver.Restart();
    }

    /// A lesson that waits for its object to appear lets presses through; one that shows its spot takes them all.
    bool IsBackOnMap() const {
        const Ref<NPanel> front = FrontPanel();
        return GamePlayManager::Exists() && GamePlayManager::Inst()->sceneState == SceneStateType::Map &&
               MapPlayManager::Exists() && MapPlayManager::Inst()->IsReady() && front &&
               front->Object().Name() == "PanelMapPlay" && !Driver::Find("PopupDomain") &&
               !Driver::Find("PopupFTUE/Spot") && Time::Scale() == 1;
    }

    /// Whether a drag in the open moves the camera, one way or the other: at an edge of the map only one does.
    bool TakesDrags() {
        const Vec2 screen(Screen::Size());
        const Vec2 middle = screen * 0.5f;
        const Vec2 from = Global<Ui>().IsOverUi(middle) ? middle + Vec2(0, screen.y * 0.2f) : middle;
        for (const float way : {1.0f, -1.0f}) {
            const Camera* camera = Camera::Main();
            if (!camera) return false;
            const Vec3 before = camera->Object().Position();
            driver.Drag(from, from + Vec2(way * screen.x * 0.2f, way * screen.y * 0.1f));
            driver.Wait(0.5f);
            if (Camera::Main() && glm::distance(Camera::Main()->Object().Position(), before) > 0.01f) return true;
        }
        return false;
    }

    void NotePanels() {
        for (const Ref<NPanel>& panel : UIManager::OpenPanels()) panelsSeen.insert(panel->Object().Name());
    }

    void Trace(const std::string& line) const {
        if (trace) *trace << driver.Frames() << ' ' << line << '\n';
    }

    static std::string Text(Vec2 point) { return fmt::format("{:.0f} {:.0f}", point.x, point.y); }
    Vec2 AnyPoint() { return {Between(0, float(Screen::Size().x)), Between(0, float(Screen::Size().y))}; }
    float Between(float low, float high) { return std::uniform_real_distribution<float>(low, high)(dice); }
    bool Chance(float odds) { return Between(0, 1) < odds; }
    size_t Below(size_t count) { return std::uniform_int_distribution<size_t>(0, count - 1)(dice); }

    Driver& driver;
    std::mt19937_64 dice;
    std::ostream* trace;
    CampaignOptions options;
    Play play{driver, options};
};

class MonkeyCommand final : public Command {
    void AddFlags(CLI::App& flags) override {
        flags.add_option("--inputs", inputs, "How many inputs to send")->required()->check(CLI::PositiveNumber);
        flags.add_option("--shots", shots, "Folder for a picture of each time that it was stuck")->type_name("DIR");
        flags.add_flag_callback("--trace", [this] { trace = &std::cerr; }, "Tell each input as it is sent");
    }

    bool Run(Driver& driver, Json& report) override {
        Monkey monkey(driver, App::Options().seed.value_or(1), trace);
        Json stuckAt = Json::array();
        const auto check = [&](int sent) {
            if (monkey.LeadBackToMap()) return;
            stuckAt.push_back(Format("after input {0}: {1}", sent, Monkey::Situation()));
            if (!shots.empty()) {
                std::filesystem::create_directories(shots);
                driver.Screenshot(shots / Format("stuck-{0}.png", sent));
            }
            driver.Restart();
        };
        int sent = 0;
        while (sent < inputs) {
            monkey.Input();
            if (++sent % kInputsBetweenChecks == 0 || sent == inputs) check(sent);
        }
        report["inputs"] = sent;
        report["panelsSeen"] = monkey.panelsSeen;
        report["stuck"] = stuckAt.size();
        report["stuckAt"] = stuckAt;
        return stuckAt.empty();
    }

    int inputs = 0;
    FilePath shots;
    std::ostream* trace = nullptr;
};

HEXFIEF_DRIVE_COMMAND(
    MonkeyCommand, "monkey",
    "Sends random taps, drags, fingers, pauses, resizes and restarts, and checks that the game always "
    "finds its way back to the map");

}  // namespace
}  // namespace hexfief
