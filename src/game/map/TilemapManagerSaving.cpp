/*
 * Keeps the stage's buildings across runs. Saving turns the registered buildings into a JSON
 * object of records keyed by cell text and stores the stage name beside it; loading accepts the
 * records only under the same name. The load runs as a sequence: it restores the records one by
 * one, removes the map's own buildings that the save doesn't mention, then raises `isLoaded` and
 * announces the event. Until that flag is up, saving does nothing.
 */
#include <unordered_set>

#include "game/framework/EventManager.h"
#include "game/framework/NDebug.h"
#include "game/framework/ORVAExtension.h"
#include "game/map/MapObject.h"
#include "game/map/TilemapManager.h"
#include "game/tables/TD.h"

namespace hexfief {
namespace {

constexpr const char* kTilesKey = "BuildTiles";
/// The stage that the saved buildings stand on, which is the name of its map's root.
constexpr const char* kStageKey = "BuildTilesStage";

}  // namespace

std::optional<Vec3i> TilemapManager::StrToVector3Int(std::string_view text) {
    // The first and last characters are dropped unread, so "(-1, 4, 0)" leaves "-1, 4, 0" and
    // three pieces. Below two characters the length `size() - 2` would wrap around.
    if (text.size() < 2) return std::nullopt;
    const auto pieces = Split(text.substr(1, text.size() - 2), ',');
    if (pieces.size() != 3) return std::nullopt;
    const auto x = ParseInt(pieces[0]), y = ParseInt(pieces[1]), z = ParseInt(pieces[2]);
    return x && y && z ? std::optional(Vec3i(*x, *y, *z)) : std::nullopt;
}

void TilemapManager::OnQuit() {
    MonoSingleton::OnQuit();
    SaveBuildTiles();
}

void TilemapManager::SaveBuildTiles() {
    // Until the restore ends, `buildingTiles` can still hold the map's own buildings, and writing
    // those would overwrite the player's.
    if (!isLoaded) return;
    Json records = Json::object();
    for (const auto& [cell, tile] : buildingTiles) records[ToText(cell)] = tile->Property()->Record();
    ORVAExtension::Save(kTilesKey, std::move(records));
    ORVAExtension::Save(kStageKey, Object().Name());
}

Json TilemapManager::ReadSave() const {
    if (ORVAExtension::Load<Json>(kStageKey, {}) != Object().Name()) return Json::object();
    const Json saved = ORVAExtension::Load<Json>(kTilesKey, Json::object());
    if (saved.is_object()) return saved;
    NDebug::LogError("[TilemapManager] The saved buildings cannot be read");
    // The stage's own buildings stand in their place, and the next write would lose the player's for good.
    ORVAExtension::KeepSaveAside("its buildings cannot be read");
    return Json::object();
}

void TilemapManager::LoadBuildTiles() {
    isLoaded = false;
    Run(LoadProcess(), WhenHidden::Continue);
}

Sequence TilemapManager::LoadProcess() {
    const Json saved = ReadSave();
    std::unordered_set<Vec3i> savedCells;
    for (const auto& [key, record] : saved.items()) {
        const auto cell = StrToVector3Int(key);
        // The cell counts as saved even if its record then fails, so the clean-up below spares a
        // map building standing there.
        if (cell) savedCells.insert(*cell);
        const auto tile = cell ? RestoreBuilding(*cell, record) : nullptr;
        if (!tile) {
            NDebug::LogErrorFormat("[TilemapManager] The building saved at {0} cannot be restored", key);
            ORVAExtension::KeepSaveAside("a building of it cannot be restored");
        } else if (const auto mapObject = tile->Get<MapObject>()) {
            // A map object that is gone or switched off might never finish its setup, so the wait
            // ends for it too instead of holding up the load.
            co_await Until([&] { return !mapObject || !mapObject->IsActiveAndEnabled() || mapObject->IsInit(); });
        }
    }
    // Without a single readable cell, as at a first start, the map keeps its own buildings.
    if (!savedCells.empty()) {
        // The loop walks a copy, because removals change `buildingTiles`.
        for (const auto& [cell, tile] : Tiles(buildingTiles)) {
            if (!savedCells.contains(cell)) RemoveTile(cell);
        }
    }
    // The flag goes up before the event, so listeners already find `IsLoaded()` true and can save.
    isLoaded = true;
    EventManager::RequestEvent(GameEvent::AllTilesLoaded);
}

Ref<TileObject> TilemapManager::RestoreBuilding(Vec3i cellPos, const Json& saved) {
    const std::optional<TileRecord> record = TileRecord::FromJson(saved, ToText(cellPos));
    const BuildingDataRow* row = record ? TD::Building(record->buildingType, record->level) : nullptr;
    if (!row) return {};

    // One of the map's own buildings gives way when it has outgrown its model, or another stands in its place.
    Ref<TileObject> tile = ValueOr(buildingTiles, cellPos);
    const BuildingDataRow* standing = tile ? tile->Property()->TileBuildingData() : nullptr;
    // Only a different prefab forces a replacement; another level with the same prefab keeps the
    // object and just takes the record's data.
    if (!standing || standing->prefab != row->prefab) {
        // The new building is made before the old one goes, so a failure here leaves the old one
        // standing.
        const auto placed = PlaceBuilding(row, cellPos);
        if (!placed) return {};
        if (tile) Demolish(*tile);
        // The entry is overwritten directly because `AddBuildTile` lets an earlier building keep
        // its cell.
        tile = buildingTiles[cellPos] = placed->Tile();
    }
    tile->Property()->LoadData(*record);
    tile->Property()->Init();
    AddBuildTile(tile);
    return tile;
}

}  // namespace hexfief
