#include <csignal>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Button.h"
#include "support/AppTest.h"

namespace hexfief {
namespace {

/// An X server of its own, which DISPLAY names while this lives.
class VirtualDisplay {
public:
    VirtualDisplay() : server(popen("echo $$; exec Xvfb -displayfd 1 -screen 0 1024x768x24 2>/dev/null", "r")) {
        int number = 0;
        if (std::fscanf(server, "%d %d", &process, &number) != 2) throw std::runtime_error("Xvfb does not start");
        if (const char* display = std::getenv("DISPLAY")) outer = display;
        setenv("DISPLAY", fmt::format(":{}", number).c_str(), true);
    }

    ~VirtualDisplay() {
        setenv("DISPLAY", outer.c_str(), true);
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
        if (click || Time::UnscaledNow() > kPatience) std::raise(SIGTERM);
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
    EXPECT_EQ(std::system("xdotool search --sync --name Hexfief windowmove 0 0 windowsize --sync 800 600 "
                          "mousemove 200 100 click 1"),
              0);
    app->Run();

    EXPECT_EQ(Screen::Size(), Vec2i(800, 600));
    EXPECT_EQ(Vec2i(witness->click.value_or(Vec2(0))), Vec2i(200, 499));
    EXPECT_EQ(clicks, 1);
    app.reset();
}

}  // namespace
}  // namespace hexfief
