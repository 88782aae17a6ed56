#include "game/map/TileRecord.h"

#include "engine/core/Format.h"

namespace hexfief {
namespace {

/// Calls `visit(name, field)` for each saved field.
template <class Record, class Visit>
void VisitFields(Record& record, Visit visit) {
    visit("level", record.level);
    visit("enemyLevel", record.enemyLevel);
    visit("faction", record.faction);
    visit("tileProperties", record.tileProperties);
    visit("partOfDomain", record.partOfDomain);
    visit("buildingType", record.buildingType);
    visit("indicatorElapsedTime", record.indicatorElapsedTime);
    visit("indicatorEndTime", record.indicatorEndTime);
    visit("gaugeElapsedTime", record.gaugeElapsedTime);
    visit("gaugeEndTime", record.gaugeEndTime);
    visit("arrangedHeroId", record.arrangedHeroId);
    visit("arrangedMonsterId", record.arrangedMonsterId);
    visit("CurrentQuestId", record.CurrentQuestId);
}

}  // namespace

void to_json(Json& json, const TileRecord& record) {
    VisitFields(record, [&](const char* name, const auto& field) { json[name] = field; });
}

void from_json(const Json& json, TileRecord& record) {
    VisitFields(record, [&](const char* name, auto& field) { json.at(name).get_to(field); });
}

namespace BuildingKind {

using enum BuildingTileType;

bool IsNeut(BuildingTileType type) { return Contains(EnumName(type), "Neut"); }
bool IsSite(BuildingTileType type) { return StockOf(type) != ResourceType::None; }
bool IsQuest(BuildingTileType type) { return Contains(EnumName(type), "LinkQuest"); }
bool IsBarracks(BuildingTileType type) { return Contains(EnumName(type), "Man"); }

BuildingTileType BarracksOf(UnitType type) {
    switch (type) {
        case UnitType::Axe: return BuildingTileType::MfgAxeMan;
        case UnitType::Spear: return BuildingTileType::MfgSpearMan;
        case UnitType::Sword: return BuildingTileType::MfgSwordMan;
        case UnitType::Hammer: return BuildingTileType::MfgHammerMan;
        case UnitType::Cavalry: return BuildingTileType::MfgHorseMan;
        default: return BuildingTileType::None;
    }
}

bool IsStronghold(BuildingTileType type) {
    return type == MainCastle || type == Fortress || type == Camp || type == Post;
}

ResourceType StockOf(BuildingTileType type) {
    switch (type) {
        case NeutResourceGold: return ResourceType::Gold;
        case NeutResourceWood: return ResourceType::Wood;
        case NeutResourceIron: return ResourceType::Iron;
        default: return ResourceType::None;
    }
}

}  // namespace BuildingKind
}  // namespace hexfief
