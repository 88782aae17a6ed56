#pragma once

#include <climits>

#include "engine/core/OrderedMap.h"
#include "game/framework/Singleton.h"
#include "game/map/TileProperty.h"

namespace hexfief {

class MapObject;

/// Stands for "no cell".
inline constexpr Vec3i kNoCell{INT_MAX};

/// The registry of the stage map that stands: its tiles by cell, its buildings, and their save. It binds the tiles in
/// its first frame, restores the saved buildings, and then announces `AllTilesLoaded`.
class TilemapManager final : public MonoSingleton<TilemapManager> {
public:
    using Tiles = OrderedMap<Vec3i, Ref<TileObject>>;
    using TileList = std::vector<Ref<TileObject>>;

    static void Describe(Schema<TilemapManager>& schema);

    Ref<GameObject> TerrainMap() const { return terrainMap; }
    Ref<GameObject> BuildingMap() const { return buildingMap; }
    Ref<GameObject> BattleMap() const { return battleMap; }
    Ref<GameObject> StartPosMap() const { return startPosMap; }
    /// Whether `AllTilesLoaded` has been announced.
    bool IsLoaded() const { return isLoaded; }

    // Cells.

    Vec3i WorldToCell(Vec3 worldPos) const { return grid->WorldToCell(worldPos); }
    /// The cell's centre at the height of the grid, whatever the ground there.
    Vec3 CellToWorld(Vec3i cellPos) const { return grid->CellToWorld(cellPos); }
    /// The cell's centre on top of its ground.
    Vec3 CellToGround(Vec3i cellPos) const;
    void SnapToCell(GameObject& target) const;

    /// The building there, or else the ground. With neither it announces `MAP_OnNoTileClick`.
    Ref<TileObject> GetTileInOrder(Vec3i cellPos) const;
    Ref<TileObject> GetTileInOrder(Vec3 worldPos) const { return GetTileInOrder(WorldToCell(worldPos)); }
    Ref<TileObject> GetTerrainTile(Vec3i cellPos) const { return ValueOr(terrainTiles, cellPos); }
    TileList GetTilesWithFieldIdx(int idx) const;
    Ref<MapObject> GetMapObjectAtPos(Vec3i cellPos) const;
    /// (0, 0, 0) on a map without a starting point.
    Vec3i GetStartPointPos() const;
    bool IsWithinDomain(Ref<TileObject> tile) const;

    // Buildings, in the order they were registered.

    TileList GetBuildingsOfFaction(FactionType factionType) const;
    TileList GetAllBuildingOfType(BuildingTileType type, FactionType factionType) const;
    Ref<TileObject> GetRandomBuildingOfType(BuildingTileType type, FactionType factionType) const;
    Ref<TileObject> GetMainCastle(FactionType factionType, int fieldIndex) const;
    /// The first castle of any side, which a stage makes the player's.
    Ref<TileObject> GetMainCastle() const;
    int GetMonsterArrangedTileCount() const;
    /// Free grass or sand near the main castle, or `kNoCell`.
    Vec3i GetRandomEmptyCellPos() const;
    /// The states of the ground from 5 cells before the tile to 4 after it, on both axes.
    std::vector<Ref<TileProperty>> GetDomainTilesAround(Ref<TileProperty> tileProperty) const;

    // Changes. A build or a removal announces `DomainChanged`; without a row nothing is built or called back.

    void BuildTileOfType(BuildingTileType type, Vec3i cellPos, FactionType factionType,
                         const std::function<void(Ref<TileProperty>)>& callback = {});
    void BuildTile(const std::string& buildingId, Vec3i cellPos, FactionType factionType, const Action& callback = {});
    void RemoveTile(Vec3i cellPos);
    /// An earlier building at its cell keeps the registration.
    void AddBuildTile(Ref<TileObject> tile);
    void ArrangeMonsterToRandomTile(const std::string& monsterId);
    void ArrangeMonsterToTile(const std::string& monsterId, Vec3i cellPos);
    void ApplyColor_AllBuilding_InFieldIdx(int fieldIdx, FactionType factionType);
    /// Shows the cover for the field after that one, or the last cover, and hides the others.
    void SetFogOfWars(int clearIdx);
    /// Also highlights the tile. Without a tile at the cell, the callback never comes.
    void MoveCameraToTile(Vec3i cellPos, Action callback = {});
    /// Gives each cell its stamina cost x 1000 as a path penalty, which counts from the next scan.
    void AddPenaltyToTilemap();
    /// Scans the path graph in the next frame, once for any number of requests.
    void RequestRescan();

    // The save.

    /// Does nothing until the saved buildings have been restored.
    void SaveBuildTiles();
    void LoadBuildTiles();
    /// Reads "(-1, 4, 0)"; nothing for any other form.
    static std::optional<Vec3i> StrToVector3Int(std::string_view text);

    // For editing a map.

    /// Lifts buildings and outposts to the ground under them.
    void UpdateNoneCoreTileElevation();
    static void ApplyAllTileElevation();
    void SetOffTileEventExceptBuildingTilemap();

    Ref<HexGrid> grid;
    /// The height of one elevation step.
    float elevationUnit = 0.1f;
    /// By field index: where the player's squads gather, and the enemy's main outpost.
    std::vector<Vec3i> attack_cellPos, enemy_main_cellPos;
    Tiles terrainTiles, buildingTiles, battleTiles, startPosTiles;
    std::unordered_map<Vec3i, int> terrainElevationDic;
    /// The parent of the map objects.
    Ref<GameObject> trsMapObjects;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnQuit() override;

    void BindTiles(Ref<GameObject> layer, TileObjectType type, Tiles& tiles);
    void BindElevations();
    TileList FindBuildings(const std::function<bool(const TileProperty&)>& test) const;
    /// An instance of the row's template at the cell, not yet registered; nothing when it cannot be made.
    Ref<TileProperty> PlaceBuilding(const BuildingDataRow* row, Vec3i cellPos);
    Ref<TileProperty> Build(const BuildingDataRow* row, Vec3i cellPos, FactionType factionType, bool constructing);
    void Demolish(const TileObject& building);
    /// Nothing when the record names no building that can be placed.
    Ref<TileObject> RestoreBuilding(Vec3i cellPos, const Json& saved);
    /// The saved buildings of this stage; none at a first start.
    Json ReadSave() const;
    Sequence LoadProcess();
    Sequence Rescan();

    Ref<GameObject> terrainMap, buildingMap, battleMap, startPosMap;
    std::vector<Ref<GameObject>> fogOfWars;
    SequenceHandle rescan;
    bool isLoaded = false;
};

}  // namespace hexfief
