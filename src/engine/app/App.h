#pragma once

#include <optional>
#include <string>

#include "engine/core/Files.h"
#include "engine/core/Math.h"
#include "engine/render/Bitmap.h"

namespace hexfief {

class Disk;

struct AppOptions {
    /// Empty: the user's data folder.
    FilePath dataDir;
    /// Empty: share/hexfief beside the program's folder.
    FilePath contentDir;
    Vec2i size{1280, 720};
    bool fullscreen = false;
    /// No window and no sound; frames are drawn off screen, and only on request.
    bool headless = false;
    bool debugConsole = false;
    /// Where `Run` writes, for measuring, one line for each frame shown: the wall clock's seconds since 1970, and the
    /// milliseconds since the frame shown before. Empty: nowhere.
    FilePath frameLog;
    /// With a seed the calendar is fixed too, so the same inputs give the same game.
    std::optional<uint64_t> seed;
    /// Stands in for the device's language ("en", "ko").
    std::string language;
    /// Stands in for the device's file system, for a test that breaks it; it must outlive the app.
    Disk* disk = nullptr;
};

/// One run of the engine. Destroying it quits: the last hooks run, the save is written, and every `Global` is reset.
class App {
public:
    static constexpr float kFrameSeconds = 1.0f / 60;

    /// Throws one clear line when the engine cannot start.
    explicit App(const AppOptions& options);
    App(const App&) = delete;
    App& operator=(const App&) = delete;
    ~App();

    static const AppOptions& Options();
    static std::string Version();

    /// The player's language as a two-letter code: the option's, or else the device's.
    static std::string DeviceLanguage();
    /// The most frames a second that `Run` makes.
    static void SetTargetFrameRate(int framesPerSecond);
    static int TargetFrameRate();

    /// The frames a second that the game wants now: the target, or fewer once it is calm.
    int FrameRate() const;
    /// Whether neither the player nor the game has changed the picture for a while, so that what moves is only the
    /// shading's own motion with time, which is then drawn less often.
    bool IsCalm() const;

    /// Runs frames in real time until the window is closed.
    void Run();
    /// Wall-clock milliseconds of one frame: of its logic, and of its drawing.
    struct FrameTimes {
        double logicMs = 0;
        double drawMs = 0;
    };
    /// One frame of that length; timed only for the tools that ask. While calm, only a frame at the calm rate is
    /// drawn.
    void Frame(float seconds = kFrameSeconds, bool draw = false, FrameTimes* times = nullptr);
    /// Going to the background, and coming back.
    void SetPaused(bool paused);

    /// Gives a headless app another screen.
    void Resize(Vec2i size);
    /// Draws the game as it stands; no time passes.
    Bitmap Screenshot();

private:
    /// Last to go, also when the constructor throws.
    struct GlobalsScope {
        ~GlobalsScope();
    } globals;

    bool paused = false;
    /// Since the player or the game last changed the picture, and since a frame was last drawn.
    float stillSeconds = 0;
    float undrawnSeconds = 0;
};

}  // namespace hexfief
