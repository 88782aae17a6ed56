#pragma once

#include "drive/UiSurvey.h"
#include "engine/app/App.h"
#include "engine/core/Log.h"
#include "engine/core/Value.h"
#include "engine/platform/FramePacer.h"

namespace hexfief {

/// A step that could not be played, and why.
struct DriveError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Plays an app at a fixed 60 Hz, as fast as it can, through real input events alone.
/// Points are screen pixels from the bottom left. A `query` names a UI object: see `FindShown`.
class Driver {
public:
    /// `app` is the owner's handle, whose app `Restart` replaces.
    explicit Driver(std::unique_ptr<App>& app) : app(app) {}

    void Step(int frames = 1);
    void Wait(float seconds);
    /// Steps until the condition holds; false after that many seconds.
    [[nodiscard]] bool Until(const std::function<bool()>& condition, float seconds = 30);
    /// Steps until a panel of that name is open; throws after that many seconds.
    void UntilPanel(const std::string& name, float seconds = 30);

    // Each of these ends one frame after the game has seen it.
    void Press(Vec2 point, int finger = 0);
    void MoveTo(Vec2 point, float seconds = 0.3f, int finger = 0);
    void Lift(int finger = 0);
    void Tap(Vec2 point);
    /// Rests before it lifts, so nothing is flung.
    void Drag(Vec2 from, Vec2 to, float seconds = 0.3f);
    /// Two fingers about the middle of the screen; a factor above 1 spreads them.
    void Pinch(float factor, float seconds = 0.3f);
    void Wheel(Vec2 point, float steps);

    /// The object of that query: the first that a press can reach, or else the first. Nothing when none is shown.
    static Ref<GameObject> Find(std::string_view query);
    /// Its middle on the screen, after scrolling its list to it. Throws when none is shown.
    Vec2 PointOf(std::string_view query);
    Vec2 PointOf(Ref<GameObject> object);
    /// Taps it there. Throws when something lies over it.
    void TapUi(std::string_view query);
    void TapUi(Ref<GameObject> object);
    /// Taps the button, and waits until the panel has opened and chosen its first item.
    void OpenBy(std::string_view button, const std::string& panel);
    /// The text of the first label in it, without tags. Throws when none is shown.
    static std::string TextOf(std::string_view query);
    /// Whether a visible label holds that text.
    static bool Shows(std::string_view text);

    /// Sends the app to the background, where no frames run, and brings it back.
    void Pause();
    void Resume();
    /// Quits, starts an app with the same options and data folder, and calls `start`.
    void Restart();
    void Quit();
    /// Starts an app, and calls `start`.
    void Launch(const AppOptions& options);
    /// As when the window is given another size.
    void Resize(Vec2i size);
    void Screenshot(const FilePath& png);

    /// Frames run so far, through restarts.
    int64_t Frames() const { return frames; }

    /// Starts the game in a new app.
    Action start;
    /// Whether every frame is drawn, and not only screenshots.
    bool drawsFrames = false;
    /// Frames that last as long as they take on the wall clock, at most the app's rate, as in a player's game.
    /// Otherwise each is 1/60 s, however long it takes.
    void KeepRealTime(bool on) { pacer = on ? std::optional<FramePacer>(std::in_place) : std::nullopt; }
    /// Of the last frame, with the wait until its picture was drawn.
    App::FrameTimes lastFrame;
    /// Runs between frames. What it throws ends the step under way.
    Action afterFrame;
    /// How long it looks before each `TapUi`, as a person would.
    float secondsToThink = 0;

private:
    static Ref<GameObject> Require(std::string_view query);

    std::unique_ptr<App>& app;
    std::map<int, Vec2> fingers;
    int64_t frames = 0;
    bool paused = false;
    std::optional<FramePacer> pacer;
};

/// Hears the log while it lives, and keeps the error lines.
class ErrorLog {
public:
    ErrorLog();
    ErrorLog(const ErrorLog&) = delete;
    ErrorLog& operator=(const ErrorLog&) = delete;
    ~ErrorLog();

    /// Each different line once.
    const std::vector<std::string>& Lines() const { return lines; }

private:
    Log::Sink outer;
    std::vector<std::string> lines;
};

}  // namespace hexfief
