/*
 * Helpers for preparing a map: they align tiles with their elevation, switch off tile events
 * outside the building layer, export tile positions and load templates in advance. The tilemap
 * functions work on the objects in the scene, while the template loader fills whichever of its
 * registries the caller picks.
 */
#include "game/map/extras/MapEditing.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Scenes.h"
#include "game/map/TileEvent.h"
#include "game/map/TilemapManager.h"

namespace hexfief {

HEXFIEF_COMPONENT(MapDataSaveAndLoader);
HEXFIEF_COMPONENT(MapPartMarker);
HEXFIEF_COMPONENT(TilemapCameraHelper);
HEXFIEF_COMPONENT(TileGizmo);
HEXFIEF_COMPONENT(TempAddressableLoader);

void TilemapManager::UpdateNoneCoreTileElevation() {
    BindElevations();
    for (const auto& layer : {buildingMap, battleMap}) {
        for (const auto& tile : layer->GetAllInChildren<TileObject>(Search::All)) {
            // The cell comes from the object's present position, so a building that was moved by
            // hand takes the height of its new ground. Off the terrain it keeps its elevation.
            const auto ground = terrainElevationDic.find(WorldToCell(tile->Object().Position()));
            if (ground != terrainElevationDic.end()) tile->SetElevation(ground->second);
        }
    }
}

void TilemapManager::ApplyAllTileElevation() {
    // Each tile is given the level it already stores, which brings the object back in line with
    // its data.
    for (const auto& tile : Scenes::FindAll<TileObject>(Search::All)) tile->SetElevation(tile->elevationLevel);
}

void TilemapManager::SetOffTileEventExceptBuildingTilemap() {
    for (const auto& listener : grid->Object().GetAllInChildren<TileEvent>(Search::All)) {
        if (!listener->Object().IsWithin(*buildingMap)) {
            // Listeners inside the building layer are never switched on here; one that is already
            // off only gets a warning.
            listener->SetEnabled(false);
        } else if (!listener->Enabled()) {
            Log::Warning("exceptEventObject : " + listener->Object().Name() + " is already off.");
        }
    }
}

void MapDataSaveAndLoader::Describe(Schema<MapDataSaveAndLoader>& schema) {
    schema.Field("folderPath", &MapDataSaveAndLoader::folderPath);
    schema.Field("saveName", &MapDataSaveAndLoader::saveName).Required();
    schema.Field("loadName", &MapDataSaveAndLoader::loadName);
}

void MapDataSaveAndLoader::Save() {
    Json tiles = Json::array();
    for (const auto& tile : Scenes::FindAll<TileObject>()) {
        const Vec3 at = tile->Object().Position();
        // The position is in world space, not a cell, and the whole-number level is exported as a
        // float.
        tiles.push_back({{"x", at.x}, {"y", at.y}, {"z", at.z}, {"height", float(tile->elevationLevel)}});
    }
    WriteFile(FilePath(folderPath) / saveName, tiles.dump());
}

void TempAddressableLoader::LoadAndCacheAtDictionary(const std::vector<std::string>& addressList,
                                                     Registry TempAddressableLoader::* dictionary) {
    for (const std::string& address : addressList) {
        if (address.empty()) continue;
        // The work runs after this loop has ended, so the address is captured by copy, and
        // `WhileAlive` ties the callback to this component's lifetime. Each address has its own
        // callback, so one failure doesn't stop the rest.
        Assets::Defer(WhileAlive(this, [this, address, dictionary] {
            if (const auto loaded = LoadTemplate(address)) {
                (this->*dictionary)[address] = loaded;
            } else {
                // A failed load leaves an earlier template under this address in place.
                Log::Error("TempAddressableLoader.LoadAndCacheAtDictionary : " + address + " load failed to address");
            }
        }));
    }
}

}  // namespace hexfief
