#include "game/map/TileRecord.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/core/Math.h"
#include "game/framework/NDebug.h"

namespace hexfief {
namespace {

constexpr const char* kBatchName = "producingResources";
/// More than any building makes in one cycle.
constexpr int kLargestBatch = 100'000;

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

/// An enumeration's number must name one of its values; any other field takes what its type can hold.
template <class T>
bool IsKnown(const T& value) {
    if constexpr (NamedEnum<T>) {
        const auto values = EnumValues<T>();
        return std::ranges::find(values, value) != values.end();
    } else {
        return true;
    }
}

void LogUnreadable(std::string_view name, const Json& stored) {
    NDebug::LogErrorFormat("[TileRecord] A building's {0} cannot be read from {1}: it keeps its default", name,
                           stored.dump(-1, ' ', false, Json::error_handler_t::replace));
}

}  // namespace

void to_json(Json& json, const TileRecord& record) {
    VisitFields(record, [&](const char* name, const auto& field) { json[name] = field; });
    Json& batch = json[kBatchName] = Json::object();
    for (const auto& [type, amount] : record.producingResources) batch[ToText(int(type))] = amount;
}

void from_json(const Json& json, TileRecord& record) {
    VisitFields(record, [&](const char* name, auto& field) {
        const auto stored = json.is_object() ? json.find(name) : json.end();
        if (stored == json.end()) return;
        try {
            auto read = stored->template get<std::remove_reference_t<decltype(field)>>();
            if (!IsKnown(read)) return LogUnreadable(name, *stored);
            field = std::move(read);
        } catch (const Json::exception&) {
            LogUnreadable(name, *stored);
        }
    });
    record.producingResources.clear();
    const auto batch = json.is_object() ? json.find(kBatchName) : json.end();
    if (batch == json.end()) return;
    if (!batch->is_object()) return LogUnreadable(kBatchName, *batch);
    for (const auto& [type, amount] : batch->items()) {
        const auto resource = ResourceType(ParseInt(type).value_or(0));
        if (ResourceType::Sentiment <= resource && resource <= ResourceType::Iron && amount.is_number()) {
            record.producingResources[resource] = Clamp(ToInt(amount.get<double>()), 0, kLargestBatch);
        }
    }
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
