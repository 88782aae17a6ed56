#include "engine/app/App.h"

#include <malloc.h>

#include <chrono>
#include <fstream>
#include <random>

#include "engine/animation/Director.h"
#include "engine/animation/Tween.h"
#include "engine/assets/Assets.h"
#include "engine/audio/AudioDevice.h"
#include "engine/behavior/BehaviorTree.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Device.h"
#include "engine/platform/FramePacer.h"
#include "engine/platform/Window.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Texture.h"
#include "engine/render/VirtualCamera.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Scheduler.h"
#include "engine/storage/Storage.h"
#include "engine/ui/Ui.h"

namespace hexfief {
namespace {

using namespace std::chrono_literals;

constexpr auto kSeededCalendar = std::chrono::sys_days(2025y / 6 / 1) + 9h;
/// While minimised the loop only listens for the window's return.
constexpr int kMinimisedFrameRate = 10;
/// When neither the player nor the game has moved anything for this long, what still moves is slow: the water's swell,
/// the drifting cloud, a figure breathing. It is drawn at the calm rate, and a touch brings the full rate back at once.
constexpr float kSecondsToCalm = 5;
constexpr int kCalmFrameRate = 5;
/// Blocks from this size on are mapped on their own, and so given back whole when freed.
constexpr int kMappedBlockBytes = 256 << 10;
constexpr int kArenas = 2;
/// Where the bake puts the window's icon.
constexpr std::string_view kIconKind = "icon", kIconAddress = "hexfief";

struct FrameRateSetting {
    int framesPerSecond = 60;
};

void ConfigureWindow(const AppOptions& options) {
    Global<Window>().Configure({.title = Assets::Setting("title"),
                                .size = options.size,
                                .fullscreen = options.fullscreen,
                                .offscreen = options.headless});
    if (options.headless) return;
    // The bake keeps the icon apart, so that it is not cut from its page, which takes a while to read.
    if (Assets::Exists(kIconKind, kIconAddress)) {
        const Bitmap picture = Bitmap::Load(Assets::PathOf(kIconKind, kIconAddress));
        Global<Window>().SetIcon(picture.size, picture.pixels.data());
    }
    // Opened now, the context lets the first scene's pictures decode while the scene is built.
    RenderPipeline::OpenContext();
}

}  // namespace

App::GlobalsScope::~GlobalsScope() { ResetGlobals(); }

App::App(const AppOptions& given) {
#ifdef __GLIBC__
    // Pictures are decoded into, and textures kept in, blocks of megabytes. Left to itself the allocator raises its bar
    // for mapping to the largest block freed so far, and then holds on to the memory of those freed below it.
    mallopt(M_MMAP_THRESHOLD, kMappedBlockBytes);
    // Each thread that allocates would otherwise get an arena of its own, up to eight a core, and keep what it freed
    // there: some 20 MiB at the largest combat's peak. The threads that allocate much are few.
    mallopt(M_ARENA_MAX, kArenas);
#endif
    AppOptions& options = Global<AppOptions>() = given;
    Assets::SetRoot(options.contentDir.empty() ? ProgramFolder().parent_path() / "share/hexfief" : options.contentDir);
    if (options.dataDir.empty()) options.dataDir = Device::UserDataFolder(Assets::Setting("dataFolder"));
    Global<Storage>().Open(options.dataDir, Assets::Setting("savePassword").get<std::string>(),
                           options.disk ? *options.disk : Disk::Real());
    TextureBudget& textures = Global<TextureBudget>();
    const auto pages = [](std::string_view setting) {
        return Assets::Setting(setting).get<std::vector<std::string>>();
    };
    textures.compressed = pages("compressedTextures");
    textures.unmipped = pages("unmippedTextures");
    textures.halved = pages("halvedTextures");
    textures.halvedUpToRows = Assets::Setting("halvedTexturesUpToRows").get<int>();
    ConfigureWindow(options);
    if (!options.headless) Global<AudioDevice>().Open();
    Random::Seed(options.seed ? *options.seed : std::random_device()());
    if (options.seed) Calendar::Set(kSeededCalendar);
}

App::~App() {
    Global<World>().Quit();
    Global<Storage>().Flush();
}

std::string App::Version() { return HEXFIEF_VERSION; }

const AppOptions& App::Options() { return Global<AppOptions>(); }

std::string App::DeviceLanguage() { return Options().language.empty() ? Device::Language() : Options().language; }

void App::SetTargetFrameRate(int framesPerSecond) { Global<FrameRateSetting>() = {framesPerSecond}; }

int App::TargetFrameRate() { return Global<FrameRateSetting>().framesPerSecond; }

int App::FrameRate() const { return IsCalm() ? kCalmFrameRate : TargetFrameRate(); }

bool App::IsCalm() const { return stillSeconds >= kSecondsToCalm; }

void App::Run() {
    Window& window = Global<Window>();
    const RenderPipeline& pipeline = Global<RenderPipeline>();
    std::ofstream frameLog;
    if (!Options().frameLog.empty()) frameLog.open(Options().frameLog);
    std::int64_t shown = pipeline.FramesShown();
    auto lastShown = std::chrono::steady_clock::now();
    for (FramePacer pacer; !window.WantsQuit();) {
        // While calm or in the background, the player's touch begins a frame at once.
        const bool listens = paused || IsCalm();
        const FramePacer::Sleep wake = [&window](FramePacer::Clock::time_point due) { window.WaitForEvent(due); };
        const float seconds = pacer.Wait(paused ? kMinimisedFrameRate : FrameRate(), listens ? wake : nullptr);
        window.PumpEvents();
        SetPaused(window.IsMinimised());
        if (!paused) Frame(seconds, true);
        if (frameLog.is_open() && std::exchange(shown, pipeline.FramesShown()) != shown) {
            using Seconds = std::chrono::duration<double>;
            using Milliseconds = std::chrono::duration<double, std::milli>;
            frameLog << std::fixed << Seconds(std::chrono::system_clock::now().time_since_epoch()).count() << ' '
                     << Milliseconds(pipeline.LastShown() - std::exchange(lastShown, pipeline.LastShown())).count()
                     << '\n';
        }
    }
}

void App::Resize(Vec2i size) {
    Global<AppOptions>().size = size;
    ConfigureWindow(Options());
}

Bitmap App::Screenshot() {
    Global<Ui>().LayOut();
    return Global<RenderPipeline>().Screenshot();
}

void App::Frame(float seconds, bool draw, FrameTimes* times) {
    using Clock = std::chrono::steady_clock;
    const auto now = [times] { return times ? Clock::now() : Clock::time_point(); };
    const auto milliseconds = [](Clock::duration span) {
        return std::chrono::duration<double, std::milli>(span).count();
    };
    const auto begin = now();
    World& world = Global<World>();
    // A frame drawn before a scene is built, often of a loading panel, is shown while it is.
    if (draw) Global<RenderPipeline>().ShowLast(Scenes::WillBuild());
    Time::Advance(seconds);
    Global<Input>().BeginFrame();
    Scenes::Step();
    Assets::RunDeferred();
    Global<Ui>().Dispatch();

    while (Time::TakeFixedStep()) {
        world.FixedUpdate();
        Global<Tweens>().FixedStep();
        Physics::Step();
    }
    Physics::Interpolate();
    world.Update();
    Global<Scheduler>().Step();
    BehaviorTree::TickAll();
    NavMesh::Step();
    Director::StepAll();
    Global<Tweens>().Step();
    world.LateUpdate();
    CameraBrain::UpdateAll();
    Global<Ui>().LayOut();
    const auto drawBegin = now();
    RenderPipeline& pipeline = Global<RenderPipeline>();
    if (Global<Input>().IsStirred()) stillSeconds = 0;
    undrawnSeconds += seconds;
    // Half a frame of slack, for a pacer that wakes a little early.
    const bool drawn = draw && (!IsCalm() || undrawnSeconds + kFrameSeconds / 2 >= 1.0f / kCalmFrameRate);
    if (drawn) {
        pipeline.DrawFrame();
        undrawnSeconds = 0;
        if (pipeline.IsStirred()) stillSeconds = 0;
    }
    stillSeconds += seconds;
    // No frame follows soon to show this one.
    if (drawn && IsCalm()) pipeline.ShowLast(true);
    const auto drawEnd = now();

    Global<Scheduler>().EndFrame();
    world.DestroyDoomed();
    Global<Storage>().Commit();
    if (times)
        *times = {milliseconds(drawBegin - begin) + milliseconds(now() - drawEnd), milliseconds(drawEnd - drawBegin)};
}

void App::SetPaused(bool value) {
    if (std::exchange(paused, value) == value) return;
    Global<AudioDevice>().Suspend(paused);
    Global<World>().Pause(paused);
    if (paused) Global<Storage>().Flush();
}

}  // namespace hexfief
