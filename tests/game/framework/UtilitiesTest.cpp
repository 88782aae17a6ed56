/*
 * Covers loose helpers: grid and angle maths, stored preferences, debug output, transform
 * shortcuts and click subscriptions. Most checks call a function and compare its result directly;
 * the rest build a few objects and advance the app, since debug lines, destroyed children and taps
 * need frames. Options and preferences are followed by RestartApp() where the point is what a new
 * start reads.
 */
#include "engine/render/LineRenderer.h"
#include "engine/storage/Storage.h"
#include "game/framework/LocalPrefs.h"
#include "game/framework/ORVATextUtil.h"
#include "game/framework/extras/ClickStreamExtensions.h"
#include "game/framework/extras/NDebugForms.h"
#include "game/framework/extras/NMath.h"
#include "game/framework/extras/SceneExtensions.h"
#include "game/framework/extras/WorldType.h"
#include "support/AppTest.h"

namespace hexfief {
namespace {

using UtilitiesTest = AppTest;

TEST_F(UtilitiesTest, GeometryChanceAndNumerals) {
    using namespace ORVAMathUtil;
    // Height is ignored: the distances of 3 and 4 give 5. The angle is measured from the x axis,
    // so a step along z is 90 degrees.
    EXPECT_EQ(DistanceXZ({1, 9, 1}, {4, 0, 5}), 5);
    EXPECT_FLOAT_EQ(CalculateXZAngle({1, 0, 1}, {1, 0, 3}), 90);
    // Row 7 is odd, so its neighbours in rows 6 and 8 sit at columns 4 and 5. The order of the six
    // cells is part of the expectation.
    EXPECT_EQ(Get_ArrCellPos_AroundCenter_XZHexPlane({4, 7, 0}),
              (std::array<Vec3i, 6>{{{5, 7, 0}, {5, 8, 0}, {4, 8, 0}, {3, 7, 0}, {4, 6, 0}, {5, 6, 0}}}));
    // The curve runs between the two middle points, so at 1 it lands on the third argument.
    EXPECT_EQ(CatmullRom(kUp, kRight, kForward, kUp, 1), kForward);
    int hits = 0;
    for (int i = 0; i < 1000; ++i) hits += RollChance(30);
    // A chance of 30 per cent gives about 300 hits with a standard deviation near 14.5; the
    // tolerance of 50 leaves more than three of those.
    EXPECT_NEAR(hits, 300, 50);
    EXPECT_EQ(ORVATextUtil::GetNumberToRomanString(944), "CMXLIV");
    EXPECT_EQ(FloatExtensions::ToTimeHMSString(3725, "{0}:{1:00}:{2:00}"), "1:02:05");
}

TEST_F(UtilitiesTest, APreferenceCountsOnlyOnceItsKeyIsRegistered) {
    // This value bypasses LocalPrefs, so its key is missing from the stored list of managed keys.
    // After the restart the fallback is returned even though the value exists. The list also
    // contains its own key.
    Global<Storage>().Prefs().Set("stray", 0.25f);
    LocalPrefs::SetFloat("sound.volume.sfx", 0.5f);
    RestartApp();
    EXPECT_EQ(LocalPrefs::GetFloat("stray", 1), 1);
    EXPECT_EQ(LocalPrefs::GetFloat("sound.volume.sfx", 1), 0.5f);
    EXPECT_EQ(Global<Storage>().Prefs().GetString("player.prefs.keys"),
              R"({"ManagedKeys":["sound.volume.sfx","player.prefs.keys"]})");
}

TEST_F(UtilitiesTest, RarerErrorLines) {
    NDebug::LogError("Net", "lost", {1, 0, 0}, 20);
    EXPECT_TRUE(TakeError("<size=20><color=#FF0000>[Net] lost</color></size>"));
    NDebug::LogErrorFormat("[Net] {0} of {1} lost", 3);
    // One argument was given for two places, and the unfilled {1} stays in the text.
    EXPECT_TRUE(TakeError("[Net] 3 of {1} lost"));
    EXPECT_EQ(WorldTypeExtensions::GetWorldScenePath(WorldType(9)), "");
    EXPECT_TRUE(TakeError("Attribute is null : 9"));
}

TEST_F(UtilitiesTest, ADebugLineNeedsTheConsoleAndGoesByItself) {
    NDebug::DrawRay(kUp, kRight, kWhite, 1);
    EXPECT_FALSE(Scenes::FindFirst<LineRenderer>());
    // The console option takes effect at the next start of the app. Before that, the same call
    // draws nothing.
    options.debugConsole = true;
    RestartApp();
    NDebug::DrawRay(kUp, kRight, kWhite, 1);
    const auto line = Scenes::FindFirst<LineRenderer>();
    // The second argument is a direction, not an end point, so the line ends at the sum of both.
    // It lives for the one second passed in.
    EXPECT_EQ(line->points.back(), kUp + kRight);
    Wait(1.1f);
    EXPECT_FALSE(line);
}

TEST_F(UtilitiesTest, TransformShortFormsPlaceObjectsAndSpareEmptyHandles) {
    using namespace TransformExtensions;
    using namespace DrelvixTransformExtensions;
    // Each shortcut given an empty handle returns an empty one.
    EXPECT_FALSE(FullStretchAnchor({}) || SetLocalX({}, 1) || AddOrGetComponent<Label>({}));
    EXPECT_EQ(SetLocalZ(Vec3(0), 5), Vec3(0));
    EXPECT_NEAR(glm::length(RandomDirectionXY()), 1, 1e-5f);

    const auto frame = Spawn("{name: Frame, rect: {size: [200, 100]}, children: [{name: Fill, rect: {at: [9, 9]}}]}");
    // Stretching gives the child its parent's size and clears the old offset of 9 on both axes, so
    // just the y set afterwards remains.
    const auto fill = SetAnchorY(FullStretchAnchor(frame->Find("Fill")), 4);
    EXPECT_EQ(fill->Rect().Size(), Vec2(200, 100));
    EXPECT_EQ(fill->Rect().AnchoredPosition(), Vec2(0, 4));

    const auto stand = SetLocalX(GameObject::Create("Stand"), 3), flag = SetLocalY(CreateChild(*stand, "Flag"), 2);
    const auto post = GameObject::Create("Post");
    // Match() copies the world position, 3 from the stand and 2 from the flag. Reparenting then
    // resets the local position, dropping the object onto the stand's own origin.
    Match(*post, *flag);
    EXPECT_EQ(post->Position(), Vec3(3, 2, 0));
    SetParentResetLocal(*post, stand);
    EXPECT_EQ(post->Position(), Vec3(3, 0, 0));
    DestroyChildren(*stand);
    // Destruction is deferred: both children are still listed until the next frame.
    EXPECT_EQ(std::ranges::distance(GetChildren(*stand)), 2);
    Step();
    EXPECT_FALSE(flag || post);
}

TEST_F(UtilitiesTest, ATapSoundsOnceAndStopsAtATouchBlocker) {
    const auto mixer = Instantiate(Prefab("Manager/Common/SoundManager"))->GetInChildren<Mixer>();
    const auto button = Spawn(R"(
      name: Canvas
      components: {Canvas: }
      children:
        - name: Card
          rect: {size: [800, 400]}
          components: {Image: , Button: }
          children: [{name: Shield, rect: {size: [200, 200], at: [280, 0]}, components: {Image: , TouchBlocker: }}])")
                            ->GetInChildren<Button>();
    // Old sounds are stopped and a second passes before the tap, so the voices found afterwards
    // come from this tap alone.
    const auto soundsOfTap = [&](const char* target) {
        SoundManager::Inst()->StopAllFXSounds();
        Wait(1);
        driver.Tap(driver.PointOf(target));
        std::vector<std::string> sounds;
        for (const auto& voice : mixer->Voices()) sounds.push_back(voice->Group());
        return sounds;
    };
    EXPECT_THAT(soundsOfTap("Card"), testing::ElementsAre("SFX_BTN_OK"));

    int clicks = 0;
    // While this is held, its sound replaces the button's default one instead of joining it.
    const auto subscription = ClickStreamExtensions::OnClickAsSubscribeSfx(*button, [&] { ++clicks; }, "spell_heal");
    EXPECT_THAT(soundsOfTap("Card"), testing::ElementsAre("spell_heal"));
    // The shield is a child of the button, and its blocker keeps the tap from reaching the parent:
    // no sound, and the click count stays at 1.
    EXPECT_THAT(soundsOfTap("Shield"), testing::IsEmpty());
    EXPECT_EQ(clicks, 1);
}

TEST_F(UtilitiesTest, ASubscriptionListensWhileItIsKept) {
    const auto label = GameObject::Create("Score")->Add<Label>();
    Signal<int> score;
    auto subscription = ClickStreamExtensions::SubscribeToText(score, label);
    score.Emit(7);
    // Dropping the returned object ends the subscription, so the label keeps 7 when 8 is emitted.
    // Callers must hold on to it for as long as they want updates.
    subscription.reset();
    score.Emit(8);
    EXPECT_EQ(label->Text(), "7");
}

}  // namespace
}  // namespace hexfief
