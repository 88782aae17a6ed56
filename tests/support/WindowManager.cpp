/*
 * Builds the close request of the window manager's protocol by hand and sends it to an SDL window
 * on X11; other video systems are refused with an exception.
 */
#include "support/WindowManager.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_syswm.h>

#include <stdexcept>

namespace hexfief {

void AskToClose(SDL_Window* window) {
    SDL_SysWMinfo system;
    // SDL reads this version to learn the layout of the struct, and the query fails without it.
    SDL_VERSION(&system.version);
    if (!SDL_GetWindowWMInfo(window, &system) || system.subsystem != SDL_SYSWM_X11)
        throw std::runtime_error("Not a window of an X server");
    Display* display = XOpenDisplay(nullptr);
    if (!display) throw std::runtime_error("The X server does not answer");
    XEvent request{};
    request.xclient.type = ClientMessage;
    request.xclient.window = system.info.x11.window;
    request.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    // Format 32 means that the data is read as longs, which is why `l` is filled below.
    request.xclient.format = 32;
    request.xclient.data.l[0] = long(XInternAtom(display, "WM_DELETE_WINDOW", False));
    request.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, system.info.x11.window, False, NoEventMask, &request);
    // Closing the connection sends what waits in it.
    XCloseDisplay(display);
}

}  // namespace hexfief
