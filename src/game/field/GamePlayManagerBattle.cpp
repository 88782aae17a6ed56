/*
 * Builds the two squads' records from the selected team and a tile's monster, hands them to the
 * battle scene through battleInfo, and announces the end of such a battle as an event.
 */
#include "game/field/BattleInfo.h"
#include "game/framework/EventManager.h"
#include "game/framework/NDebug.h"
#include "game/map/TileProperty.h"
#include "game/player/GamePlayManager.h"
#include "game/player/PlayInfo.h"

// The side-view battle's entry of the game flow, written here beside the records that it fills.
namespace hexfief {

void GamePlayManager::EnterBattle_FromMap(Ref<TileProperty> tileProperty) {
    const auto& selected = PlayInfo::Inst()->SelectedTeams();
    // The first selected team is the one that fights; without it the call logs an error and leaves
    // the scene state alone.
    const auto team = selected.empty() ? nullptr : PlayInfo::Inst()->GetUnitTeam(selected.front());
    if (!team) return NDebug::LogError("[GamePlayManager] no team is selected for the battle");

    const auto player = std::make_shared<SquadInfo>(), enemy = std::make_shared<SquadInfo>();
    player->InitFromUnitTeam(*team);
    enemy->InitFromMonsterId(tileProperty->ArrangedMonsterId());
    BattleInfo info = BattleInfo::Between(BattleEngageType::Map, tileProperty->Tile(), player, enemy);
    info.playerStartUnitCount = player->GetLiveUnitCount();
    info.enemyStartUnitCount = enemy->GetLiveUnitCount();
    EnterBattle(std::move(info));
}

void GamePlayManager::EnterBattle(BattleInfo info) {
    // The record and the state are in place before the load starts, so the new scene can rely on
    // them.
    battleInfo = std::make_shared<BattleInfo>(std::move(info));
    sceneState = SceneStateType::Battle;
    LoadSceneAsync(BattleInfo::kScene);
}

void GamePlayManager::EndBattle_FromMap(Ref<TileProperty> property, bool isWin) {
    EventManager::RequestEvent(GameEvent::BATTLE_EndBattle_FromMap, {property, isWin});
}

}  // namespace hexfief
