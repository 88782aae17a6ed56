/*
 * Runs the app in a real window on a private X server and checks what reaches it from outside:
 * resizing, clicks, minimising, touch, wheel, keys, closing and failed starts. In the first three
 * tests a component in the scene acts as witness: it notes or triggers events from its callbacks
 * and ends the main loop, so that Run returns and the test can compare the notes. Each witness
 * gives up once the clock reaches 10, which turns a lost event into a failed expectation instead
 * of a hang. The display must exist before RestartApp, and the app must be gone before the display
 * is.
 */
#include <SDL2/SDL.h>

#include <csignal>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Window.h"
#include "engine/ui/Button.h"
#include "support/AppTest.h"
#include "support/WindowManager.h"

namespace hexfief {
namespace {

/// An X server of its own, which DISPLAY names while this lives.
class VirtualDisplay {
public:
    // The shell prints its own process id and then becomes Xvfb through exec, so that id is the
    // server's. Xvfb writes the display number it picked to the same pipe.
    VirtualDisplay() : server(popen("echo $$; exec Xvfb -displayfd 1 -screen 0 1024x768x24 2>/dev/null", "r")) {
        int number = 0;
        // Blocks until both numbers have come, and so until the server has chosen its display.
        if (std::fscanf(server, "%d %d", &process, &number) != 2) throw std::runtime_error("Xvfb does not start");
        // Copied, because the setenv below may invalidate the pointer that getenv returned.
        if (const char* display = std::getenv("DISPLAY")) outer = display;
        setenv("DISPLAY", fmt::format(":{}", number).c_str(), true);
    }

    ~VirtualDisplay() {
        setenv("DISPLAY", outer.c_str(), true);
        // Must precede pclose, which waits for the process to exit.
        kill(process, SIGTERM);
        pclose(server);
    }

private:
    FILE* server;
    pid_t process = 0;
    std::string outer;
};

/// Notes the first click, and then has the process terminated.
class ClickWitness final : public Component {
public:
    std::optional<Vec2> click;

private:
    void OnUpdate() override {
        constexpr double kPatience = 10;
        if (Global<Input>().Released()) click = Global<Input>().Position();
        // Without a click this keeps waiting until the time is up, then ends the run with `click`
        // still empty.
        if (!click && Time::UnscaledNow() < kPatience) return;
        // Only once: a second signal would stay pending, and close the next window of this process.
        SetEnabled(false);
        std::raise(SIGTERM);
    }
};

using WindowTest = AppTest;

TEST_F(WindowTest, ARealWindowTakesAResizeAndAClickAndQuitsOnASignal) {
    const VirtualDisplay display;
    setenv("SDL_AUDIODRIVER", "dummy", true);
    options.headless = false;
    RestartApp();
    const auto witness = GameObject::Create("Witness")->Add<ClickWitness>();
    const auto canvas = Spawn(R"(
      name: Canvas
      components: {Canvas: }
      children:
        - {name: Go, include: widgets/Button, rect: {anchor: top-left, at: [300, -180]}})");
    int clicks = 0;
    canvas->GetInChildren<Button>()->clicked.Connect(canvas, [&] { ++clicks; });
    // The window goes to the screen's corner first, since mousemove takes screen coordinates: only
    // then is (200, 100) the same point in the window.
    EXPECT_EQ(std::system("xdotool search --sync --name Hexfief windowmove 0 0 windowsize --sync 800 600 "
                          "mousemove 200 100 click 1"),
              0);
    app->Run();

    EXPECT_EQ(Screen::Size(), Vec2i(800, 600));
    // Input counts y from the bottom: row 100 from the top of 600 is 600 - 1 - 100 = 499.
    EXPECT_EQ(Vec2i(witness->click.value_or(Vec2(0))), Vec2i(200, 499));
    EXPECT_EQ(clicks, 1);
    // The fixture's app would otherwise outlive `display`, a local of this test, and lose its X
    // server while its window is open.
    app.reset();
}

/// Has its window minimised and restored, and then puts a finger down, turns the wheel and holds a key.
class DeviceWitness final : public Component {
public:
    std::vector<std::string> seen;

private:
    // SDL copies the event into its queue, so passing the address of a parameter is fine.
    static void Push(SDL_Event event) { SDL_PushEvent(&event); }

    void OnStart() override { Push({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_MINIMIZED}}); }

    void OnPause(bool paused) override {
        seen.emplace_back(paused ? "pause" : "resume");
        // Restoring is requested from the pause callback itself, as no update is expected while
        // minimised.
        if (paused) return Push({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_RESTORED}});
        Push({.tfinger = {.type = SDL_FINGERDOWN, .x = 0.25f, .y = 0.25f}});
        Push({.wheel = {.type = SDL_MOUSEWHEEL, .preciseY = 2}});
        Push({.key = {.type = SDL_KEYDOWN, .keysym = {.scancode = SDL_SCANCODE_UP}}});
    }

    void OnUpdate() override {
        const Input& input = Global<Input>();
        // One entry means paused but not yet resumed, so an update now adds a line that fails the
        // test's exact list.
        if (seen.size() == 1) seen.emplace_back("a frame while minimised");
        // The finger at a quarter of 800 x 400 lies at x 200 and 100 from the top, which is y 300
        // from the bottom.
        if (input.Pressed()) seen.push_back(fmt::format("finger {} {}", input.Position().x, input.Position().y));
        if (input.Wheel() != 0) seen.push_back(fmt::format("wheel {}", input.Wheel()));
        if (input.Pressed(Key::Up)) seen.emplace_back("key");
        if (input.Held(Key::Up) || Time::UnscaledNow() > 10) Push({.type = SDL_QUIT});
    }
};

TEST_F(WindowTest, MinimisingPausesAndFingersTheWheelAndKeysArrive) {
    const VirtualDisplay display;
    setenv("SDL_AUDIODRIVER", "dummy", true);
    options.headless = false;
    options.size = {800, 400};
    RestartApp();
    // Handles what is already queued from opening the window before the witness exists to note it.
    Global<Window>().PumpEvents();
    const auto witness = GameObject::Create("Witness")->Add<DeviceWitness>();
    app->Run();
    EXPECT_THAT(witness->seen, testing::ElementsAre("pause", "resume", "finger 200 300", "wheel 2", "key"));
    app.reset();
}

/// Has its window closed as the player closes it, and notes the quit that follows.
class CloseWitness final : public Component {
public:
    // Shared, because the test reads it after the app, and the witness with it, has been
    // destroyed.
    std::shared_ptr<bool> quit = std::make_shared<bool>(false);

private:
    void OnStart() override { AskToClose(SDL_GL_GetCurrentWindow()); }

    void OnUpdate() override {
        // A request that nobody hears leaves only the signal.
        if (Time::UnscaledNow() < 10) return;
        SetEnabled(false);
        std::raise(SIGTERM);
    }

    void OnQuit() override { *quit = true; }
};

TEST_F(WindowTest, ClosingTheWindowQuitsWhileAnotherThreadSharesItsContext) {
    const VirtualDisplay display;
    setenv("SDL_AUDIODRIVER", "dummy", true);
    options.headless = false;
    RestartApp();
    // A shared context has a hidden window of its own, and SDL quits only when the last window is closed.
    auto shared = Global<Window>().ShareContext();
    ASSERT_TRUE(shared);
    const auto quit = GameObject::Create("Witness")->Add<CloseWitness>()->quit;
    app->Run();
    // Tells a close that was heard from the fallback signal, which comes no sooner than 10.
    EXPECT_LT(Time::UnscaledNow(), 5);
    shared.reset();
    app.reset();
    EXPECT_TRUE(*quit);
}

TEST_F(WindowTest, TheProgramRefusesABadStartInOneLine) {
    const VirtualDisplay display;
    const TempFolder spare;
    const std::string inSpare = "--data-dir " + (spare.Path() / "data").string();
    // `environment` is handed to env, so it may hold options such as -u as well as assignments;
    // `reason` becomes part of a regular expression.
    const struct {
        std::string environment, flags, reason;
    } starts[] = {
        {"", "--loud", "--loud"},
        {"", "--data-dir /proc/nowhere", "cannot write to the data folder"},
        {"", "--data-dir " + options.dataDir.string(), "another copy of the game"},
        {"-u DISPLAY -u XDG_RUNTIME_DIR SDL_VIDEODRIVER=x11", inSpare, "No display"},
        {"LIBGL_ALWAYS_SOFTWARE=1 MESA_GLES_VERSION_OVERRIDE=3.0", inSpare, "OpenGL ES 3.1 is not available"},
    };
    for (const auto& [environment, flags, reason] : starts) {
        const FilePath output = spare.Path() / "output";
        // The graphics driver keeps what it allocated for a context that it refused.
        const std::string command =
            fmt::format("timeout 60 env {} ASAN_OPTIONS=detect_leaks=0 '{}' {} >{} 2>&1", environment,
                        (ProgramFolder() / "hexfief").string(), flags, output.string());
        // A start that hangs fails here too, since timeout then exits with 124.
        EXPECT_EQ(WEXITSTATUS(std::system(command.c_str())), 1) << command;
        // The pattern must match the whole output, so a second line, from stdout or stderr, fails
        // it.
        EXPECT_THAT(*ReadFile(output), testing::MatchesRegex("hexfief: [^\n]*" + reason + "[^\n]*\n"));
    }

    options.contentDir = spare.Path();
    EXPECT_THAT([&] { RestartApp(); }, testing::ThrowsMessage<std::exception>(testing::HasSubstr("no game content")));
}

}  // namespace
}  // namespace hexfief
