#pragma once

namespace hexfief {

/// Starts the game in a running app, with the launcher scene.
void StartGame();

}  // namespace hexfief
