/*
 * Renders a small scene through the post-processing feature and compares pixels, then checks how
 * volume weights move over time. Effects are described as components on a Volume, and its weight
 * scales or silences them. The picture tests read single pixels or a whole screenshot; the timing
 * tests leave rendering aside and read the weight after chosen waits.
 */
#include "engine/core/Time.h"
#include "engine/render/RenderPipeline.h"
#include "game/framework/ORVAPostProcessFeature.h"
#include "game/framework/TransitionVolume.h"
#include "game/framework/VolumeAnimator.h"
#include "support/PictureTest.h"

namespace hexfief {
namespace {

/// A red square on black, whose right edge is at x = 5.
class ScreenEffectsTest : public PictureTest {
protected:
    ScreenEffectsTest() {
        eye->Add<ORVAPostProcessFeature>();
        Square("#FF0000");
    }

    // The components text is pasted into the object's description, so it has to be a valid list of
    // fields without outer braces.
    Ref<Volume> AddVolume(const std::string& components) {
        return Spawn("{name: Effects, components: {Volume: {}, " + components + "}}")->Get<Volume>();
    }
};

TEST_F(ScreenEffectsTest, IdleEffectsDrawNothing) {
    // Three ways of being idle: no intensity given, an intensity of zero, and full intensity under
    // a weight of zero. The single draw call is the square itself, so idle effects add no passes.
    AddVolume("GaussianBlur: {kernel: 2}, ScreenInvert: {intensity: 0}");
    AddVolume("TransitionBurn: {intensity: 1}")->weight = 0;
    EXPECT_THAT(PixelAt(4.5f, 0), IsRgb(255, 0, 0));
    EXPECT_EQ(Global<RenderPipeline>().DrawCalls(), 1);
}

TEST_F(ScreenEffectsTest, BlursSpreadTheEdge) {
    for (const char* effect : {"GaussianBlur: {intensity: 1}", "RadialBlur: {intensity: 1, strength: 0.06}"}) {
        const auto volume = AddVolume(effect);
        // This point lies half a unit outside the square and would be black without a blur. The
        // middle is far enough from the edge to stay pure red.
        EXPECT_THAT(PixelAt(5.5f, 0).r, testing::AllOf(testing::Gt(30), testing::Lt(225))) << effect;
        EXPECT_THAT(PixelAt(0, 0), IsRgb(255, 0, 0)) << effect;
        // Silences this blur so that the next one is measured alone.
        volume->weight = 0;
    }
}

TEST_F(ScreenEffectsTest, InvertGoesByWeightAndTheBurnCoversWhatCameBefore) {
    const auto invert = AddVolume("ScreenInvert: {intensity: 1}");
    EXPECT_THAT(PixelAt(0, 0), IsRgb(0, 255, 255));
    invert->weight = 0.2f;
    // At a weight of 0.2 red falls to 255 * 0.8 = 204, and the empty channels rise to 255 * 0.2 =
    // 51.
    EXPECT_THAT(PixelAt(0, 0), IsRgb(204, 51, 51));

    AddVolume("TransitionBurn: {intensity: 1, isOnFire: true, fireColor: gold}");
    // Every pixel has the same colour, so neither the square nor the inversion beneath shows
    // through.
    EXPECT_THAT(app->Screenshot().pixels, testing::Each(IsRgb(43, 34, 51)));
}

TEST_F(ScreenEffectsTest, DownsamplingRoundsHalvesToEven) {
    // A factor below 1 does not enlarge the target. With a factor of 2, 5 gives 2.5 and goes to 2,
    // while 7 gives 3.5 and goes to 4.
    EXPECT_EQ(ORVAPostProcessFeature::TargetSize({1080, 1920}, 3), Vec2i(360, 640));
    EXPECT_EQ(ORVAPostProcessFeature::TargetSize({1080, 1920}, 0.5f), Vec2i(1080, 1920));
    EXPECT_EQ(ORVAPostProcessFeature::TargetSize({5, 7}, 2), Vec2i(2, 4));
}

TEST_F(ScreenEffectsTest, TheAnimatorCrossFadesAndThenStops) {
    const auto object = Spawn(R"(
        name: Day
        components: {Volume: {}, VolumeAnimator: {volumeB: Night, blendVolume: true}}
        children: [{name: Night, components: {Volume: {weight: 0}}}])");
    const auto animator = object->Get<VolumeAnimator>();
    Wait(0.5f);
    // The numbers follow a smoothstep over two seconds: a quarter of the way in, 3 * 0.0625 - 2 *
    // 0.015625 is about 0.156, and the two weights add up to 1.
    EXPECT_NEAR(animator->volumeA->weight, 0.844f, 0.01f);
    EXPECT_NEAR(animator->volumeB->weight, 0.156f, 0.01f);
    Wait(1.6f);
    EXPECT_EQ(animator->volumeA->weight, 0);
    // Once the fade is over the animator must leave the weights alone, so a value set by hand
    // survives the next frame.
    animator->volumeB->weight = 0.5f;
    Step();
    EXPECT_EQ(animator->volumeB->weight, 0.5f);
}

TEST_F(ScreenEffectsTest, OneTransitionRunsAtATimeOnScaledTime) {
    const auto volume = AddVolume("TransitionVolume: {volume: .}");
    const auto transition = volume->Get<TransitionVolume>();
    transition->Play(1, 0, 10);
    // The short form runs from 0 to 0.8 in two seconds and replaces the ten-second transition, but
    // does not write its start value immediately. After 0.5 s the eased share is 0.156, and 0.156
    // * 0.8 gives 0.125.
    transition->Play(0.8f, 2);
    EXPECT_EQ(volume->weight, 1);
    Wait(0.5f);
    EXPECT_NEAR(volume->weight, 0.125f, 0.01f);
    // With false the running transition goes on and overwrites this value; with true, further
    // down, it is stopped and the value stays.
    transition->SetWeight(1, false);
    Wait(2);
    EXPECT_FLOAT_EQ(volume->weight, 0.8f);

    // Here the start value is applied at once, although movement begins after the 0.5 s delay. At
    // 0.75 s a quarter of the linear fade is done, and frozen time then holds it at 0.75.
    transition->Play(1, 0, 1, Ease::Linear, 0.5f);
    EXPECT_EQ(volume->weight, 1);
    Wait(0.75f);
    Time::SetScale(0);
    Wait(1);
    EXPECT_NEAR(volume->weight, 0.75f, 0.02f);

    Time::SetScale(1);
    transition->SetWeight(0.3f, true);
    Wait(1);
    EXPECT_EQ(volume->weight, 0.3f);
}

}  // namespace
}  // namespace hexfief
