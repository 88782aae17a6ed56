/*
 * Prepares the field that TryFieldIdx names: it colours the buildings, puts the outposts and the
 * player's post in play, and spawns the squads of both sides. The outposts go into
 * fieldPlayInfo.Outposts and the player's squads into PlayerSquads, where the end of the field
 * finds them again. The map must have an entry cell and an enemy main cell for that field index.
 */
#include "engine/core/Random.h"
#include "game/field/FieldPlayManager.h"
#include "game/field/Outpost.h"
#include "game/field/SpawnSpot.h"
#include "game/field/Squad.h"
#include "game/field/SquadAnimation.h"
#include "game/framework/NDebug.h"
#include "game/framework/ORVAMathUtil.h"
#include "game/map/BuildingMaterialColorChanger.h"
#include "game/map/TilemapManager.h"
#include "game/player/PlayInfo.h"

namespace hexfief {

HEXFIEF_COMPONENT(SpawnSpot);

namespace {

/// At least `count` cells: the entry, the open ground around it, and then any of those again.
std::vector<Vec3i> CellsAround(Vec3i entry, size_t count) {
    // The entry goes in untested, so the random picks below have something to draw from. With two
    // open neighbours and a count of 5, the list has 3 cells of its own and gets 2 repeats.
    std::vector<Vec3i> cells{entry};
    for (const Vec3i& cell : ORVAMathUtil::Get_ArrCellPos_AroundCenter_XZHexPlane(entry)) {
        const auto ground = TilemapManager::Inst()->GetTerrainTile(cell);
        if (ground && ground->Object().Layer() != "HEXTILE_OBSTACLE") cells.push_back(cell);
    }
    while (cells.size() < count) cells.push_back(Random::Pick(cells));
    return cells;
}

}  // namespace

// The order of the calls is the order in Outposts, to which both append.
void FieldPlayManager::SetFieldBuilding() {
    SetEnemyOutposts();
    SetPlayerPost();
}

void FieldPlayManager::SetEnemyOutposts() {
    const auto map = TilemapManager::Inst();
    const int field = TryFieldIdx();
    for (const auto& [cell, building] : map->buildingTiles) {
        const auto ground = map->GetTerrainTile(cell);
        if (!ground) {
            NDebug::LogWarningFormat("건물이 {0}에 있는데 땅이 없습니다. 확인해주세요.", cell);
            continue;
        }
        if (const auto colours = building->Get<BuildingMaterialColorChanger>()) {
            // In field 2, buildings on fields 0 and 1 take the player's colour and those from 2 on
            // the enemy's.
            colours->ChangeColor(ground->fieldIdx >= field ? FactionType::Enemy : FactionType::Player);
        }
        if (const auto outpost = building->Get<Outpost>()) {
            // SetInPlay paints the marker from info, so the flag and the side are set before it.
            outpost->info.isMainOutpost = cell == map->enemy_main_cellPos.at(field);
            outpost->info.factionType = FactionType::Enemy;
            outpost->SetInPlay(ground->fieldIdx == field);
            fieldPlayInfo.Outposts.push_back(outpost);
        }
    }
}

void FieldPlayManager::SetPlayerPost() {
    const auto map = TilemapManager::Inst();
    for (const auto& [cell, tile] : map->battleTiles) {
        const bool isEntry = cell == map->attack_cellPos.at(TryFieldIdx());
        tile->Object().SetActive(isEntry);
        if (const auto post = tile->Get<Outpost>(); post && isEntry) {
            // Set before SetFaction, which hands it to the marker.
            post->info.isMainOutpost = true;
            post->SetFaction(FactionType::Player);
            post->SetInPlay(true);
            fieldPlayInfo.Outposts.push_back(post);
        }
    }
}

void FieldPlayManager::SpawnPlayerSquads() {
    const auto& selected = PlayInfo::Inst()->SelectedTeams();
    const auto cells = CellsAround(TilemapManager::Inst()->attack_cellPos.at(TryFieldIdx()), selected.size());
    for (size_t i = 0; i < selected.size(); ++i) {
        const auto team = PlayInfo::Inst()->GetUnitTeam(selected[i]);
        // A number without a team is passed over together with its cell, because i counts on.
        if (!team) continue;
        const auto info = std::make_shared<SquadInfo>();
        info->InitFromUnitTeam(*team);
        const auto squad = SpawnSquad(Format("Squad_TeamIdx_{0}", team->TeamIndex), cells[i], info);
        squad->ShowTutoFinger(IsOpeningField());
        fieldPlayInfo.PlayerSquads.push_back(squad);
    }
}

void FieldPlayManager::SpawnEnemySquads() {
    const auto map = TilemapManager::Inst();
    for (const auto& spot : map->StartPosMap()->GetAllInChildren<SpawnSpot>()) {
        const Vec3i cell = map->WorldToCell(spot->Object().Position());
        const auto ground = map->GetTerrainTile(cell);
        if (!ground) NDebug::LogWarningFormat("스폰지점이 {0}에 있는데 땅이 없다. 말이 되는가 확인해보세요", cell);
        // The spots of the whole map are searched, so those of other fields are dropped here.
        if (!ground || ground->fieldIdx != TryFieldIdx()) continue;
        spot->SetInfoUsingId();
        if (!spot->sInfo) continue;
        // The squad gets a SquadInfo of its own, copied from the spot's. It is not listed in
        // fieldPlayInfo; its parent trUnitParent is what lets FinishField remove it.
        const auto squad = SpawnSquad("Squad_" + spot->id, cell, std::make_shared<SquadInfo>(*spot->sInfo));
        // It watches the way by which the player comes.
        squad->skeletonRenderer->scaleX = map->attack_cellPos.at(TryFieldIdx()).x > cell.x ? 1 : -1;
    }
}

Ref<Squad> FieldPlayManager::SpawnSquad(std::string name, Vec3i cell, std::shared_ptr<SquadInfo> info) {
    const auto object = InstantiateAt(squadTemplate.Get(), TilemapManager::Inst()->CellToGround(cell), trUnitParent);
    object->SetName(std::move(name));
    // Has to read info before the move below empties it.
    object->Get<SquadAnimation>()->InitializeData(info->GetLeaderIdOrFirst());
    const auto squad = object->Get<Squad>();
    squad->info = std::move(info);
    return squad;
}

}  // namespace hexfief
