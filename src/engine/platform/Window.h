#pragma once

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

    /// Of an open window. Four bytes a pixel, red first, from the top row down.
    void SetIcon(Vec2i size, const void* pixels);

    /// Hands the player's input to `Input` and notes what became of the window.
    void PumpEvents();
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
