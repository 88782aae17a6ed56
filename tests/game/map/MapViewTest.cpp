/*
 * Checks what the player sees of the map and how touches move the view: panning, zooming, glides,
 * day and night light, and the fog of war. The map is a narrow strip whose cells are named by one
 * number, so sight can be tested by asking which cells along it are revealed. Fog tests rely on
 * two kinds of sight, what a source reveals now and what was explored before, and move the lord or
 * a source away to tell them apart. Changes to sources or fog are mostly followed by a few steps
 * or a wait before the result is read.
 */
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderScene.h"
#include "game/framework/ORVAExtension.h"
#include "game/map/MapCameraManager.h"
#include "game/map/MapLightManager.h"
#include "game/map/MeadowTest.h"
#include "game/map/ORVAFogOfWar.h"
#include "game/map/ORVAFogOfWarUnit.h"
#include "game/map/PanAndZoom.h"
#include "game/player/GameManager.h"
#include "game/ui/NPanel.h"
#include "game/ui/UIManager.h"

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

    void LoadNextMap() {
        Play().CheatNextMap();
        // The call above only starts the change of map. Without waiting for the old map to go or
        // stop being ready, UntilMapReady could return at once for the old one. A failed assertion
        // leaves just this helper, and the calling test goes on.
        ASSERT_TRUE(StepUntil([] { return !MapPlayManager::Exists() || !Play().IsReady(); }));
        UntilMapReady();
    }
};

TEST_F(MapViewTest, DragsPanFreelyOnTheMapAndWithinTheFieldInFieldPlay) {
    View().lens.fieldOfView = 12.5f;
    // The drag is half the screen's height long, whatever the resolution, so the same field of
    // view gives the same distance on the ground: 4 per drag.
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
    // The field now has tiles and so a limit: the view is brought from -8 to 3.75, although the
    // drag pulls the other way.
    EXPECT_NEAR(View().Object().Position().x, 3.75f, 0.01f);
}

TEST_F(MapViewTest, PinchesZoomWithinLimitsAndTheEventBeyondThem) {
    driver.Pinch(3);
    // A smaller field of view is closer, so spreading the fingers ends at 8 and pinching them
    // together at 19. The event may go to 6, below what a pinch can reach.
    EXPECT_EQ(View().lens.fieldOfView, 8);
    driver.Pinch(0.3f);
    EXPECT_EQ(View().lens.fieldOfView, 19);
    Announce(GameEvent::ZoomCamera, {6.0f});
    Wait(0.4f);
    EXPECT_EQ(View().lens.fieldOfView, 6);
}

// A hill stands higher than the ground that the view is set to, and the HUD covers more of some edges than others.
TEST_F(MapViewTest, AGlideBringsItsGoalToTheMiddleOfWhatTheHudLeavesClear) {
    bool called = false;
    MapCameraManager::Inst()->MoveCameraToPosition({5, 0, 0}, [&] { called = true; });
    // The first glide is still under way when the second begins, which is what puts its callback
    // at risk.
    Wait(0.5f);
    const Vec3 hill(9, 2.5f, 3);
    MapCameraManager::Inst()->MoveCameraToPosition(hill);
    Wait(1.1f);
    EXPECT_TRUE(called) << "a later glide keeps the callback of an earlier one";

    const Vec2 clear = ClearView::Center();
    // Makes sure that the HUD really shifts the clear centre; if it did not, the checks below
    // could not tell it from the middle of the screen.
    EXPECT_GT(glm::distance(clear, Middle()), 10.0f);
    const Vec2 seen(Camera::Main()->WorldToScreenPoint(hill));
    EXPECT_NEAR(seen.x, clear.x, 1);
    EXPECT_LT(seen.y, clear.y) << "what stands on the tile is shown too";
    // The goal may sit below the clear centre by less than a tenth of the screen's height, 108
    // pixels on a screen 1080 high.
    EXPECT_GT(seen.y, clear.y - 0.1f * float(Screen::Size().y));
}

TEST_F(MapViewTest, TheRigLendsItsCameraToBurstsFromTheMapAlsoWhileAnotherDraws) {
    const Camera* own = MapCameraManager::Inst()->brain->Get<Camera>().Ptr();
    EXPECT_EQ(Global<UIManager::MapCamera>().camera(), own);
    MapCameraManager::Inst()->SetCamerasActive(false);
    // Shows that another camera has really become the main one, so the next check proves that the
    // map's camera is kept apart from it.
    EXPECT_NE(Camera::Main(), own);
    EXPECT_EQ(Global<UIManager::MapCamera>().camera(), own);
}

TEST_F(MapViewTest, AMapLoadedAtNightIsDarkWithShortSightUntilDawn) {
    const Color day = Global<RenderSettings>().ambientSkyColor;
    // Night has to fall before the load, as this is about a map that comes up dark and not about
    // one that turns dark.
    GamePlayManager::Inst()->FlipDayTime();
    LoadNextMap();
    EXPECT_LT(Global<RenderSettings>().ambientSkyColor.g, day.g);
    EXPECT_TRUE(IsRevealed(1));
    // By day the lord sees as far as this cell from the start, so its being hidden shows the
    // shorter sight at night.
    EXPECT_FALSE(IsRevealed(3));

    MapLightManager::Inst()->SetDayLight(DayTimeType::Day, 3, false, Ease::OutCubic);
    Wait(3.1f);
    EXPECT_EQ(Global<RenderSettings>().ambientSkyColor, day);
    // A day time outside the two known ones must be reported as an error.
    MapLightManager::Inst()->SetDayLight(DayTimeType(2), 3, true, Ease::OutCubic);
    EXPECT_TRUE(TakeError("0 ~ 1"));
}

TEST_F(MapViewTest, ExploredGroundStaysRevealedThroughARestartButNotOnAnotherStage) {
    EXPECT_TRUE(IsRevealed(3));
    EXPECT_FALSE(IsRevealed(5));
    EXPECT_FALSE(IsRevealed(Vec3(0, 0, 8.5f))) << "sight is round, even on so narrow a map";
    // A point far outside the map must count as unrevealed and not be looked up beyond the fog's
    // data.
    EXPECT_FALSE(IsRevealed(Vec3(-500, 0, 0)));

    // From cell 17 the lord can't see cell 2, so after the restart that cell is revealed by memory
    // alone. Cell 9 lies out of sight of both places and shows that the memory holds no more than
    // was seen.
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
    // Written last before the restart, so that the load meets this value and not the good fog
    // saved earlier. The lord is far from cell 2, so a revealed cell 2 could only come from a
    // save.
    ORVAExtension::Save("FOWData", Json::parse("[[255, 99999999]]"));
    driver.Restart();
    EXPECT_TRUE(TakeError("fog cannot be read"));
    EXPECT_FALSE(IsRevealed(2));
}

// What the opaque cloud hides is left undrawn, and drawn again as soon as it shows.
TEST_F(MapViewTest, CloudHidesTheGroundUntilAPassingSourceRevealsIt) {
    const Vec3 middle = Map().CellToWorld(Cell(12));
    MapCameraManager::Inst()->MoveCameraToPosition(middle);
    Wait(1.1f);
    // Reads the pixel in the middle of the screen. Grass is clearly greener than blue, and the
    // margin of 20 keeps grey or bluish cloud from passing as grass.
    const auto showsGrass = [&] {
        const Color32 pixel = app->Screenshot().At(ToInt(Middle().x), ToInt(Middle().y));
        return pixel.g > pixel.b + 20;
    };
    const auto isHidden = [&](Vec3 at) {
        const Camera& camera = *Camera::Main();
        const Sight sight(camera, Frustum(camera.ViewProjectionMatrix()));
        // A box 1.6 wide and 2 high around the point stands for something on that tile.
        const Bounds box{at - Vec3(0.8f, 0, 0.8f), at + Vec3(0.8f, 2, 0.8f)};
        EXPECT_TRUE(sight.Sees(box, true)) << "what is drawn over the cloud is never hidden by it";
        return !sight.Sees(box);
    };
    EXPECT_FALSE(showsGrass());
    EXPECT_TRUE(isHidden(middle));
    // Switching the fog off proves that the view does look at grass, so the cloud was what hid it.
    // It is on again before the flare comes.
    ORVAFogOfWar::Inst()->EnableFOW(false);
    EXPECT_TRUE(showsGrass());
    ORVAFogOfWar::Inst()->EnableFOW(true);

    const auto flare =
        Spawn("{name: Flare, position: [21, 0, 0], components: {ORVAFogOfWarUnit: , ORVAFogOfWarTemp: }}");
    Wait(4);
    // The flare's own range is back to 0, so the ground stays visible because it was explored and
    // not because a source still sees it.
    EXPECT_EQ(flare->Get<ORVAFogOfWarUnit>()->GetRange(), 0);
    EXPECT_TRUE(showsGrass());
    EXPECT_FALSE(isHidden(middle));
}

// The mask is painted when first drawn or read, so that the painting need not wait for the frame still being drawn.
TEST_F(MapViewTest, TheCloudIsShadedFromWhereTheSourcesStandNow) {
    const Vec3 far = Map().CellToWorld(Cell(17));
    Avatar().PlaceAt(Cell(17));
    Step(2);
    const Material& values = ORVAFogOfWar::Inst()->ShaderValues();
    const auto mask = std::get<std::shared_ptr<const Texture>>(*values.Find("_GrayTx"))->Read();
    const Vec3 low(values.GetVector("_BoundsMinpos"));
    const Vec3 high(values.GetVector("_BoundsMaxpos"));
    // Turns the world position into a share of the fog's bounds, then into a texel: a quarter of
    // the way along a mask 128 wide gives texel 32. The mask lies flat, so x and z are used and
    // the height is not.
    const Vec3 at = (far - low) / (high - low);
    const Vec2i texel(Vec2(at.x, at.z) * Vec2(mask.size));
    EXPECT_GT(mask.At(texel.x, texel.y).r, 200) << "in sight";
    EXPECT_TRUE(IsRevealed(17));
}

TEST_F(MapViewTest, ASourceFromBeforeTheMapRevealsNoMoreThanItsRange) {
    // Kept across the load, this source exists before the new map's fog does and has to be taken
    // over with its own range.
    Scenes::KeepAcrossLoads(*Spawn("{name: Eye, position: [28, 0, 0], components: {ORVAFogOfWarUnit: {range: 2}}}"));
    LoadNextMap();
    EXPECT_TRUE(IsRevealed(16));
    EXPECT_FALSE(IsRevealed(10));

    // The old reference is not kept over the load; the source is found again by its path.
    Scenes::FindPath("Eye")->Get<ORVAFogOfWarUnit>()->SetInvisible(0.5f);
    Wait(0.6f);
    // Resetting forgets explored ground. Cell 16 stays dark because its source no longer sees,
    // while cell 0 is revealed again by the lord within the next steps.
    ORVAFogOfWar::Inst()->ResetFog();
    Step(2);
    EXPECT_FALSE(IsRevealed(16));
    EXPECT_TRUE(IsRevealed(0));
}

TEST_F(MapViewTest, ASourceTellsItsSightAsAShareOfTheMapAndIsLeftAloneWhileDisabled) {
    const auto eye =
        Spawn("{name: Eye, position: [28, 0, 0], components: {ORVAFogOfWarUnit: {range: 2}}}")->Get<ORVAFogOfWarUnit>();
    EXPECT_EQ(eye->GetRange(), ORVAFogOfWar::Inst()->RemapRange(2));
    eye->SetEnabled(false);
    EXPECT_EQ(eye->GetRange(), 0);
    // All three ways to change the range are tried while the source is disabled. The wait outlasts
    // their times, so a late change would show, and the range must still be 2 after enabling.
    eye->SetRange(5);
    eye->SetVisible(6, 0.1f);
    eye->TweenRange(7, 0.1f, 0.1f);
    Wait(0.5f);
    eye->SetEnabled(true);
    EXPECT_EQ(eye->RangeInTiles(), 2);
}

TEST_F(MapViewTest, OnlyAShortStillTouchIsATapAndTheWheelZooms) {
    int taps = 0;
    const auto pan = Scenes::FindFirst<PanAndZoom>();
    pan->onTap.Connect(pan, [&](Vec2) { ++taps; });
    // A touch may move 40 pixels and still be a tap, but not 41. Lasting 0.45 is too long even
    // without moving.
    for (const auto [pixels, seconds, isTap] : {std::tuple(40.0f, 0.3f, 1), {41, 0.3f, 0}, {0, 0.45f, 0}}) {
        driver.Press(Middle());
        driver.MoveTo(Middle() + Vec2(pixels, 0), seconds);
        driver.Lift();
        // Reading the count also sets it back to 0, so each case counts only its own tap.
        EXPECT_EQ(std::exchange(taps, 0), isTap) << pixels << " in " << seconds;
    }
    driver.Wheel(Middle(), 1);
    EXPECT_LT(View().lens.fieldOfView, 12);
}

TEST_F(MapViewTest, AnOrthographicViewZoomsAboutThePointerAndKeepsToItsBounds) {
    const auto flat = Spawn(R"(
        name: Flat
        components:
          Camera: {orthographic: true, lens: {orthographicSize: 50}}
          VirtualCamera: {priority: 0}
          PanAndZoom: {cam: ., vCam: ., useBounds: true, boundMin: [0, 0], boundMax: [100, 20]})");
    const auto camera = flat->Get<Camera>();
    Step(2);
    // The orthographic size is half the height seen, so a height of 20 allows at most 10: the 50
    // asked for is cut down and the view sits midway, at 10.
    EXPECT_NEAR(camera->lens.orthographicSize, 10, 0.01f);
    EXPECT_NEAR(flat->Position().y, 10, 0.01f);

    // A point away from the middle is needed, because zooming about the middle would keep the
    // middle in place anyway. At 1.5 times the middle, it is three quarters of the way across and
    // up.
    const Vec2 point = Middle() * 1.5f;
    const Vec3 under = camera->ScreenToWorldPoint(Vec3(point, 0));
    driver.Wheel(point, 1);
    EXPECT_NEAR(camera->lens.orthographicSize, 5, 0.01f);
    EXPECT_LT(glm::distance(camera->ScreenToWorldPoint(Vec3(point, 0)), under), 0.01f);
}

}  // namespace
}  // namespace hexfief
