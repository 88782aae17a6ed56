/*
 * Turns a tile's record into JSON and back, and sorts building types into families. Reading and
 * writing go through the same member list, and a record that was read then has its batch limited
 * to plausible contents. Some families follow from a word in the enumerator's name, others from
 * explicit cases.
 */
#include "game/map/TileRecord.h"

#include "engine/core/Format.h"
#include "engine/core/Math.h"
#include "game/player/StoredRecord.h"

namespace hexfief {

// The strings are the keys in the save file. Changing one makes older saves lose that member,
// which then keeps its default.
template <>
struct StoredMembers<TileRecord> {
    static void Visit(TileRecord& record, auto&& member) {
        member("level", record.level);
        member("enemyLevel", record.enemyLevel);
        member("faction", record.faction);
        member("tileProperties", record.tileProperties);
        member("partOfDomain", record.partOfDomain);
        member("buildingType", record.buildingType);
        member("indicatorElapsedTime", record.indicatorElapsedTime);
        member("indicatorEndTime", record.indicatorEndTime);
        member("gaugeElapsedTime", record.gaugeElapsedTime);
        member("gaugeEndTime", record.gaugeEndTime);
        member("arrangedHeroId", record.arrangedHeroId);
        member("arrangedMonsterId", record.arrangedMonsterId);
        member("CurrentQuestId", record.CurrentQuestId);
        member("producingResources", record.producingResources);
    }
};

namespace {

/// More than any building makes in one cycle.
constexpr int kLargestBatch = 100'000;

}  // namespace

void to_json(Json& json, const TileRecord& record) { json = WriteStored(record); }

std::optional<TileRecord> TileRecord::FromJson(const Json& json, const std::string& where) {
    TileRecord record;
    if (!ReadStored(json, record, "TileRecord", where)) return std::nullopt;
    // A batch holds only what a building makes.
    for (auto entry = record.producingResources.begin(); entry != record.producingResources.end();) {
        // Limits each amount to the range: -5 becomes 0, and 250,000 becomes 100,000.
        entry.value() = Clamp(entry->second, 0, kLargestBatch);
        // Relies on the order of the enum: the resources a building makes must lie between
        // Sentiment and Iron.
        const bool isMade = ResourceType::Sentiment <= entry->first && entry->first <= ResourceType::Iron;
        // Erasing yields the next entry, so the loop header must not advance as well.
        entry = isMade ? std::next(entry) : record.producingResources.erase(entry);
    }
    return record;
}

namespace BuildingKind {

using enum BuildingTileType;

// Renaming an enumerator can move it to another family, since the name itself is searched.
bool IsNeut(BuildingTileType type) { return Contains(EnumName(type), "Neut"); }
// Follows from StockOf, so a new kind of site needs a case there. MfgNeutResourceGold has none: it
// is neutral but no site.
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
