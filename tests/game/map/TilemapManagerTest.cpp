/*
 * Checks how the tilemap manager keeps buildings over their ground tiles, prices steps for the
 * path graph, covers later fields, and saves and restores what stands on the map. The restore
 * tests change a building or the saved JSON, place the map again or restart, and read back the
 * cells. Saves and graph updates take a frame or two to land, which is why steps stand between a
 * change and its check. The last tests cover the tools for editing and for loading ahead.
 */
#include "game/framework/EventManager.h"
#include "game/framework/ORVAExtension.h"
#include "game/map/TileEvent.h"
#include "game/map/TileTest.h"
#include "game/map/extras/MapEditing.h"

namespace hexfief {
namespace {

using enum BuildingTileType;
using TilePropertyType::Constructing;
using Tilemap = TileTest;

TEST_F(Tilemap, ABuildingCoversItsSlotAndItsPathTagUntilItIsRemoved) {
    const auto slot = At(kSlot);
    EXPECT_EQ(slot->Object().Name(), "grass_(2, 2, 0)");
    EXPECT_TRUE(Shows(kSlot, "Plot"));
    EXPECT_FALSE(Shows(kLateSlot, "Plot")) << "the castle opens three slots";
    const auto graph = Map().grid->Get<GridGraph>();
    // A path from a point to itself begins at the node under it, so its first tag is the one of
    // the cell. The two steps let the graph take in the change.
    const auto tagIs = [&](const char* tag) {
        Step(2);
        const Vec3 point = Map().CellToWorld(kSlot);
        return graph->FindPath(point, point).nodes.at(0).tag == graph->TagIndex(tag);
    };

    Map().BuildTile("farm_1", kSlot, FactionType::Player);
    // Registers the same building a second time, which must change nothing below.
    Map().AddBuildTile(At(kSlot)->Tile());
    EXPECT_EQ(At(kSlot)->BuildingType(), MfgResourceGold);
    EXPECT_EQ(At(kSlot)->Object().Position(), slot->Object().Position());
    EXPECT_FALSE(slot->IsBuildable());
    EXPECT_TRUE(tagIs("building"));

    Map().RemoveTile(kSlot);
    // The very same ground property comes back: it was covered, not replaced.
    EXPECT_EQ(At(kSlot), slot);
    EXPECT_TRUE(Shows(kSlot, "Plot"));
    EXPECT_TRUE(tagIs("grass"));
}

TEST_F(Tilemap, StepsCostWhatTheirGroundCosts) {
    SetConfig("stamina_forest", "2.5");
    Map().AddPenaltyToTilemap();
    // Penalties are whole numbers of thousandths, so 2.5 becomes 2500 and fractions of a stamina
    // point are kept.
    EXPECT_EQ(Map().GetTerrainTile({0, 0, 0})->gus->penaltyDelta, 2500);
    EXPECT_EQ(Map().GetTerrainTile({2, 0, 0})->gus->penaltyDelta, 0) << "a road has no cost of its own";
}

TEST_F(Tilemap, OneCoverShowsForTheNextField) {
    // The cover shown is the one after the last cleared field, and the last cover once there is no
    // later one: -1 gives 0, 1 gives 2, and 7 still gives 2.
    for (const auto [cleared, shown] : {std::pair(-1, 0), {0, 1}, {1, 2}, {7, 2}}) {
        Map().SetFogOfWars(cleared);
        for (const auto& cover : Map().Object().FindDeep("Covers")->Children()) {
            EXPECT_EQ(cover->ActiveSelf(), cover->SiblingIndex() == shown) << cleared;
        }
    }
}

TEST_F(Tilemap, QuestSitesFillTheFreeGrassAndSandNearTheCastle) {
    int count = 0;
    // Building on each cell found keeps it from being offered again, so the loop ends when none is
    // left. The limit of 99 stops it if that never happens.
    for (Vec3i cell; (cell = Map().GetRandomEmptyCellPos()) != kNoCell && count < 99; ++count) {
        EXPECT_LT(cell.x, kCastle.x + 5);
        Map().BuildTileOfType(NeutResourceWood, cell, FactionType::Neutral);
    }
    // Columns 0 to 5 have 24 cells; 3 forests, 1 road, 5 buildings and the 2 castle slots leave
    // 13.
    EXPECT_EQ(count, 13);
    EXPECT_EQ(At(kSlot)->BuildingType(), BuildingTileType::None);
}

TEST_F(Tilemap, BuildingsComeBackAsTheyWereLeftEvenFromAHiddenMap) {
    Construct(MfgResourceWood);
    Map().RemoveTile(kSite);
    At(kCastle)->SetData(MainCastle, 3, FactionType::Player);
    // The upgrade starts with 10 s already run, and the restart must keep them.
    At(kCastle)->OnStartUpgrade(10);
    At(kMine)->ArrangeHero("hero_2");
    At(kPub)->ArrangeMonster("wolf_pack");
    Map().Object().SetActive(false);
    Restart();

    EXPECT_EQ(At(kSlot)->BuildingType(), MfgResourceWood);
    // The building comes back without its construction or hero_1, though Construct had only just
    // put him to work there.
    EXPECT_FALSE(At(kSlot)->HasProperty(Constructing) || At(kSlot)->IsArrangedHero());
    EXPECT_FALSE(Map().buildingTiles.contains(kSite));
    EXPECT_EQ(At(kMine)->ArrangedHeroId(), "hero_2");
    EXPECT_TRUE(Shows(kPub, "Monster"));
    EXPECT_EQ(Map().GetMainCastle(FactionType::Player, -1)->id, "castle_2") << "it has outgrown the map's model";
    // Stops about half a second short of the end, so that level 3 here and 4 a second later pin
    // down the time carried over.
    Wait(TD::Building(MainCastle, 3)->upgradeTime - 10.5f);
    EXPECT_EQ(At(kCastle)->Level(), 3);
    Wait(1);
    EXPECT_EQ(At(kCastle)->Level(), 4);
}

TEST_F(Tilemap, AnotherStageStartsWithItsOwnBuildings) {
    Construct(MfgResourceWood);
    Map().RemoveTile(kSite);
    // The first stage's buildings must be in the save by now, or there would be nothing for the
    // second stage to pick up by mistake.
    Step(2);
    PlaceMap("Stage2");
    // The search includes inactive objects, so an old map that was merely hidden would be counted.
    EXPECT_EQ(Scenes::FindAll<TilemapGroup>(Search::All).size(), 1u);
    EXPECT_FALSE(Map().buildingTiles.contains(kSlot));
    EXPECT_TRUE(Map().buildingTiles.contains(kSite));
}

TEST_F(Tilemap, ADamagedSaveNeverStopsTheLoad) {
    Map().SaveBuildTiles();
    Step(2);
    Json saved = ORVAExtension::LoadJson("BuildTiles");
    // Three kinds of damage in one save: a level far out of range on an empty slot, a null record
    // for the site, and a key that is no cell.
    saved["(2, 2, 0)"] = saved["(1, 2, 0)"];
    saved["(2, 2, 0)"]["level"] = 99;
    saved["(1, 1, 0)"] = nullptr;
    saved["nowhere"] = saved["(1, 2, 0)"];
    for (const Json& damaged : {saved, Json("rubbish")}) {
        ORVAExtension::Save("BuildTiles", damaged);
        PlaceMap();
        EXPECT_TRUE(TakeError("[TilemapManager]"));
        // The castle, mine, site, pub and two camps of the drawing; the building with level 99 is
        // not put up.
        EXPECT_EQ(Map().buildingTiles.size(), 6u);
        EXPECT_TRUE(At(kSite)->Initiated());
        Step(2);
    }
}

TEST_F(Tilemap, ABuildingKeepsWhatCanBeReadOfItsRecord) {
    Construct(MfgResourceWood);
    Step(2);
    Json saved = ORVAExtension::LoadJson("BuildTiles");
    Json& record = saved[ToText(kSlot)];
    record.erase("CurrentQuestId");
    record["arrangedHeroId"] = 7;
    record["faction"] = 7;
    // The keys are resource numbers. 4 is wood and keeps its 40, 5 has an amount that is no
    // number, and 9 does not reach the batch either.
    record["producingResources"] = {{"4", 40}, {"5", "lots"}, {"9", 5}};
    ORVAExtension::Save("BuildTiles", saved);
    PlaceMap();
    EXPECT_TRUE(TakeError(ToText(kSlot) + ".arrangedHeroId cannot be read from 7: it keeps its default"));
    EXPECT_TRUE(TakeError(ToText(kSlot) + ".faction cannot be read from 7: it keeps its default"));
    EXPECT_TRUE(TakeError(ToText(kSlot) + ".producingResources.5 cannot be read from \"lots\": it is dropped"));
    EXPECT_EQ(At(kSlot)->BuildingType(), MfgResourceWood);
    EXPECT_EQ(At(kSlot)->Faction(), FactionType::Player);
    EXPECT_EQ(At(kSlot)->ProducingResources(), (TileProperty::Batch{{ResourceType::Wood, 40}}));
}

TEST_F(Tilemap, AMapThatIsNotYetRestoredIsNotSaved) {
    Construct(MfgResourceWood);
    Step(2);
    Destroy(Map().Object());
    Step();
    // Put up without the loader, so nothing is restored on it. Were it saved during the restart,
    // its bare slot would overwrite the wood building.
    Instantiate(LoadTemplate("Stage1"));
    ASSERT_FALSE(Map().IsLoaded());
    Restart();
    EXPECT_EQ(At(kSlot)->BuildingType(), MfgResourceWood);
}

TEST_F(Tilemap, AMissingMapIsLoggedAndNeverLoaded) {
    TilemapSaveAndLoader::Inst()->RemoveMapAndLoadTilemap_PlayMode_Async("Atlantis");
    Step(5);
    EXPECT_TRUE(TakeError("Check the path: Atlantis"));
    // The old map is taken down although the new one is not found.
    EXPECT_FALSE(TilemapSaveAndLoader::Inst()->TilemapLoaded() || TilemapManager::Exists());
}

TEST_F(Tilemap, EditingToolsLiftBuildingsWithTheirGroundAndExportThem) {
    Map().GetTerrainTile(kCastle)->SetElevationPlus();
    Map().UpdateNoneCoreTileElevation();
    EXPECT_FLOAT_EQ(At(kCastle)->Object().Position().y, 0.2f);
    // Sets the castle back down on the flat cell, so the second tool has to lift it again by
    // itself.
    At(kCastle)->Object().SetPosition(Map().CellToWorld(kCastle));
    TilemapManager::ApplyAllTileElevation();
    EXPECT_FLOAT_EQ(At(kCastle)->Object().Position().y, 0.2f);

    Spawn("{name: Export, components: {MapDataSaveAndLoader: {saveName: map.json, folderPath: '" +
          dataFolder.Path().string() + "'}}}")
        ->Get<MapDataSaveAndLoader>()
        ->Save();
    const Json tiles = Json::parse(*ReadFile(dataFolder.Path() / "map.json"));
    // Only the castle's cell was raised, and its ground and its building are separate entries,
    // hence two.
    EXPECT_EQ(std::ranges::count_if(tiles, [](const Json& tile) { return tile["height"] == 2; }), 2);
}

TEST_F(Tilemap, AnEditorCanDeafenEveryTileButTheBuildings) {
    At(kPub)->Get<TileEvent>()->SetEnabled(false);
    Map().SetOffTileEventExceptBuildingTilemap();
    EXPECT_FALSE(At(kSlot)->Get<TileEvent>()->Enabled());
    EXPECT_TRUE(At(kCastle)->Get<TileEvent>()->Enabled());
    EXPECT_TRUE(Logged("is already off"));
}

TEST_F(Tilemap, TemplatesCanBeLoadedAhead) {
    const auto loader = GameObject::Create("Ahead")->Add<TempAddressableLoader>();
    loader->LoadAndCacheAtDictionary({"Stage1", "", "Atlantis"}, &TempAddressableLoader::tilemapPrefabs);
    Step(2);
    // A name without a template does not keep the others from loading, and neither it nor the
    // empty name leaves an entry.
    EXPECT_THAT(loader->tilemapPrefabs, testing::ElementsAre(testing::Key("Stage1")));
    EXPECT_TRUE(TakeError("Atlantis load failed"));
}

using TileEventTest = AppTest;

TEST_F(TileEventTest, ATileEnabledBeforeTheBusListensOnceTheBusIsThere) {
    // The indicator starts active and no event bus exists yet, so the indicator can go dark only
    // if the tile starts listening later.
    const auto tile = Spawn("{name: Tile, components: {TileEvent: }, children: [{name: Indicator_TileSelected01}]}");
    Step(2);
    Instantiate(LoadTemplate("Manager/EventManager"));
    Step();
    EventManager::RequestEvent(GameEvent::MAP_OnNoTileClick);
    EXPECT_FALSE(tile->Find("Indicator_TileSelected01")->ActiveSelf());
}

}  // namespace
}  // namespace hexfief
