/*
 * Runs tweens frame by frame on a plain object and checks their values, their ends and their
 * callbacks. Frames are a sixtieth of a second, so the number of steps fixes how far each tween
 * has come.
 */
#include "engine/animation/Tween.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "support/AppTest.h"

namespace hexfief {
namespace {

class TweenTest : public AppTest {
protected:
    Ref<GameObject> object = GameObject::Create("Thing");
};

TEST_F(TweenTest, EasesOutByDefaultAndEndsExactly) {
    int completions = 0;
    TweenMove(*object, {8, 0, 0}, 1).OnComplete([&] { ++completions; });
    Step(30);
    // Halfway through, a quadratic ease-out has covered 1 - 0.5 * 0.5 = 0.75 of the way, which is
    // 6 of 8.
    EXPECT_NEAR(object->Position().x, 6, 0.01f);
    // Ten frames more than needed: the end must be hit exactly, and the completion must be
    // reported once.
    Step(40);
    EXPECT_EQ(object->Position().x, 8);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(IsTweening(*object));
}

TEST_F(TweenTest, ASequenceReadsEachStartWhenItComesEvenInOneLongFrame) {
    float atCallback = 0;
    TweenSequence(*object)
        .Append(TweenLocalMove(*object, Axis::Y, 4, 0.1f))
        .Join(TweenScale(*object, 2, 0.1f))
        .AppendCallback([&] { atCallback = object->Position().y; })
        .Append(TweenLocalMove(*object, Axis::Y, 0, 0.2f).SetEase(Ease::Linear));
    // The first 0.1 s lifts y to 4 and runs the callback; the other 0.1 s is half of the last
    // move, so y is 2. Had that move read its start when it was created, at y = 0, it would not
    // move at all.
    app->Frame(0.2f, false);
    EXPECT_EQ(atCallback, 4);
    EXPECT_NEAR(object->Position().y, 2, 0.001f);
    EXPECT_EQ(object->LocalScale(), Vec3(2));
}

TEST_F(TweenTest, KillingAndDestroyingAreSilentAndCompletingIsNot) {
    int completions = 0;
    // Started three times: the killed and the destroyed tween report nothing, so the completed one
    // alone makes the count 1.
    const auto start = [&] { TweenScale(*object, 3, 1).OnComplete([&] { ++completions; }); };
    start();
    KillTweens(*object);
    Wait(2);
    EXPECT_EQ(object->LocalScale(), Vec3(1));
    start();
    CompleteTweens(*object);
    EXPECT_EQ(object->LocalScale(), Vec3(3));
    start();
    Destroy(object);
    Wait(2);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, OnlyUnscaledTweensRunInFrozenTime) {
    const auto sprite = object->Add<SpriteRenderer>();
    Time::SetScale(0);
    TweenScale(*object, 3, 0.1f);
    TweenFade(*sprite, 0.25f, 0.1f).Unscaled();
    Step(20);
    EXPECT_EQ(object->LocalScale(), Vec3(1));
    EXPECT_EQ(sprite->color, kWhite.WithAlpha(0.25f));
}

TEST_F(TweenTest, PunchAndShakeComeBackToRest) {
    object->SetLocalPosition({1, 2, 3});
    TweenPunchScale(*object, Vec3(0.5f), 0.5f, 4, 0);
    TweenShake(*object, Vec3(1), 0.5f);
    float largest = 0, smallest = 9, furthest = 0;
    // Each pass reads before it steps, so the first sample is the state before any frame. Forty
    // frames outlast the 0.5 s of both tweens.
    for (int frame = 0; frame < 40; ++frame, Step()) {
        largest = std::max(largest, object->LocalScale().x);
        smallest = std::min(smallest, object->LocalScale().x);
        furthest = std::max(furthest, object->LocalPosition().x);
    }
    EXPECT_NEAR(largest, 1.5f, 0.02f);
    // The scale may swing above its rest value of 1 but not below it.
    EXPECT_EQ(smallest, 1);
    EXPECT_GT(furthest, 1.5f);
    EXPECT_EQ(object->LocalScale(), Vec3(1));
    EXPECT_EQ(object->LocalPosition(), Vec3(1, 2, 3));
}

TEST_F(TweenTest, APathPassesThroughItsPoints) {
    Vec3 place(0);
    TweenPath(*object, {{0, 0, 0}, {5, 4, 0}, {10, 0, 0}}, PathType::CatmullRom, 10, 1, [&](Vec3 p) {
        place = p;
    }).SetEase(Ease::Linear);
    // Both halves of the path are equally long, so at linear speed half the time ends at the
    // middle point.
    Step(30);
    EXPECT_LT(glm::distance(place, Vec3(5, 4, 0)), 0.01f);
    Step(31);
    EXPECT_EQ(place, Vec3(10, 0, 0));
}

}  // namespace
}  // namespace hexfief
