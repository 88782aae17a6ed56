#include "engine/platform/Window.h"

#include <SDL.h>
#include <dlfcn.h>
#include <link.h>

#include <stdexcept>
#include <thread>

#include "engine/core/Global.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"

namespace hexfief {
namespace {

constexpr Vec2i kSmallestSize{640, 360};

constexpr std::pair<SDL_Scancode, Key> kKeys[] = {
    {SDL_SCANCODE_ESCAPE, Key::Escape}, {SDL_SCANCODE_AC_BACK, Key::Escape},
    {SDL_SCANCODE_RETURN, Key::Enter},  {SDL_SCANCODE_SPACE, Key::Space},
    {SDL_SCANCODE_TAB, Key::Tab},       {SDL_SCANCODE_LSHIFT, Key::Shift},
    {SDL_SCANCODE_RSHIFT, Key::Shift},  {SDL_SCANCODE_LEFT, Key::Left},
    {SDL_SCANCODE_RIGHT, Key::Right},   {SDL_SCANCODE_UP, Key::Up},
    {SDL_SCANCODE_DOWN, Key::Down},     {SDL_SCANCODE_W, Key::W},
    {SDL_SCANCODE_A, Key::A},           {SDL_SCANCODE_S, Key::S},
    {SDL_SCANCODE_D, Key::D},           {SDL_SCANCODE_Q, Key::Q},
    {SDL_SCANCODE_E, Key::E},           {SDL_SCANCODE_F, Key::F},
    {SDL_SCANCODE_1, Key::Digit1},      {SDL_SCANCODE_2, Key::Digit2},
    {SDL_SCANCODE_3, Key::Digit3},
};

[[noreturn]] void Fail(const std::string& what) { throw std::runtime_error(what + " (" + SDL_GetError() + ")"); }

/// Keeps every library loaded so far for the rest of the process. A process may open and close the display more than
/// once (the tests do); a graphics driver unloaded in between strands what it allocated, and the leak checker blames it
/// on nobody.
void KeepLoadedLibraries() {
    dl_iterate_phdr(
        [](dl_phdr_info* library, size_t, void*) {
            if (library->dlpi_name && *library->dlpi_name)
                dlopen(library->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
            return 0;
        },
        nullptr);
}

}  // namespace

Vec2i Screen::Size() { return Global<Window>().Size(); }

Window::~Window() { Close(); }

void Window::Configure(WindowOptions windowOptions) {
    options = std::move(windowOptions);
    if (!options.offscreen) Open();
}

void Window::StartVideo() {
    // Mouse and fingers are forwarded apart, so neither may be echoed as the other.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // In a window on X11 the context comes from GLX where it offers OpenGL ES 3.1, and from EGL otherwise. Without a
    // graphics processor GLX hands each frame to the display through shared memory, where EGL writes it down the
    // display's socket: that took twice as long, on the thread that draws.
    SDL_SetHint(SDL_HINT_OPENGL_ES_DRIVER, options.offscreen ? "1" : "0");
    if (options.offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // Nobody would read the quit event that a signal is turned into.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    } else {
        // Left to itself SDL falls back to drivers that show nothing, and Wayland complains where it has no folder.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, std::getenv("XDG_RUNTIME_DIR") ? "x11,wayland,kmsdrm" : "x11,kmsdrm");
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("No display was found");
    hasVideo = true;
}

void Window::Open() {
    if (context) return;
    Close();
    StartVideo();

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 1);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    // The frame is drawn into a texture, so the window needs no depth buffer, and offscreen no pixels to speak of.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    const Vec2i size = options.offscreen ? Vec2i(1) : options.size;

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y, flags);
    if (window) context = SDL_GL_CreateContext(window);
    if (!context) Fail("OpenGL ES 3.1 is not available");
    KeepLoadedLibraries();
    if (options.offscreen) return;

    SDL_SetWindowMinimumSize(window, kSmallestSize.x, kSmallestSize.y);
    SDL_GL_GetDrawableSize(window, &options.size.x, &options.size.y);
    // Where this is refused, the frame pacer alone keeps the rate.
    SDL_GL_SetSwapInterval(1);
}

void Window::Close() {
    if (context) SDL_GL_DeleteContext(std::exchange(context, nullptr));
    if (window) SDL_DestroyWindow(std::exchange(window, nullptr));
    if (std::exchange(hasVideo, false)) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    SDL_ResetHint(SDL_HINT_NO_SIGNAL_HANDLERS);
}

std::unique_ptr<SharedContext> Window::ShareContext() {
    if (!context) return nullptr;
    SDL_GL_SetAttribute(SDL_GL_SHARE_WITH_CURRENT_CONTEXT, 1);
    SDL_Window* surface = SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    void* shared = surface ? SDL_GL_CreateContext(surface) : nullptr;
    SDL_GL_SetAttribute(SDL_GL_SHARE_WITH_CURRENT_CONTEXT, 0);
    // Making a context makes it current.
    SDL_GL_MakeCurrent(window, context);
    if (!shared) {
        if (surface) SDL_DestroyWindow(surface);
        return nullptr;
    }
    return std::make_unique<SharedContext>(surface, shared);
}

SharedContext::~SharedContext() {
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(surface);
}

bool SharedContext::MakeCurrent() const { return SDL_GL_MakeCurrent(surface, context) == 0; }

void SharedContext::Leave() const {
    SDL_GL_MakeCurrent(surface, nullptr);
    SDL_TLSCleanup();
}

void Window::SetIcon(Vec2i size, const void* pixels) {
    SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<void*>(pixels), size.x, size.y, 32, size.x * 4,
                                                           SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(window, icon);
    SDL_FreeSurface(icon);
}

void Window::Present() { SDL_GL_SwapWindow(window); }

void Window::WaitForEvent(std::chrono::steady_clock::time_point until) {
    using namespace std::chrono;
    // SDL counts in whole milliseconds; the rest is slept.
    const auto left = duration_cast<milliseconds>(until - steady_clock::now());
    if (!options.offscreen && left.count() > 0 && SDL_WaitEventTimeout(nullptr, int(left.count())) == 1) return;
    std::this_thread::sleep_until(until);
}

void Window::PumpEvents() {
    if (options.offscreen) return;
    for (SDL_Event event; SDL_PollEvent(&event);) {
        switch (event.type) {
            case SDL_QUIT: wantsQuit = true; break;
            case SDL_APP_WILLENTERBACKGROUND: isMinimised = true; break;
            case SDL_APP_DIDENTERFOREGROUND: isMinimised = false; break;
            case SDL_WINDOWEVENT: OnWindowEvent(event); break;
            default: OnInputEvent(event);
        }
    }
}

void Window::OnWindowEvent(const SDL_Event& event) {
    switch (event.window.event) {
        // SDL sends its quit event only when the last window closes, and the hidden surfaces of shared contexts are
        // windows too. Only the player's window is shown, so only it can be asked to close.
        case SDL_WINDOWEVENT_CLOSE: wantsQuit = true; break;
        case SDL_WINDOWEVENT_SIZE_CHANGED: SDL_GL_GetDrawableSize(window, &options.size.x, &options.size.y); break;
        case SDL_WINDOWEVENT_MINIMIZED: isMinimised = true; break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN: isMinimised = false; break;
        case SDL_WINDOWEVENT_FOCUS_LOST: Global<Input>().FeedCancel(); break;
        default: break;
    }
}

void Window::OnInputEvent(const SDL_Event& event) const {
    // The mouse comes in window points and fingers as fractions, both from the top; the game wants pixels, y up.
    const auto fromFraction = [&](float x, float y) { return Vec2(x, 1 - y) * Vec2(options.size); };
    const auto fromPoint = [&](int x, int y) {
        Vec2i points;
        SDL_GetWindowSize(window, &points.x, &points.y);
        const Vec2 fraction = (Vec2(x, y) + 0.5f) / Vec2(points);
        return fromFraction(fraction.x, fraction.y);
    };
    const auto finger = [&] { return static_cast<int>(event.tfinger.fingerId & 0x7fffffff); };

    Input& input = Global<Input>();
    switch (event.type) {
        case SDL_MOUSEMOTION: input.FeedPointerMove(Input::kMouseId, fromPoint(event.motion.x, event.motion.y)); break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            input.FeedPointerDown(Input::kMouseId, fromPoint(event.button.x, event.button.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            input.FeedPointerUp(Input::kMouseId, fromPoint(event.button.x, event.button.y));
            break;
        case SDL_MOUSEWHEEL: input.FeedWheel(event.wheel.preciseY); break;
        case SDL_FINGERDOWN: input.FeedPointerDown(finger(), fromFraction(event.tfinger.x, event.tfinger.y)); break;
        case SDL_FINGERMOTION: input.FeedPointerMove(finger(), fromFraction(event.tfinger.x, event.tfinger.y)); break;
        case SDL_FINGERUP: input.FeedPointerUp(finger(), fromFraction(event.tfinger.x, event.tfinger.y)); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            for (const auto& [code, key] : kKeys) {
                if (code == event.key.keysym.scancode && !event.key.repeat)
                    input.FeedKey(key, event.type == SDL_KEYDOWN);
            }
            break;
        default: break;
    }
}

}  // namespace hexfief
