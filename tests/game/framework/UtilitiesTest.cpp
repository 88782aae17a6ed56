#include "engine/storage/Storage.h"
#include "game/framework/LocalPrefs.h"
#include "game/framework/ORVATextUtil.h"
#include "game/framework/extras/ClickStreamExtensions.h"
#include "game/framework/extras/NDebugForms.h"
#include "game/framework/extras/NMath.h"
#include "game/framework/extras/WorldType.h"
#include "support/AppTest.h"

namespace hexfief {
namespace {

using UtilitiesTest = AppTest;

TEST_F(UtilitiesTest, GeometryChanceAndNumerals) {
    using namespace ORVAMathUtil;
    EXPECT_EQ(DistanceXZ({1, 9, 1}, {4, 0, 5}), 5);
    EXPECT_FLOAT_EQ(CalculateXZAngle({1, 0, 1}, {1, 0, 3}), 90);
    EXPECT_EQ(Get_ArrCellPos_AroundCenter_XZHexPlane({4, 7, 0}),
              (std::array<Vec3i, 6>{{{5, 7, 0}, {5, 8, 0}, {4, 8, 0}, {3, 7, 0}, {4, 6, 0}, {5, 6, 0}}}));
    EXPECT_EQ(CatmullRom(kUp, kRight, kForward, kUp, 1), kForward);
    int hits = 0;
    for (int i = 0; i < 1000; ++i) hits += RollChance(30);
    EXPECT_NEAR(hits, 300, 50);
    EXPECT_EQ(ORVATextUtil::GetNumberToRomanString(944), "CMXLIV");
    EXPECT_EQ(FloatExtensions::ToTimeHMSString(3725, "{0}:{1:00}:{2:00}"), "1:02:05");
}

TEST_F(UtilitiesTest, APreferenceCountsOnlyOnceItsKeyIsRegistered) {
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
    EXPECT_EQ(WorldTypeExtensions::GetWorldScenePath(WorldType(9)), "");
    EXPECT_TRUE(TakeError("Attribute is null : 9"));
}

TEST_F(UtilitiesTest, ASubscriptionListensWhileItIsKept) {
    const auto label = GameObject::Create("Score")->Add<Label>();
    Signal<int> score;
    auto subscription = ClickStreamExtensions::SubscribeToText(score, label);
    score.Emit(7);
    subscription.reset();
    score.Emit(8);
    EXPECT_EQ(label->Text(), "7");
}

}  // namespace
}  // namespace hexfief
