#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "engine/core/Math.h"

struct SDL_Window;
union SDL_Event;

namespace hexfief {

struct WindowOptions {
    std::string title;
    Vec2i size{1280, 720};
    bool fullscreen = false;
    /// No window is shown and no events are read, but the graphics context is as real as ever.
    bool offscreen = true;
};

/// A second OpenGL ES context that shares the window's textures, buffers and programs, with a hidden surface of its
/// own, so that another thread can use the graphics side while the window's context is current on the main thread.
class SharedContext {
public:
    SharedContext(SDL_Window* surface, void* context) : surface(surface), context(context) {}
    ~SharedContext();
    SharedContext(const SharedContext&) = delete;
    SharedContext& operator=(const SharedContext&) = delete;

    /// Makes it current on the calling thread; false where it cannot be.
    bool MakeCurrent() const;
    /// Makes no context current on the calling thread, and lets go what SDL keeps for it, as a thread that SDL did
    /// not start must before it ends.
    void Leave() const;

private:
    SDL_Window* surface;
    void* context;
};

/// The window, its OpenGL ES 3.1 context and its events: `Global<Window>()`.
class Window {
public:
    Window() = default;
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// A visible window opens at once. An offscreen one waits for `Open`, so a run that never draws costs nothing,
    /// and may be configured again to change its size.
    void Configure(WindowOptions windowOptions);
    /// Makes the context current. Throws a message fit for the player when there is no display or no ES 3.1.
    void Open();

    /// Of an open window; null where the platform cannot share its context. The main context stays current.
    std::unique_ptr<SharedContext> ShareContext();

    /// Of an open window. Four bytes a pixel, red first, from the top row down.
    void SetIcon(Vec2i size, const void* pixels);

    /// Hands the player's input to `Input` and notes what became of the window.
    void PumpEvents();
    /// Until an event comes for `PumpEvents`, or the time given.
    void WaitForEvent(std::chrono::steady_clock::time_point until);
    /// Shows what was drawn.
    void Present();

    Vec2i Size() const { return options.size; }
    bool IsOffscreen() const { return options.offscreen; }
    bool IsMinimised() const { return isMinimised; }
    /// The window was closed, or the process got SIGINT or SIGTERM.
    bool WantsQuit() const { return wantsQuit; }

private:
    void StartVideo();
    void Close();
    void OnWindowEvent(const SDL_Event& event);
    void OnInputEvent(const SDL_Event& event) const;

    WindowOptions options;
    SDL_Window* window = nullptr;
    void* context = nullptr;
    bool hasVideo = false;
    bool isMinimised = false;
    bool wantsQuit = false;
};

}  // namespace hexfief
