/*
 * Keeps the hex map's tiles by cell and answers questions about them. At start the layers'
 * children are sorted into one map per layer, the ground heights are recorded, and saved buildings
 * are loaded on top. Later buildings pass through Build, which places, sets up and registers them,
 * and leave through RemoveTile. Terrain and buildings are separate tiles that share a cell, so a
 * building takes its field and height from the ground below. Changes to the buildings are
 * announced with DomainChanged, and path costs are written to the terrain tiles.
 */
#include "game/map/TilemapManager.h"

#include "engine/core/Random.h"
#include "game/framework/AddressableResource.h"
#include "game/framework/EventManager.h"
#include "game/framework/NDebug.h"
#include "game/map/Army.h"
#include "game/map/BuildingMaterialColorChanger.h"
#include "game/map/MapCameraManager.h"
#include "game/map/MapObject.h"
#include "game/player/PlayInfo.h"
#include "game/tables/TD.h"

namespace hexfief {
namespace {

/// The Config key of a step's cost, by the first of these words that the ground's name contains.
constexpr std::pair<std::string_view, const char*> kStepCosts[] = {
    {"grass", TD::ID_stamina_grass},           {"bush", TD::ID_stamina_bush},   {"forest", TD::ID_stamina_forest},
    {"darkground", TD::ID_stamina_darkground}, {"reed", TD::ID_stamina_reeds},  {"sand", TD::ID_stamina_sand},
    {"shore", TD::ID_stamina_shore},           {"swamp", TD::ID_stamina_swamp},
};

// The first matching word decides. A name with none of them gives no value, which lets the caller
// keep the cost that is already there.
std::optional<float> StepCostOf(std::string_view groundName) {
    for (const auto& [word, key] : kStepCosts) {
        if (Contains(groundName, word)) return TD::Config_Float(key);
    }
    return std::nullopt;
}

// Null for a building that carries no overrider, so callers test it before use.
Ref<AStarTagOverrider> OverriderOf(const TileObject& tile) { return tile.Object().GetInChildren<AStarTagOverrider>(); }

// What the player's record asks of the map.

bool SaveBuildings() {
    const auto tilemap = TilemapManager::Inst();
    if (tilemap) tilemap->SaveBuildTiles();
    // Tells the caller whether there was a map to save at all.
    return bool(tilemap);
}

bool HoldsHero(const std::string& heroId) {
    const auto tilemap = TilemapManager::Inst();
    if (!tilemap) return false;
    // Looks at player and neutral buildings; a hero id held by an enemy building does not count.
    for (const FactionType faction : {FactionType::Player, FactionType::Neutral}) {
        for (const auto& tile : tilemap->GetBuildingsOfFaction(faction)) {
            if (tile->Property()->ArrangedHeroId() == heroId) return true;
        }
    }
    return false;
}

// Null when there is no map, when the id is not an army's, or when nothing stands on the cell.
std::shared_ptr<IdCounts> ArmyAt(const std::string& troopId, Vec3i cell) {
    const auto map = TilemapManager::Inst();
    const auto army = map && IsArmy(troopId) ? map->GetMapObjectAtPos(cell) : nullptr;
    return army ? army->Monsters() : nullptr;
}

}  // namespace

HEXFIEF_COMPONENT(TilemapManager);

// The first five fields are marked as required; the others can be left out.
void TilemapManager::Describe(Schema<TilemapManager>& schema) {
    schema.Field("grid", &TilemapManager::grid).Required();
    schema.Field("terrainMap", &TilemapManager::terrainMap).Required();
    schema.Field("buildingMap", &TilemapManager::buildingMap).Required();
    schema.Field("battleMap", &TilemapManager::battleMap).Required();
    schema.Field("startPosMap", &TilemapManager::startPosMap).Required();
    schema.Field("elevationUnit", &TilemapManager::elevationUnit);
    schema.Field("fogOfWars", &TilemapManager::fogOfWars);
    schema.Field("attack_cellPos", &TilemapManager::attack_cellPos);
    schema.Field("enemy_main_cellPos", &TilemapManager::enemy_main_cellPos);
}

void TilemapManager::OnCreate() {
    MonoSingleton::OnCreate();
    // Hands plain functions to the player's record, so that it can ask about the map without
    // holding a pointer to it. They look the manager up on each call and answer false or null when
    // there is none.
    Global<PlayInfo::TileMap>() = {SaveBuildings, HoldsHero, ArmyAt};
}

void TilemapManager::OnStart() {
    // Can come back empty, which the lookups of map objects by cell and of the start point allow
    // for.
    trsMapObjects = grid->Object().Find("--MapObjects--");
    BindTiles(terrainMap, TileObjectType::Terrain, terrainTiles);
    BindTiles(buildingMap, TileObjectType::Building, buildingTiles);
    for (const auto& [cell, tile] : buildingTiles) {
        // Buildings that are part of the scene get their path tag here; those added later get it
        // in AddBuildTile.
        if (const auto overrider = OverriderOf(*tile)) overrider->SetTag();
    }
    BindTiles(battleMap, TileObjectType::Building, battleTiles);
    BindTiles(startPosMap, TileObjectType::StartPos, startPosTiles);
    // Heights and terrain tiles must be known before PlaceBuilding runs, as it takes a building's
    // position, field and elevation from them.
    BindElevations();
    LoadBuildTiles();
    if (const auto player = PlayInfo::Inst()) SetFogOfWars(player->ClearFieldIdx());
}

void TilemapManager::BindTiles(Ref<GameObject> layer, TileObjectType type, Tiles& tiles) {
    tiles.clear();
    for (const auto& child : layer->Children()) {
        const auto tile = child->Get<TileObject>();
        if (!tile) Log::Warning("TilemapManager.BindTiles : " + child->Name() + " is not TileObject.");
        // A child without a TileObject is logged and skipped; one of another type is skipped
        // silently.
        if (!tile || tile->objectType != type) continue;
        tile->cellPos = WorldToCell(child->Position());
        // The first tile on a cell is kept and a second one is neither entered nor renamed. The
        // new name starts with the tile's id, and AddPenaltyToTilemap later searches that name for
        // the kind of ground, so the id must contain the word.
        if (tiles.try_emplace(tile->cellPos, tile).second) child->SetName(Format("{0}_{1}", tile->id, tile->cellPos));
    }
}

void TilemapManager::BindElevations() {
    terrainElevationDic.clear();
    for (const auto& tile : terrainMap->GetAllInChildren<TileObject>(Search::All)) {
        // Unlike in BindTiles, the last tile on a cell wins here.
        terrainElevationDic[WorldToCell(tile->Object().Position())] = tile->elevationLevel;
    }
}

Vec3 TilemapManager::CellToGround(Vec3i cellPos) const {
    // Each level lifts the point by one elevationUnit: level 3 with a unit of 0.5 adds 1.5. A cell
    // with no recorded height counts as level 0.
    return CellToWorld(cellPos) + kUp * (elevationUnit * float(ValueOr(terrainElevationDic, cellPos)));
}

void TilemapManager::SnapToCell(GameObject& target) const {
    // Moves the target to the centre of the cell it is over, at ground height.
    target.SetPosition(CellToGround(WorldToCell(target.Position())));
}

// A building hides the ground under it. When the cell holds neither, the event goes out even if
// the call did not come from a click, and the result is null.
Ref<TileObject> TilemapManager::GetTileInOrder(Vec3i cellPos) const {
    const auto tile = ValueOr(buildingTiles, cellPos, GetTerrainTile(cellPos));
    if (!tile) EventManager::RequestEvent(GameEvent::MAP_OnNoTileClick);
    return tile;
}

TilemapManager::TileList TilemapManager::GetTilesWithFieldIdx(int idx) const {
    TileList found;
    for (const auto& [cell, tile] : terrainTiles) {
        if (tile->fieldIdx == idx) found.push_back(tile);
    }
    return found;
}

Ref<MapObject> TilemapManager::GetMapObjectAtPos(Vec3i cellPos) const {
    if (!trsMapObjects) return {};
    // Compares current positions, not a stored cell, so an object that moves is found where it
    // stands now. The price is a walk over the objects for each call.
    for (const auto& mapObject : trsMapObjects->GetAllInChildren<MapObject>()) {
        if (WorldToCell(mapObject->Object().Position()) == cellPos) return mapObject;
    }
    return {};
}

Vec3i TilemapManager::GetStartPointPos() const {
    if (!trsMapObjects) return Vec3i(0);
    for (const auto& mapObject : trsMapObjects->GetAllInChildren<MapObject>(Search::All)) {
        if (mapObject->Data().type == MapObjectType::StartingPoint) return WorldToCell(mapObject->Object().Position());
    }
    // Also a valid cell, so the caller cannot tell a missing starting point from one that lies
    // there.
    return Vec3i(0);
}

bool TilemapManager::IsWithinDomain(Ref<TileObject> tile) const {
    // Fields up to and including the cleared one belong to the domain: with ClearFieldIdx 2, field
    // 2 is in and field 3 is out.
    return PlayInfo::Inst()->ClearFieldIdx() >= tile->fieldIdx;
}

TilemapManager::TileList TilemapManager::FindBuildings(const std::function<bool(const TileProperty&)>& test) const {
    TileList found;
    for (const auto& [cell, tile] : buildingTiles) {
        // Each entry needs a TileProperty, since it is dereferenced here without a test. The
        // searches by faction, by type and for monsters all come through this line.
        if (test(*tile->Property())) found.push_back(tile);
    }
    return found;
}

TilemapManager::TileList TilemapManager::GetBuildingsOfFaction(FactionType factionType) const {
    return FindBuildings([&](const TileProperty& state) { return state.Faction() == factionType; });
}

TilemapManager::TileList TilemapManager::GetAllBuildingOfType(BuildingTileType type, FactionType factionType) const {
    return FindBuildings(
        [&](const TileProperty& state) { return state.BuildingType() == type && state.Faction() == factionType; });
}

Ref<TileObject> TilemapManager::GetRandomBuildingOfType(BuildingTileType type, FactionType factionType) const {
    const TileList found = GetAllBuildingOfType(type, factionType);
    // Null when nothing matches, so Pick is not asked to choose from an empty list.
    return found.empty() ? nullptr : Random::Pick(found);
}

Ref<TileObject> TilemapManager::GetMainCastle(FactionType factionType, int fieldIndex) const {
    for (const auto& castle : GetAllBuildingOfType(BuildingTileType::MainCastle, factionType)) {
        // Compares the field of the building tile, which PlaceBuilding copied from the ground.
        if (castle->fieldIdx == fieldIndex) return castle;
    }
    return {};
}

// Takes the first castle of any faction, in the order of buildingTiles. Use the other overload
// where the owner or the field matters.
Ref<TileObject> TilemapManager::GetMainCastle() const {
    const TileList castles =
        FindBuildings([](const TileProperty& state) { return state.BuildingType() == BuildingTileType::MainCastle; });
    return castles.empty() ? nullptr : castles.front();
}

int TilemapManager::GetMonsterArrangedTileCount() const {
    const auto isInfested = [](const TileProperty& state) {
        // Enemy buildings are left out, because this counts monsters that sit on player or neutral
        // ones.
        return state.Faction() != FactionType::Enemy && !state.ArrangedMonsterId().empty();
    };
    return int(FindBuildings(isInfested).size());
}

Vec3i TilemapManager::GetRandomEmptyCellPos() const {
    const auto castle = GetMainCastle();
    // Without a castle there is no centre to search around. Callers must test for kNoCell, which
    // also comes back when no cell qualifies.
    if (!castle) return kNoCell;
    std::vector<Vec3i> cells;
    for (const auto& ground : GetDomainTilesAround(castle->Property())) {
        const auto tile = ground->Tile();
        const bool isFirm = Contains(tile->id, "grass") || Contains(tile->id, "sand");
        // A level above 0 marks a building slot, which must stay free for the player. Cell zero is
        // excluded as well, and so are cells that already hold a building.
        if (isFirm && tile->cellPos != Vec3i(0) && ground->Level() <= 0 && !buildingTiles.contains(tile->cellPos)) {
            cells.push_back(tile->cellPos);
        }
    }
    return cells.empty() ? kNoCell : Random::Pick(cells);
}

std::vector<Ref<TileProperty>> TilemapManager::GetDomainTilesAround(Ref<TileProperty> tileProperty) const {
    constexpr int kReach = 5;
    const Vec3i centre = tileProperty->Tile()->cellPos;
    std::vector<Ref<TileProperty>> states;
    // The upper bounds are exclusive: around a centre of 0 both loops run from -5 to 4, so at most
    // 100 cells are visited. Cells without ground or without a state are skipped.
    for (int x = centre.x - kReach; x < centre.x + kReach; ++x) {
        for (int y = centre.y - kReach; y < centre.y + kReach; ++y) {
            const auto ground = GetTerrainTile({x, y, 0});
            if (ground && ground->Property()) states.push_back(ground->Property());
        }
    }
    return states;
}

Ref<TileProperty> TilemapManager::PlaceBuilding(const BuildingDataRow* row, Vec3i cellPos) {
    // An unknown building or a prefab that cannot be loaded ends in a null result, with nothing
    // placed.
    const auto state = row ? AddressableResource::LoadAsset<TileProperty>(row->prefab) : nullptr;
    if (!state) return {};
    const auto tile = InstantiateAt(state->Object(), CellToGround(cellPos), buildingMap)->Get<TileObject>();
    tile->cellPos = cellPos;
    // Without ground below, the tile keeps the field and elevation of its prefab.
    if (const auto ground = GetTerrainTile(cellPos)) {
        tile->fieldIdx = ground->fieldIdx;
        tile->elevationLevel = ground->elevationLevel;
    }
    return tile->Property();
}

// Places, fills in and registers a building, and returns null when it could not be placed. It
// raises no DomainChanged itself: its public callers do so after their callback.
Ref<TileProperty> TilemapManager::Build(const BuildingDataRow* row, Vec3i cellPos, FactionType factionType,
                                        bool constructing) {
    const auto state = PlaceBuilding(row, cellPos);
    if (!state) return {};
    state->SetData(row->buildingType, row->level, factionType);
    // Must come before Init, so that Init already finds the building under construction.
    if (constructing) state->AddProperty(TilePropertyType::Constructing);
    state->Init();
    if (factionType == FactionType::Player) state->AddToDomain();
    AddBuildTile(state->Tile());
    return state;
}

void TilemapManager::BuildTileOfType(BuildingTileType type, Vec3i cellPos, FactionType factionType,
                                     const std::function<void(Ref<TileProperty>)>& callback) {
    // Starts from the row of level 1. Neutral types stand finished at once, while the others begin
    // under construction.
    const auto state = Build(TD::Building(type, 1), cellPos, factionType, !BuildingKind::IsNeut(type));
    if (!state) return;
    // Called before the event, so that listeners see the building as the callback left it.
    if (callback) callback(state);
    EventManager::RequestEvent(GameEvent::DomainChanged);
}

void TilemapManager::BuildTile(const std::string& buildingId, Vec3i cellPos, FactionType factionType,
                               const Action& callback) {
    // Here the id fixes type and level together, and the building is finished from the start.
    if (!Build(LocalDb::GetData<BuildingDataRow>(buildingId), cellPos, factionType, false)) return;
    if (callback) callback();
    EventManager::RequestEvent(GameEvent::DomainChanged);
}

void TilemapManager::AddBuildTile(Ref<TileObject> tile) {
    tile->cellPos = WorldToCell(tile->Object().Position());
    // An entry that already exists for the cell stays, so an old building must be removed before
    // its successor is added.
    buildingTiles.try_emplace(tile->cellPos, tile);
    if (const auto overrider = OverriderOf(*tile)) overrider->SetTag();
}

void TilemapManager::Demolish(const TileObject& building) {
    // The tag is given back before the object goes, since the overrider sits on the building and
    // goes with it.
    if (const auto overrider = OverriderOf(building)) overrider->ResetTag();
    Destroy(building.Object());
}

void TilemapManager::RemoveTile(Vec3i cellPos) {
    const auto tile = GetTileInOrder(cellPos);
    // The lookup falls back to the ground when no building is there, and ground must not be
    // destroyed.
    if (!tile || tile->objectType != TileObjectType::Building) return;
    // Erased before the ground is refreshed, because HasBuilding looks in this map and would
    // otherwise still report the cell as taken.
    buildingTiles.erase(cellPos);
    if (const auto ground = GetTerrainTile(cellPos); ground && ground->Property()) ground->Property()->Refresh();
    Demolish(*tile);
    EventManager::RequestEvent(GameEvent::DomainChanged);
}

void TilemapManager::ArrangeMonsterToRandomTile(const std::string& monsterId) {
    TileList candidates = GetBuildingsOfFaction(FactionType::Player);
    std::ranges::copy(GetBuildingsOfFaction(FactionType::Neutral), std::back_inserter(candidates));
    // Leaves out buildings that already hold a monster, strongholds and barracks. What remains are
    // producers, sites, quest buildings and the like; when nothing does, the monster is not
    // placed.
    std::erase_if(candidates, [](const auto& tile) {
        const auto state = tile->Property();
        return !state->ArrangedMonsterId().empty() || BuildingKind::IsStronghold(state->BuildingType()) ||
               BuildingKind::IsBarracks(state->BuildingType());
    });
    if (candidates.empty()) return;
    const auto tile = Random::Pick(candidates);
    tile->Property()->ArrangeMonster(monsterId);
    MoveCameraToTile(tile->cellPos);
}

void TilemapManager::ArrangeMonsterToTile(const std::string& monsterId, Vec3i cellPos) {
    const auto tile = GetTileInOrder(cellPos);
    if (tile && tile->Property()) tile->Property()->ArrangeMonster(monsterId);
}

void TilemapManager::ApplyColor_AllBuilding_InFieldIdx(int fieldIdx, FactionType factionType) {
    for (const auto& [cell, tile] : buildingTiles) {
        const auto ground = GetTerrainTile(cell);
        const auto colours = tile->Get<BuildingMaterialColorChanger>();
        // The field is read from the ground under the building. Buildings without a colour changer
        // are passed over.
        if (ground && ground->fieldIdx == fieldIdx && colours) colours->ChangeColor(factionType);
    }
}

void TilemapManager::SetFogOfWars(int clearIdx) {
    const int count = int(fogOfWars.size());
    // Shows the fog for the field after the last cleared one and hides the rest. With four fogs,
    // ClearFieldIdx 0 shows index 1, and 3 or more stays at index 3. An empty list skips the loop,
    // so the -1 is not used as an index.
    for (int i = 0; i < count; ++i) fogOfWars[i]->SetActive(i == std::min(clearIdx + 1, count - 1));
}

void TilemapManager::MoveCameraToTile(Vec3i cellPos, Action callback) {
    const auto tile = GetTileInOrder(cellPos);
    // With no tile at the cell the callback is dropped, so nothing that must happen should depend
    // on it.
    if (!tile) return;
    MapCameraManager::Inst()->MoveCameraToPosition(tile->Object().Position(), std::move(callback));
    EventManager::RequestEvent(GameEvent::MAP_ShowTileHighlight, {tile});
}

void TilemapManager::AddPenaltyToTilemap() {
    std::unordered_map<Vec3i, float> objectCosts;
    for (const auto& mapObject : trsMapObjects->GetAllInChildren<MapObject>()) {
        // With two objects on one cell, the cost of the first found counts.
        objectCosts.try_emplace(WorldToCell(mapObject->Object().Position()), mapObject->Data().staminaCost);
    }
    for (const auto& [cell, tile] : terrainTiles) {
        const float objectCost = ValueOr(objectCosts, cell);
        // An object's cost replaces that of the ground instead of adding to it; 0 means that the
        // object has no say.
        const auto cost = objectCost > 0 ? objectCost : StepCostOf(tile->Object().Name());
        // Costs are stored in thousandths, so 1.5 becomes 1500 and keeps its fraction as an
        // integer. Ground of an unknown kind keeps its present penalty.
        if (cost && tile->gus) tile->gus->penaltyDelta = ToInt(*cost * 1000);
    }
}

void TilemapManager::RequestRescan() {
    // While a run is pending, further requests add nothing, so several changes in one frame share
    // a single scan.
    if (!rescan) rescan = Run(Rescan(), WhenHidden::Continue);
}

Sequence TilemapManager::Rescan() {
    // The wait lets the remaining changes of this frame take place before the graph is read.
    co_await NextFrame();
    grid->Get<GridGraph>()->Scan();
}

}  // namespace hexfief
