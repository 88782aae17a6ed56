#include "engine/app/App.h"

#include <random>

#include "engine/assets/Assets.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Scheduler.h"
#include "engine/storage/Storage.h"

namespace hexfief {
namespace {

using namespace std::chrono_literals;

constexpr auto kSeededCalendar = std::chrono::sys_days(2025y / 6 / 1) + 9h;

}  // namespace

App::GlobalsScope::~GlobalsScope() { ResetGlobals(); }

App::App(const AppOptions& options) {
    Global<AppOptions>() = options;
    Assets::SetRoot(options.contentDir.empty() ? ProgramFolder().parent_path() / "share/hexfief" : options.contentDir);
    Global<Storage>().Open(options.dataDir, Assets::Setting("savePassword").get<std::string>());
    Random::Seed(options.seed ? *options.seed : std::random_device()());
    if (options.seed) Calendar::Set(kSeededCalendar);
}

App::~App() {
    Global<World>().Quit();
    Global<Storage>().Flush();
}

const AppOptions& App::Options() { return Global<AppOptions>(); }

void App::Run() {}

void App::Frame(float seconds, bool /*draw*/) {
    World& world = Global<World>();
    Time::Advance(seconds);
    Scenes::Step();
    Assets::RunDeferred();

    while (Time::TakeFixedStep()) {
        world.FixedUpdate();
    }
    world.Update();
    Global<Scheduler>().Step();
    world.LateUpdate();

    Global<Scheduler>().EndFrame();
    world.DestroyDoomed();
    Global<Storage>().Commit();
}

void App::SetPaused(bool value) {
    if (std::exchange(paused, value) == value) return;
    Global<World>().Pause(paused);
    if (paused) Global<Storage>().Flush();
}

}  // namespace hexfief
