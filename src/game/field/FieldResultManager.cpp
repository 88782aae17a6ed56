/*
 * Watches for the scene state FieldToMap and then, once until InitEnterField resets it, turns the
 * flags into a win or lose event and a logged step.
 */
#include "game/field/FieldResultManager.h"

#include "game/framework/AnalyticsManager.h"
#include "game/framework/EventManager.h"
#include "game/player/GamePlayManager.h"

namespace hexfief {

HEXFIEF_COMPONENT(FieldResultManager);

void FieldResultManager::OnUpdate() {
    const auto play = GamePlayManager::Inst();
    if (play && play->sceneState == SceneStateType::FieldToMap && !isFinish) ApplyResult();
}

void FieldResultManager::ApplyResult() {
    isFinish = true;
    const char* step = Inflow::BattleBattleDraw;
    // A taken main post outranks a wiped-out side or a timeout; with no flag set, no event goes
    // out and a draw is logged.
    if (WinMainPost) {
        EventManager::RequestEvent(GameEvent::FIELD_ExitToMap_Win);
        step = Inflow::BattleBattleWin;
    } else if (PlayerAllDie || Timeout) {
        EventManager::RequestEvent(GameEvent::FIELD_ExitToMap_Lose);
        step = Inflow::BattleBattleLose;
    }
    AnalyticsManager::LogTutorialStart(step);
}

}  // namespace hexfief
