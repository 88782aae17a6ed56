/*
 * Decides what a tile allows and which popup a tap on it opens. The checks read the player's
 * record, the map's buildings and the tile's own state, and change none of them. OpenInfo first
 * asks HasInfo, then picks a popup or starts a quest. HasInfo in turn relies on IsBuildable for
 * empty ground, which needs HasBuilding and the castle of the same field.
 */
#include "game/map/QuestCalls.h"
#include "game/map/TilemapManager.h"
#include "game/player/Formulas.h"
#include "game/player/PlayInfo.h"
#include "game/tables/TD.h"
#include "game/ui/UIManager.h"

// What the player may do with a tile.

namespace hexfief {

using enum BuildingTileType;

// Thresholds are inclusive: a value of 3 for OwnDomain passes with exactly three player buildings
// in the domain. The castle test reads the first player castle found, and fails without one. An
// unknown condition type fails, which blocks the upgrade.
bool TileProperty::CheckUpgradeCondition(UpgradeConditionType type, float value) {
    const auto player = PlayInfo::Inst();
    const auto map = TilemapManager::Inst();
    switch (type) {
        case UpgradeConditionType::None: return true;
        case UpgradeConditionType::UseGold: return value <= float(player->Gold());
        case UpgradeConditionType::UseWood: return value <= float(player->Wood());
        case UpgradeConditionType::UseIron: return value <= float(player->Iron());
        case UpgradeConditionType::Sentiment: return value <= float(player->Sentiment());
        case UpgradeConditionType::MainCastleLv: {
            const auto castles = map->GetAllBuildingOfType(MainCastle, FactionType::Player);
            return !castles.empty() && value <= float(castles.front()->Property()->level);
        }
        case UpgradeConditionType::OwnDomain:
            return value <=
                   float(std::ranges::count_if(map->GetBuildingsOfFaction(FactionType::Player),
                                               [](const auto& tile) { return tile->Property()->partOfDomain; }));
        default: return false;
    }
}

bool TileProperty::IsUpgradable() const {
    const BuildingDataRow* row = TileBuildingData();
    const auto holds = [](auto condition) { return CheckUpgradeCondition(condition.type, condition.value); };
    // The row is tested first because the conditions are read from it. One failed condition is
    // enough to refuse.
    return row && std::ranges::all_of(row->Conditions(), holds) && faction == FactionType::Player &&
           !BuildingKind::IsNeut(buildingType) && !HasProperty(TilePropertyType::Upgrading);
}

bool TileProperty::HasBuilding() const {
    const auto map = TilemapManager::Inst();
    // Ground and building are separate tiles on one cell, so a ground tile of type None must also
    // look for its cell among the map's buildings.
    return buildingType != None || (map && map->buildingTiles.contains(Tile()->cellPos));
}

bool TileProperty::IsBuildable() const {
    const auto map = TilemapManager::Inst();
    if (!map || HasBuilding() || !HasProperty(TilePropertyType::Interactable) || level <= 0) return false;
    const auto castle = map->GetMainCastle(FactionType::Player, Tile()->fieldIdx);
    const BuildingDataRow* row = castle ? castle->Property()->TileBuildingData() : nullptr;
    // A slot opens once the castle of its field allows that many: level 3 stays closed at a
    // maxBuildingCount of 2 and opens at 3.
    return row && level <= row->maxBuildingCount && map->IsWithinDomain(Tile()) && faction == FactionType::Player;
}

bool TileProperty::IsQuestReady() const {
    const char* key = buildingType == LinkQuestHero ? TD::ID_pub_quest_condition : TD::ID_village_quest_condition;
    const bool isCleared = std::ranges::count(PlayInfo::Inst()->ClearedQuests(), TD::Config_String(key)) > 0;
    return isCleared && !HasProperty(TilePropertyType::QuestCoolTime);
}

bool TileProperty::HasInfo() const {
    if (HasProperty(TilePropertyType::Constructing) || HasProperty(TilePropertyType::Upgrading)) return false;
    if (faction == FactionType::Enemy) {
        // Enemy strongholds show up to one field beyond the cleared ones: with ClearFieldIdx 1,
        // those of fields up to 2.
        return Tile()->fieldIdx <= PlayInfo::Inst()->ClearFieldIdx() + 1 && BuildingKind::IsStronghold(buildingType);
    }
    if (!arrangedMonsterId.empty()) return true;
    return buildingType == None ? IsBuildable() : buildingType != Fortress && buildingType != Camp;
}

void TileProperty::OpenInfo() {
    if (!HasInfo()) return;
    // Tested before the building types, so that a castle or quest building held by a monster opens
    // the enemy popup instead of its own.
    if (faction == FactionType::Enemy || !arrangedMonsterId.empty()) {
        UIManager::Open("PopupEnemyBuildingInfo", {this});
    } else if (buildingType == MainCastle) {
        UIManager::Open("PopupCastleInfo", {Tile()});
    } else if (BuildingKind::IsQuest(buildingType)) {
        StartBuildingQuest();
    } else {
        OpenRightInfo();
    }
}

void TileProperty::OpenRightInfo() {
    if (buildingType == None) {
        UIManager::Open("PopupEmptyTileInfo", {Tile()});
    } else {
        UIManager::Open("PopupBuildingInfo", {this});
    }
}

void TileProperty::StartBuildingQuest() {
    const bool isPub = buildingType == LinkQuestHero;
    if (!IsQuestReady()) {
        UIManager::Open("PopupToastMessage", {TD::TextString(isPub ? "None_Quest_Pub" : "Villige_impossible")});
        return;
    }
    std::string questId = Global<QuestCalls>().startBuildingQuest(buildingType, this);
    // Kept for the pub alone; the id of a village quest is dropped here.
    if (isPub) CurrentQuestId = std::move(questId);
}

namespace ORVAExtension {

int GetEnemyPower(const TileProperty& property) {
    return GetEnemyPower(property.ArrangedMonsterId(), property.EnemyLevel());
}

}  // namespace ORVAExtension

}  // namespace hexfief
