/*
 * Takes the player from a field back to the map and settles what was won or lost. FinishField
 * swaps the field's screen, squads and markers for the map's, writes the losses into the player's
 * record and, after a win, moves progress on. OnWin runs it first, changes the tilemap if the new
 * stage needs another, and then announces the return. The order inside is strict, since
 * TryFieldIdx names the next field as soon as AdvanceField has run.
 */
#include "game/field/FieldPlayManager.h"
#include "game/field/Outpost.h"
#include "game/field/Squad.h"
#include "game/framework/AnalyticsManager.h"
#include "game/framework/NDebug.h"
#include "game/framework/SoundManager.h"
#include "game/map/MapPlayManager.h"
#include "game/map/TilemapManager.h"
#include "game/map/TilemapSaveAndLoader.h"
#include "game/player/GamePlayManager.h"
#include "game/player/PlayInfo.h"
#include "game/quest/QuestManager.h"
#include "game/tables/TD.h"
#include "game/ui/FxManager.h"
#include "game/ui/UIManager.h"

namespace hexfief {
namespace {

/// The Stage row of this number has no map: it marks the end of the game.
constexpr int kEndStage = 4;

const StageDataRow* StageOfNumber(int number) {
    const auto& stages = TD::Stages();
    const auto found = std::ranges::find(stages, number, &StageDataRow::number);
    return found == stages.end() ? nullptr : *found;
}

FieldPlayManager::TileProperties BuildingsOfField(int fieldIdx) {
    const auto map = TilemapManager::Inst();
    FieldPlayManager::TileProperties buildings;
    for (const auto& [cell, building] : map->buildingTiles) {
        const auto ground = map->GetTerrainTile(cell);
        // A building over no ground belongs to no field, so it is reported and left out. One
        // without a property is left out silently.
        if (!ground) NDebug::LogWarningFormat("건물이 {0}에 있는데 있는데 땅이 없다. 말이 되는가 확인해보세요", cell);
        if (ground && ground->fieldIdx == fieldIdx && building->Property()) buildings.push_back(building->Property());
    }
    return buildings;
}

/// Counts the field as cleared, and with a stage's last field the stage, provided that another follows.
void AdvanceField(PlayInfo& info) {
    const auto* stage = StageOfNumber(info.Stage());
    if (!stage) return NDebug::LogErrorFormat("스테이지 데이터를 찾을 수 없습니다. 스테이지 번호 : {0}", info.Stage());

    int next = info.ClearFieldIdx() + 1;
    // With finalFieldIdx 5, clearing from 3 gives 4 and stays in the stage, while clearing from 4
    // gives 5 and moves on. In stage 3 the following number is kEndStage, so the stage stays and
    // the index just counts up.
    if (const int number = info.Stage() + 1; next >= stage->finalFieldIdx && number != kEndStage) {
        if (const auto* nextStage = StageOfNumber(number)) {
            // Has to be asked before SetStage, which overwrites the stage number that the test
            // reads.
            if (info.Stage() == 0) info.RemoveStartingTeam_Tutorial();
            info.SetStage(number);
            next = nextStage->defaultFieldIdx;
        } else {
            NDebug::LogErrorFormat("다음 스테이지 데이터를 찾을 수 없습니다. 스테이지 번호 : {0}", number);
        }
    }
    info.SetClearFieldIdx(next);
    AnalyticsManager::LogInflow(Inflow::Event, Inflow::Start, Inflow::DomainPrefix + std::to_string(next));
}

}  // namespace

void FieldPlayManager::OnWin() {
    const TileProperties buildings = FinishField(true);
    // Read after FinishField, which may have moved the stage on; the map is exchanged when its
    // object's name differs from that stage's id.
    const auto* stage = StageOfNumber(PlayInfo::Inst()->Stage());
    const bool changesMap = stage && stage->id != Scenes::FindFirst<TilemapGroup>(Search::All)->Object().Name();
    if (changesMap) TilemapSaveAndLoader::Inst()->RemoveMapAndLoadTilemap_PlayMode_NoneAsync(stage->id);
    // The buildings of a map that is going must not be saved as those of the next.
    EventManager::RequestEvent(GameEvent::FIELD_FISNISH_TO_MAP, {changesMap ? TileProperties() : buildings});
}

FieldPlayManager::TileProperties FieldPlayManager::FinishField(bool isWin) {
    const auto map = TilemapManager::Inst();
    const auto info = PlayInfo::Inst();
    UIManager::Close(kPopupCommandMenu);
    Object().SetActive(false);
    MapPlayManager::Inst()->Object().SetActive(true);

    // Reads PlayerSquads and their live counts, so it must come before the squads are destroyed
    // and the list is emptied.
    WriteBackSoldiers();
    trUnitParent->DestroyChildren();
    fieldPlayInfo.PlayerSquads.clear();
    if (const auto panel = UIManager::GetExistPanel(kPanelMapPlay)) panel->Object().SetActive(true);
    UIManager::Close(kPanelFieldPlay);
    for (const auto& outpost : fieldPlayInfo.Outposts) outpost->SetInPlay(false);
    for (const auto& [cell, tile] : map->battleTiles) tile->Object().SetActive(false);
    // Gathered before AdvanceField, because afterwards TryFieldIdx would pick the buildings of the
    // next field.
    const TileProperties buildings = BuildingsOfField(TryFieldIdx());

    GamePlayManager::Inst()->sceneState = SceneStateType::Map;
    SoundManager::Inst()->StartPlaylist(kPlaylist, 1);
    if (isWin) AdvanceField(*info);
    // Also when a Stage row is missing: the end effect's close is what resumes the buildings' timers.
    for (int field = 0; field < int(map->attack_cellPos.size()); ++field) {
        // If TryFieldIdx is now 3, fields 0 to 2 turn to the player and 3 onwards to the enemy.
        map->ApplyColor_AllBuilding_InFieldIdx(field, field < TryFieldIdx() ? FactionType::Player : FactionType::Enemy);
    }
    SetFogOfWar();

    const auto quests = QuestManager::Inst();
    if (quests && quests->GetAvailableQuest() == "0") AnalyticsManager::LogTutorialStart(Inflow::BattleVictory);
    UIManager::Open("PopupScreenFx", {isWin ? ScreenFxType::Map_Victory : ScreenFxType::Map_Defeat});
    info->SetDirty();
    return buildings;
}

void FieldPlayManager::WriteBackSoldiers() {
    const auto info = PlayInfo::Inst();
    for (const auto& squad : fieldPlayInfo.PlayerSquads) {
        const SquadInfo& record = *squad->info;
        const auto team = info->GetUnitTeam(record.selectedIdx);
        if (!team) continue;
        // A team of 10 with 7 alive has lost 3, so a stock of 25 drops to 22, and never below 0.
        // UnitCount must be read before AddUnit gets the live count.
        const int fallen = team->UnitCount - record.GetLiveUnitCount();
        if (info->Units().contains(record.unitId)) {
            info->Units()[record.unitId] = std::max(0, info->GetUnitCount(record.unitId) - fallen);
        }
        team->AddUnit(record.unitId, record.GetLiveUnitCount());
    }
}

}  // namespace hexfief
