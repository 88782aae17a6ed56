#pragma once

struct SDL_Window;

namespace hexfief {

/// Asks the window to close as the player's window manager does when its close button is pressed: with the message of
/// the window manager's protocol, sent from a connection to the display of its own.
void AskToClose(SDL_Window* window);

}  // namespace hexfief
