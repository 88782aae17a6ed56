/*
 * Touches the map with a simulated finger and checks who answers: the tile, a button over it, the
 * bubble above a building or a squad in a field. A cell or an object is turned into a screen
 * point, the driver presses and lifts there, and the events raised meanwhile or the state left
 * behind are compared. The last test replaces the whole stage and checks that the lord starts
 * afresh.
 */
#include "drive/MapDriving.h"
#include "drive/Script.h"
#include "engine/render/Camera.h"
#include "engine/ui/Label.h"
#include "game/map/MapCameraManager.h"
#include "game/map/TileClickHandler.h"
#include "game/map/TileUI.h"
#include "game/map/TilemapSaveAndLoader.h"
#include "game/map/TouchTarget.h"
#include "game/player/GamePlayManager.h"
#include "support/MapTest.h"
#include "support/PlayerTest.h"

namespace hexfief {
namespace {

using testing::Contains;
using testing::Not;

// A field piece whose side can be switched in the middle of a test.
struct TestPiece final : FieldPiece {
    FactionType Faction() const override { return faction; }
    FactionType faction = FactionType::Player;
};

struct TileTaps : MapTest {
    static Ref<TileObject> Castle() { return Map().GetMainCastle(); }
    // The log opens just before the press and is read after the lift, so it holds the events of
    // this one tap. The slip is applied while the finger is still down.
    std::vector<GameEvent> EventsOfTap(Vec2 point, Vec2 slip = Vec2(0)) {
        EventLog log;
        driver.Press(point);
        driver.MoveTo(point + slip);
        driver.Lift();
        return log.Take();
    }
};

TEST_F(TileTaps, ATapSelectsATileAndItsButtonOpensIt) {
    const Vec2 point = PointOfCell(driver, Castle()->cellPos);
    // A finger may slip by 10 and still tap; at 11 the press counts as a drag and no click-up
    // follows.
    EXPECT_THAT(EventsOfTap(point, {0, 11}), Not(Contains(GameEvent::MAP_OnTileClickUp)));
    EXPECT_THAT(EventsOfTap(point, {0, 10}), Contains(GameEvent::MAP_OnTileClickUp));

    // A fresh log leaves out the events of the taps above, so a tile click in it could come only
    // from the press on the button.
    EventLog log;
    driver.TapUi("Info/Details");
    EXPECT_TRUE(UIManager::IsOpened("PopupCastleInfo"));
    EXPECT_THAT(log.Take(), Not(Contains(GameEvent::MAP_OnTileClick)));

    EventManager::RequestEvent(GameEvent::MAP_OnNoTileClick);
    EXPECT_FALSE(Castle()->Object().Find("Indicator_TileSelected01")->ActiveSelf());
}

TEST_F(TileTaps, APressThatBringsUpAButtonUnderTheFingerStillDragsTheMap) {
    // As a tile's button may come up under the finger that has just selected the tile.
    struct CoverOnPress final : Referable {
        explicit CoverOnPress(Ref<GameObject> cover) : cover(cover) {
            EventManager::AddEventListener(this, &CoverOnPress::Hear);
        }
        void Hear(GameEvent gameEvent, const Values&) {
            // The tile click is raised at the press, so the cover appears while the finger is
            // still down and the drag has yet to move.
            if (gameEvent == GameEvent::MAP_OnTileClick) cover->SetActive(true);
        }
        Ref<GameObject> cover;
    };
    const Vec2 point = PointOfCell(driver, Castle()->cellPos);
    // The cover spans the screen but starts inactive, so the first press reaches the tile. Its
    // image is fully transparent and takes presses all the same, as the second drag shows.
    const CoverOnPress cover(Spawn(R"(
      name: Cover
      active: false
      components: {Canvas: }
      children: [{name: All, rect: {stretch: all}, components: {Image: {color: "#00000000"}}}])"));

    const auto view = MapCameraManager::Inst()->vCam_world;
    const Vec3 before = view->Object().Position();
    driver.Drag(point, point + Vec2(0, 200));
    EXPECT_TRUE(cover.cover->ActiveSelf());
    const Vec3 dragged = view->Object().Position();
    EXPECT_GT(glm::distance(dragged, before), 1);

    driver.Drag(point, point + Vec2(0, 200));
    EXPECT_EQ(view->Object().Position(), dragged) << "a press on a shown button is the button's";
}

TEST_F(TileTaps, ATapOnTheBadgeCollectsAndSelectsNothing) {
    PointOfCell(driver, Castle()->cellPos);
    const BuildingDataRow* row = Castle()->Property()->TileBuildingData();
    // One second more than a production cycle, so that a batch is waiting. The gold is read only
    // after this, which leaves the batch as the whole difference.
    Wait(row->mfgTime + 1);
    const int gold = Info().Gold();
    const Vec2 bubble(Camera::Main()->WorldToScreenPoint(Castle()->Object().FindDeep("Indicator")->Position()));
    const auto events = EventsOfTap(bubble);
    EXPECT_THAT(events, Not(Contains(GameEvent::MAP_OnTileClick)));
    EXPECT_THAT(events, Contains(GameEvent::MAP_OnTileClickUp)) << "the lord still hears the tap";
    EXPECT_EQ(Info().Gold(), gold + row->resource1Value);
}

TEST_F(TileTaps, ABubbleTakesThePressesOnWhatItShowsAndNoMore) {
    PointOfCell(driver, Castle()->cellPos, true);
    Wait(Castle()->Property()->TileBuildingData()->mfgTime + 1);
    const auto bubble = Castle()->Object().FindDeep("Indicator");
    ASSERT_TRUE(bubble->ActiveInHierarchy());
    // Points of the bubble's sprite, in its own units: the round bubble is 1.34 across and stands 0.125 above the
    // sprite's middle, over its tail. The corners of the sprite show the tile behind.
    const struct {
        Vec2 point;
        bool isBubble;
    } points[] = {
        {{0, 0.125f}, true},     {{0.6f, 0.125f}, true},   {{-0.6f, 0.125f}, true}, {{0, 0.75f}, true},
        {{0, -0.5f}, true},      {{0.7f, 0.8f}, false},    {{-0.7f, 0.8f}, false},  {{0.7f, -0.6f}, false},
        {{-0.7f, -0.6f}, false}, {{0.85f, 0.125f}, false}, {{0, 0.92f}, false},
    };
    // The bubble's radius is 0.67 around (0, 0.125). So (0.6, 0.125) lies inside, (0.85, 0.125)
    // lies 0.18 beyond the edge, and (0, 0.92) is 0.795 above the centre and outside too.
    for (const auto& [point, isBubble] : points) {
        const Vec2 screen(Camera::Main()->WorldToScreenPoint(bubble->TransformPoint(Vec3(point, 0))));
        const auto hit = TileClickHandler::Pick(screen);
        // Points beside the bubble must hit something as well: the tile behind it.
        ASSERT_TRUE(hit) << point.x << ", " << point.y;
        // A hit belongs to the bubble if its collider sits under a TileUI; without one it is the
        // tile's own collider.
        EXPECT_EQ(bool(hit->collider->Object().GetInParent<TileUI>()), isBubble) << point.x << ", " << point.y;
    }
}

TEST_F(TileTaps, WhatAHeroCollectsFloatsOverTheBuilding) {
    const auto castle = Castle()->Property();
    Wait(castle->TileBuildingData()->mfgTime + 1);
    // Placing the hero collects the waiting batch without a tap.
    castle->ArrangeHero("hero_1");
    Wait(0.5f);
    std::vector<float> heights;
    for (const auto& text : castle->Object().GetAllInChildren<Label>()) {
        if (text->Text().starts_with("+")) heights.push_back(text->Object().Position().y);
    }
    ASSERT_EQ(heights.size(), 2u) << "gold and wood";
    // The second text must stand above the first, or the two would cover each other.
    EXPECT_GT(heights[1], heights[0]);
}

TEST_F(TileTaps, AScriptTapsACellByItsColumnAndRow) {
    const Vec3i cell = Castle()->cellPos;
    std::istringstream script(Format("tap-cell {0} {1}\ntap-ui Info/Details", cell.x, cell.y));
    std::ostringstream report;
    RunScript(driver, script, report);
    EXPECT_TRUE(UIManager::IsOpened("PopupCastleInfo"));
}

TEST_F(TileTaps, OutsideTheAttackedFieldOnlyThePlayersSquadAnswers) {
    const Vec2 point = PointOfCell(driver, Castle()->cellPos);
    // The squad stands on the castle, so one screen point reaches both colliders.
    const auto squad = Spawn("{name: Squad, components: {Collider: {radius: 1.2}, TouchTarget: {mainObject: .}}}");
    squad->SetPosition(Castle()->Object().Position());
    const auto piece = squad->Add<TestPiece>();
    const auto clicks = [&] {
        auto events = EventsOfTap(point);
        // Other events of the tap are dropped, so that the lists below can be compared whole. The
        // namespace is spelled out because the bare name means the gmock matcher here.
        std::erase_if(events, [](GameEvent event) { return !hexfief::Contains(EnumName(event), "Click"); });
        return events;
    };
    EXPECT_THAT(clicks(), Not(Contains(GameEvent::MAP_OnTileClick)));

    GamePlayManager::Inst()->sceneState = SceneStateType::Field;
    EXPECT_EQ(clicks(), std::vector{GameEvent::FIELD_OnClick_PlayerSquad});
    piece->faction = FactionType::Enemy;
    EXPECT_TRUE(clicks().empty());
    // This makes the castle's field the one right after the last cleared, and only then does an
    // enemy squad standing there answer.
    Info().SetClearFieldIdx(Castle()->fieldIdx - 1);
    EXPECT_EQ(clicks(), std::vector{GameEvent::FIELD_OnClick_EnemySquad});
}

using StageSwap = MapTest;

TEST_F(StageSwap, AfterALastFieldTheWholeMapComesUpAnew) {
    // The reference turns false once the old lord is destroyed, which tells the test that the old
    // map is really gone before it waits for the new one.
    const Ref<Player> before = Avatar();
    // The lord is led away from the start, so finding one there at the end points to a new lord.
    WalkTo(Map().GetMainCastle()->cellPos);
    TilemapSaveAndLoader::Inst()->RemoveMapAndLoadTilemap_PlayMode_NoneAsync("Stage1");
    ASSERT_TRUE(StepUntil([&] { return !before; }));
    UntilMapReady();
    EXPECT_TRUE(UIManager::IsOpened("PanelMapPlay"));
    EXPECT_EQ(Map().WorldToCell(Avatar().Object().Position()), Map().GetStartPointPos());
}

}  // namespace
}  // namespace hexfief
