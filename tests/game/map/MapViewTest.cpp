#include "engine/platform/Screen.h"
#include "game/framework/ORVAExtension.h"
#include "game/map/MapCameraManager.h"
#include "game/map/MapLightManager.h"
#include "game/map/MeadowTest.h"
#include "game/map/ORVAFogOfWar.h"
#include "game/map/ORVAFogOfWarUnit.h"
#include "game/player/GameManager.h"

namespace hexfief {
namespace {

class MapViewTest : public MeadowTest {
protected:
    static VirtualCamera& View() { return *MapCameraManager::Inst()->vCam_world; }
    static Vec2 Middle() { return Vec2(Screen::Size()) / 2.0f; }
    static bool IsRevealed(Vec3 position) {
        return ORVAFogOfWar::Inst()->CheckFog(position) == ORVAFogOfWar::kRevealed;
    }
    static bool IsRevealed(int x) { return IsRevealed(Map().CellToWorld(Cell(x))); }
};

TEST_F(MapViewTest, DragsPanFreelyOnTheMapAndWithinTheFieldInFieldPlay) {
    View().lens.fieldOfView = 12.5f;
    const auto dragEast = [&] { driver.Drag(Middle(), Middle() + Vec2(Middle().y, 0)); };
    dragEast();
    EXPECT_NEAR(View().Object().Position().x, -4, 0.01f);

    GamePlayManager::Inst()->sceneState = SceneStateType::Field;
    Announce(GameEvent::MAP_EnterField);
    dragEast();
    EXPECT_NEAR(View().Object().Position().x, -8, 0.01f) << "a field without tiles sets no limit";

    Info().SetClearFieldIdx(-1);
    Announce(GameEvent::MAP_EnterField);
    dragEast();
    EXPECT_NEAR(View().Object().Position().x, 3.75f, 0.01f);
}

TEST_F(MapViewTest, PinchesZoomWithinLimitsAndTheEventBeyondThem) {
    driver.Pinch(3);
    EXPECT_EQ(View().lens.fieldOfView, 8);
    driver.Pinch(0.3f);
    EXPECT_EQ(View().lens.fieldOfView, 19);
    Announce(GameEvent::ZoomCamera, {6.0f});
    Wait(0.4f);
    EXPECT_EQ(View().lens.fieldOfView, 6);
}

TEST_F(MapViewTest, ALaterGlideKeepsTheCallbackOfAnEarlierOne) {
    bool called = false;
    MapCameraManager::Inst()->MoveCameraToPosition({5, 0, 0}, [&] { called = true; });
    Wait(0.5f);
    MapCameraManager::Inst()->MoveCameraToPosition({9, 0, 0});
    Wait(1.1f);
    EXPECT_TRUE(called);
    EXPECT_EQ(View().Object().Position().x, 9);
}

TEST_F(MapViewTest, AMapLoadedAtNightIsDarkWithShortSightUntilDawn) {
    const Color day = Global<RenderSettings>().ambientSkyColor;
    GamePlayManager::Inst()->FlipDayTime();
    Play().CheatNextMap();
    ASSERT_TRUE(StepUntil([] { return !MapPlayManager::Exists() || !Play().IsReady(); }));
    UntilMapReady();
    EXPECT_LT(Global<RenderSettings>().ambientSkyColor.g, day.g);
    EXPECT_TRUE(IsRevealed(1));
    EXPECT_FALSE(IsRevealed(3));

    MapLightManager::Inst()->SetDayLight(DayTimeType::Day, 3, false, Ease::OutCubic);
    Wait(3.1f);
    EXPECT_EQ(Global<RenderSettings>().ambientSkyColor, day);
    MapLightManager::Inst()->SetDayLight(DayTimeType(2), 3, true, Ease::OutCubic);
    EXPECT_TRUE(TakeError("0 ~ 1"));
}

TEST_F(MapViewTest, ExploredGroundStaysRevealedThroughARestartButNotOnAnotherStage) {
    EXPECT_TRUE(IsRevealed(3));
    EXPECT_FALSE(IsRevealed(5));
    EXPECT_FALSE(IsRevealed(Vec3(0, 0, 8.5f))) << "sight is round, even on so narrow a map";
    EXPECT_FALSE(IsRevealed(Vec3(-500, 0, 0)));

    Avatar().PlaceAt(Cell(17));
    Step(2);
    driver.Restart();
    EXPECT_TRUE(IsRevealed(2));
    EXPECT_FALSE(IsRevealed(9));

    Info().SetStage(2);
    driver.Restart();
    EXPECT_FALSE(IsRevealed(2));
}

TEST_F(MapViewTest, ADamagedSavedFogIsAFreshOne) {
    Avatar().PlaceAt(Cell(17));
    Step(102);
    ORVAExtension::Save("FOWData", Json::parse("[[255, 99999999]]"));
    driver.Restart();
    EXPECT_TRUE(TakeError("fog cannot be read"));
    EXPECT_FALSE(IsRevealed(2));
}

TEST_F(MapViewTest, CloudHidesTheGroundUntilAPassingSourceRevealsIt) {
    MapCameraManager::Inst()->MoveCameraToPosition(Map().CellToWorld(Cell(12)));
    Wait(1.1f);
    const auto showsGrass = [&] {
        const Color32 pixel = app->Screenshot().At(ToInt(Middle().x), ToInt(Middle().y));
        return pixel.g > pixel.b + 20;
    };
    EXPECT_FALSE(showsGrass());
    ORVAFogOfWar::Inst()->EnableFOW(false);
    EXPECT_TRUE(showsGrass());
    ORVAFogOfWar::Inst()->EnableFOW(true);

    const auto flare =
        Spawn("{name: Flare, position: [21, 0, 0], components: {ORVAFogOfWarUnit: , ORVAFogOfWarTemp: }}");
    Wait(4);
    EXPECT_EQ(flare->Get<ORVAFogOfWarUnit>()->GetRange(), 0);
    EXPECT_TRUE(showsGrass());
}

}  // namespace
}  // namespace hexfief
