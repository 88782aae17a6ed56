/*
 * Loads the launcher scene and, when the option asks for it, a debug console kept across loads.
 */
#include "game/player/StartGame.h"

#include "engine/app/App.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Scenes.h"

namespace hexfief {

void StartGame() {
    Scenes::LoadNow("Launcher");
    if (App::Options().debugConsole) Scenes::KeepAcrossLoads(*Instantiate(Prefab("Manager/DebugConsole")));
}

}  // namespace hexfief
