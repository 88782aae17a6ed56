#pragma once

#include <optional>

#include "engine/core/Json.h"
#include "engine/core/OrderedMap.h"
#include "game/tables/Enums.h"

namespace hexfief {

/// Bits of a tile's state. The save file stores them.
enum class TilePropertyType : int32_t {
    None = 0,
    Normal = 1,
    Interactable = 2,
    Constructing = 4,
    Upgrading = 8,
    Producing = 16,
    GettingResource = 32,
    HeroArranged = 64,
    QuestCoolTime = 128,
};

constexpr TilePropertyType operator|(TilePropertyType a, TilePropertyType b) {
    return TilePropertyType(int32_t(a) | int32_t(b));
}

/// What is saved of a building.
struct TileRecord {
    using Batch = OrderedMap<ResourceType, int>;

    /// Of an empty slot, the number of slots that a castle must open to reach it; 0 for ground that is no slot.
    int level = 1;
    /// The strength group of an enemy building.
    int enemyLevel = 0;
    FactionType faction = FactionType::Player;
    TilePropertyType tileProperties = TilePropertyType::None;
    bool partOfDomain = false;
    BuildingTileType buildingType = BuildingTileType::None;
    /// Seconds of the production or gathering cycle.
    float indicatorElapsedTime = 0;
    float indicatorEndTime = 0;
    /// Seconds of the construction, the upgrade or the quest cool time.
    float gaugeElapsedTime = 0;
    float gaugeEndTime = 0;
    std::string arrangedHeroId;
    std::string arrangedMonsterId;
    /// The pub quest last started here.
    std::string CurrentQuestId;
    /// The batch of the running cycle, or the one that waits to be collected.
    Batch producingResources;

    /// Reads what it can: a member that is missing, as in an older save, or of the wrong kind (also a number that names
    /// no owner or building type), which is logged under the name `where`, keeps its default. Nothing when not one
    /// member can be read.
    static std::optional<TileRecord> FromJson(const Json& json, const std::string& where);
};

void to_json(Json& json, const TileRecord& record);

/// The families of building types.
namespace BuildingKind {

/// A site or a mine that the land offers: "Neut" in its name.
bool IsNeut(BuildingTileType type);
/// A site that a hero gathers once.
bool IsSite(BuildingTileType type);
/// The pub and the village: "LinkQuest".
bool IsQuest(BuildingTileType type);
/// A producer of soldiers: "Man".
bool IsBarracks(BuildingTileType type);
/// The producer of a class of soldiers; `None` for one that nobody trains.
BuildingTileType BarracksOf(UnitType type);
/// What a field is fought over: a castle, fortress, camp or post.
bool IsStronghold(BuildingTileType type);
/// What a site pays; `None` for any other type.
ResourceType StockOf(BuildingTileType type);

}  // namespace BuildingKind
}  // namespace hexfief
