/*
 * Gives tests a hand-drawn stage of seven by four cells, loaded the way the game loads one.
 * PlaceMap turns the drawing into content, asks the loader for the stage and steps until both
 * loader and map are done. Restart takes the same path after bringing back the app, the database,
 * the managers and the player, so what a test finds afterwards has come through the save.
 */
#pragma once

#include "bake/stages/StagePlan.h"
#include "game/map/TilemapManager.h"
#include "game/map/TilemapSaveAndLoader.h"
#include "game/tables/TD.h"
#include "support/PlayerTest.h"

namespace hexfief {

/// A small stage with its registry and buildings, but no lord, camera or panels.
class TileTest : public PlayerTest {
protected:
    // The cells follow the drawing in PlaceMap, whose land rows run from y = 3 down to 0: gC,
    // second in the second row, is (1, 2, 0).
    static constexpr Vec3i kCastle{1, 2, 0}, kSlot{2, 2, 0}, kLateSlot{0, 2, 0}, kMine{0, 1, 0}, kSite{1, 1, 0},
        kPub{2, 1, 0}, kCamp{4, 2, 0}, kFarCamp{6, 2, 0};

    TileTest() { PlaceMap(); }

    void PlaceMap(const std::string& stageId = "Stage1") {
        const StageSources sources(SourceFolder() / "content", Reader());
        const auto drawn = ParseYaml("stage: " + stageId + R"(
marks:
  C: {building: castle_1, faction: Player}
  M: {building: gold_mine_1}
  S: {building: gold_site_1}
  P: {building: pub_1}
  A: {building: camp_1}
land: |2
    g   f   s   g   g   g   g
  g4  gC  g1  g   gA  g   gA
    gM  gS  gP  g   g   g   g
  f   f   p   g   g   g   g
fields: |2
   h h h 0 0 1 2
  h h h 0 0 1 2
   h h h 0 0 1 2
  h h h 0 0 1 2
)",
                                     "stage");
        AddContent(StagePlan::Read(drawn.at(0), sources, Reader()).ToDocument().dump());
        // Placing a map again reuses the loader, which then replaces the map it has.
        if (!TilemapSaveAndLoader::Exists()) GameObject::Create("Loader")->Add<TilemapSaveAndLoader>();
        TilemapSaveAndLoader::Inst()->RemoveMapAndLoadTilemap_PlayMode_Async(stageId);
        ASSERT_TRUE(StepUntil([] { return TilemapSaveAndLoader::Inst()->TilemapLoaded() && Map().IsLoaded(); }));
    }

    /// Quits, or is killed, and comes back to the map.
    void Restart(bool isKilled = false) {
        if (isKilled) KillApp();
        RestartApp();
        // The order matters: the player needs the tables, and the map needs the player and the
        // managers.
        LocalDb::Init();
        for (const char* manager : {"Manager/EventManager", "Manager/UIManager"}) Instantiate(LoadTemplate(manager));
        LoadPlayer();
        PlaceMap();
    }

    static TilemapManager& Map() { return *TilemapManager::Inst(); }
    static Ref<TileProperty> At(Vec3i cell) { return Map().GetTileInOrder(cell)->Property(); }
    static bool Shows(Vec3i cell, std::string_view part) {
        return At(cell)->Object().FindDeep(part)->ActiveInHierarchy();
    }

    /// As the empty slot's popup does.
    static Ref<TileProperty> Construct(BuildingTileType type) {
        Map().BuildTileOfType(type, kSlot, FactionType::Player, [](Ref<TileProperty> tile) {
            EventManager::RequestEvent(GameEvent::MAP_ConstructStart, {tile, "hero_1"});
        });
        return At(kSlot);
    }
};

}  // namespace hexfief
