#include "game/player/StartGame.h"

#include "engine/scene/Scenes.h"

namespace hexfief {

void StartGame() { Scenes::LoadNow("Launcher"); }

}  // namespace hexfief
