#pragma once

namespace hexfief {

/// Starts the game in a running app: the start-up hook, then the launcher scene.
void StartGame();

}  // namespace hexfief
