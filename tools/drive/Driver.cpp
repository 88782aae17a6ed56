/*
 * Turns scripted gestures into input events and app frames. A gesture feeds `Input` and then calls
 * `Step`, which alone runs `App::Frame`, so the game meets the event in a frame of its own.
 * `fingers` remembers where a finger last was, so that a lift happens where the press or the move
 * left it. A tap on a widget builds on this: the query becomes an object, its list is wheeled
 * until the object is in view, and what lies over it is checked before the finger goes down.
 */
#include "drive/Driver.h"

#include "engine/core/Format.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/Ui.h"
#include "game/ui/UIManager.h"

namespace hexfief {
namespace {

constexpr int kRestFrames = 20;
// Ends the wheeling in `PointOf` when a list cannot bring its object into view.
constexpr int kMostWheelSteps = 300;

// Rounds to the nearest frame: 0.3 s is 18 frames at 1/60 s, and less than half a frame is none.
int FramesIn(float seconds) { return RoundToInt(seconds / App::kFrameSeconds); }

}  // namespace

// Runs nothing while paused. A pause that `afterFrame` sets also ends the loop, whatever is left
// of the count.
void Driver::Step(int count) {
    for (int frame = 0; frame < count && !paused; ++frame) {
        const float seconds = pacer ? pacer->Wait(app->FrameRate()) : App::kFrameSeconds;
        App::FrameTimes times;
        app->Frame(seconds, drawsFrames, &times);
        // Stored before `afterFrame` runs, so that the callback reads the times and the count of
        // the frame just played, and both stay right if it throws.
        lastFrame = times;
        ++frames;
        if (afterFrame) afterFrame();
    }
}

void Driver::Wait(float seconds) { Step(FramesIn(seconds)); }

bool Driver::Until(const std::function<bool()>& condition, float seconds) {
    // Tests before the first step and again after the last, so 2 s means up to 120 frames and 121
    // tests. The count falls even while paused, when `Step` runs nothing, so the wait still ends.
    for (int left = FramesIn(seconds); !condition(); --left) {
        if (left <= 0) return false;
        Step();
    }
    return true;
}

void Driver::UntilPanel(const std::string& name, float seconds) {
    if (Until([&] { return UIManager::IsOpened(name); }, seconds)) return;
    const Ref<NPanel> top = UIManager::TopPanel();
    throw DriveError(Format("{0} did not open; on top is {1}", name, top ? top->Object().Name() : "nothing"));
}

void Driver::Press(Vec2 point, int finger) {
    Global<Input>().FeedPointerDown(finger, fingers[finger] = point);
    Step(2);
}

void Driver::MoveTo(Vec2 point, float seconds, int finger) {
    // Takes the old place as the start and records the new one at once, for the `Lift` that
    // follows.
    const Vec2 from = std::exchange(fingers[finger], point);
    const int count = std::max(1, FramesIn(seconds));
    for (int frame = 1; frame <= count; ++frame) {
        // The last move is the point itself and not a Lerp, so rounding cannot leave the finger
        // beside it.
        Global<Input>().FeedPointerMove(finger,
                                        frame == count ? point : Lerp(from, point, float(frame) / float(count)));
        Step();
    }
    Step();
}

void Driver::Lift(int finger) {
    Global<Input>().FeedPointerUp(finger, fingers[finger]);
    Step(2);
}

void Driver::Tap(Vec2 point) {
    Press(point);
    Lift();
}

void Driver::Drag(Vec2 from, Vec2 to, float seconds) {
    Press(from);
    MoveTo(to, seconds);
    Step(kRestFrames);
    Lift();
}

void Driver::Pinch(float factor, float seconds) {
    const Vec2 middle = Vec2(Screen::Size()) / 2.0f;
    // Half the fingers' distance at the start, chosen so that the widest spread stays a quarter of
    // the screen's height from the middle. At a height of 720, a factor of 2 goes from 90 to 180
    // pixels, and 0.5 from 180 to 90.
    const Vec2 reach(middle.y / 2 / std::max(1.0f, factor), 0);
    // Both fingers are fed before the one step, so the game sees them change in the same frame.
    const auto feed = [&](void (Input::*event)(int, Vec2), float spread) {
        (Global<Input>().*event)(0, middle - reach * spread);
        (Global<Input>().*event)(1, middle + reach * spread);
        Step();
    };
    feed(&Input::FeedPointerDown, 1);
    const int count = std::max(1, FramesIn(seconds));
    for (int frame = 1; frame <= count; ++frame) {
        feed(&Input::FeedPointerMove, Lerp(1.0f, factor, float(frame) / float(count)));
    }
    feed(&Input::FeedPointerUp, factor);
    Step();
}

void Driver::Wheel(Vec2 point, float steps) {
    Global<Input>().FeedPointerMove(Input::kMouseId, point);
    Global<Input>().FeedWheel(steps);
    Step(2);
}

Ref<GameObject> Driver::Find(std::string_view query) {
    const auto shown = FindShown(query);
    const auto reachable = std::ranges::find_if(shown, [](Ref<GameObject> object) { return IsReachable(*object); });
    return reachable != shown.end() ? *reachable : shown.empty() ? nullptr : shown.front();
}

Ref<GameObject> Driver::Require(std::string_view query) {
    const Ref<GameObject> object = Find(query);
    if (!object) throw DriveError(Format("nothing called '{0}' is shown", query));
    return object;
}

Vec2 Driver::PointOf(std::string_view query) { return PointOf(Require(query)); }

Vec2 Driver::PointOf(Ref<GameObject> object) {
    // Positions are read next, and must be those of the current layout.
    Global<Ui>().LayOut();
    const Ref<ScrollList> list = object->GetInParent<ScrollList>();
    for (int turn = 0; list && turn < kMostWheelSteps; ++turn) {
        const Rect view = list->Content()->Parent()->Rect().WorldRect();
        const Vec2 point = ScreenCenterOf(*object);
        if (view.Contains(point)) break;
        // Screen y grows upwards, so in a vertical list what lies below the middle is still ahead
        // and takes a wheel step of -1.
        const bool isAhead = list->horizontal ? point.x > view.Center().x : point.y < view.Center().y;
        Wheel(view.Center(), isAhead ? -1 : 1);
    }
    return ScreenCenterOf(*object);
}

void Driver::TapUi(std::string_view query) { TapUi(Require(query)); }

void Driver::TapUi(Ref<GameObject> object) {
    // The pause comes before the point is measured, because widgets may move while frames run.
    Wait(secondsToThink);
    const Vec2 point = PointOf(object);
    // Asked after `PointOf`, whose scrolling may be what brings the object into reach.
    if (!IsReachable(*object)) {
        const Ref<GameObject> hit = Global<Ui>().HitTest(point);
        throw DriveError(Format("a tap on {0} would reach {1}", UiPathOf(*object), hit ? UiPathOf(*hit) : "no widget"));
    }
    Tap(point);
}

void Driver::OpenBy(std::string_view button, const std::string& panel) {
    TapUi(button);
    UntilPanel(panel, 2);
    Step(2);
}

std::string Driver::TextOf(std::string_view query) {
    const Ref<Label> label = Require(query)->GetInChildren<Label>();
    if (!label) throw DriveError(Format("'{0}' has no label", query));
    return label->PlainText();
}

bool Driver::Shows(std::string_view text) {
    return std::ranges::any_of(UiSurvey::Take().texts, [&](const auto& shown) { return Contains(shown.text, text); });
}

// Sets the app and the driver's own flag together; with the flag alone the app would not know, and
// without it `Step` would go on.
void Driver::Pause() { app->SetPaused(paused = true); }

void Driver::Resume() { app->SetPaused(paused = false); }

void Driver::Restart() {
    // A copy, taken while the app still exists. `Quit` must come before `Launch`, which builds the
    // new app before it assigns the handle, so two would otherwise live at once.
    const AppOptions options = App::Options();
    Quit();
    Launch(options);
}

void Driver::Quit() { app.reset(); }

void Driver::Launch(const AppOptions& options) {
    app = std::make_unique<App>(options);
    // A pause of the former app must not keep `start` from running frames.
    paused = false;
    if (start) start();
}

void Driver::Resize(Vec2i size) {
    app->Resize(size);
    Step(2);
}

void Driver::Screenshot(const FilePath& png) { app->Screenshot().SavePng(png); }

ErrorLog::ErrorLog() {
    // The sink holds `this`, so the log must be handed back before the object goes. Logs that nest
    // have to end in reverse order, since each puts back the sink it found. Lines are not passed
    // on to that outer sink.
    outer = Log::SetSink([this](LogLevel level, std::string_view line) {
        if (level != LogLevel::Error || std::ranges::count(lines, line) > 0) return;
        lines.emplace_back(line);
        fmt::print(stderr, "error: {}\n", line);
    });
}

ErrorLog::~ErrorLog() { Log::SetSink(std::move(outer)); }

}  // namespace hexfief
