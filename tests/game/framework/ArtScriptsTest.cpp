/*
 * Runs small decorative scripts, each in a scene spawned from text: a flock, a projectile, a text
 * effect, a scrolling strip and a flip book. The components move by themselves, so the tests only
 * step the time and compare positions, alpha or pictures with values worked out from the settings.
 */
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/framework/extras/Boids.h"
#include "support/AppTest.h"

namespace hexfief {
namespace {

using ArtScriptsTest = AppTest;

TEST_F(ArtScriptsTest, AFlockKeepsMovingOnTheGroundOfItsZone) {
    AddContent("{name: Bird, components: {Boid: }}");
    const auto flock =
        Spawn("{name: Flock, position: [40, 1, 0], components: {BoidManager: {boidPrefab: Bird}}}")->Get<BoidManager>();
    Wait(20);
    ASSERT_EQ(flock->boids.size(), 20u);
    const Vec3 before = flock->boids[0]->Object().Position();
    Step();
    // A bird covers 2 units a second, so one step of 1/60 second moves it 2 / 60.
    EXPECT_NEAR(glm::distance(before, flock->boids[0]->Object().Position()), 2.0f / 60, 1e-3f);
    for (const auto& boid : flock->boids) {
        EXPECT_LT(glm::distance(boid->Object().Position(), Vec3(40, 1, 0)), 5.5f);
        EXPECT_EQ(boid->Object().Position().y, 1);
    }
}

TEST_F(ArtScriptsTest, AProjectileLeavesABriefHitAtEachTarget) {
    AddContent("{name: Hit, components: {Label: }}");
    const auto dart = Spawn(R"({name: Dart, components: {ProjectileTest:
        {areaSize: [8, 0, 8], accelerationAmount: 2, hitVFXPrefab: Hit, hitVFXDuration: 0.2}}})");
    for (int target = 0; target < 2; ++target) {
        // The hit prefab carries a Label only as a mark by which the scene can be searched for it.
        ASSERT_TRUE(StepUntil([] { return bool(Scenes::FindFirst<Label>()); }));
        const auto hit = Scenes::FindFirst<Label>();
        EXPECT_EQ(hit->Object().Position(), dart->Position());
        // An area 8 wide around the origin reaches 4 to each side.
        EXPECT_LE(std::max(std::abs(dart->Position().x), std::abs(dart->Position().z)), 4);
        // Just over the hit's 0.2 seconds, after which the reference must read as empty.
        Wait(0.25f);
        EXPECT_FALSE(hit);
    }
}

TEST_F(ArtScriptsTest, CharactersDropInOneByOneAndFallAwayEachTimeTheTextIsShown) {
    const auto label = Spawn("{name: Words, rect: {}, components: {Label: , TextFadeEffect: {text: .}}}")->Get<Label>();
    label->SetText("<b>a</b> b");
    // Calls the effect directly, on a fresh 10 by 10 square each time. Tags take no index, so 0 is
    // "a", 1 is the space and 2 is "b".
    const auto shaped = [&](int index) {
        CharacterQuad quad{{Vec3(0, 0, 0), Vec3(0, 10, 0), Vec3(10, 10, 0), Vec3(10, 0, 0)}};
        label->effect(index, quad);
        return quad;
    };
    for (int showing = 0; showing < 2; ++showing) {
        EXPECT_EQ(shaped(0).alpha, 0);
        Step(16);
        EXPECT_NEAR(shaped(0).alpha, 0.5f, 0.04f);
        EXPECT_NEAR(shaped(0).corners[0].y, 25 - 1.25f, 2);
        EXPECT_NEAR(shaped(2).alpha, 0.3f, 0.04f) << "a space costs no wait";
        Wait(1);
        EXPECT_EQ(shaped(2).corners[2], Vec3(10, 10, 0));
        Wait(2);
        EXPECT_EQ(shaped(2).alpha, 0);
        // Hiding and showing the label starts the effect over, so the second round must begin at
        // alpha 0 again.
        label->Object().SetActive(false);
        label->Object().SetActive(true);
    }
}

TEST_F(ArtScriptsTest, APictureThatHasScrolledAwayLinesUpBehindTheNext) {
    const auto strip = Spawn(R"(
      name: Strip
      rect: {}
      components: {MapRolling: {speed: 60, backGround: [A, B]}}
      children: [{name: A, rect: {size: [100, 10]}}, {name: B, rect: {size: [100, 10], at: [100, 0]}}])");
    // 60 a second for 2 seconds is 120 to the left. B goes from 100 to -20. A would be at -120,
    // outside the strip, and is set 100 behind B, at 80.
    Wait(2);
    EXPECT_NEAR(strip->Find("B")->Rect().AnchoredPosition().x, -20, 1.5f);
    EXPECT_NEAR(strip->Find("A")->Rect().AnchoredPosition().x, 80, 1.5f);
}

TEST_F(ArtScriptsTest, AFlipBookGoesRound) {
    const auto image = Spawn(R"({name: Book, rect: {}, components:
        {Image: , SpriteAnimation: {dogImg: ., sprite: [icon_gold, icon_wood]}}})")
                           ->Get<Image>();
    // The book opens on the gold icon and turns one picture a step, so the first step shows wood
    // and the second comes round to gold.
    for (const char* expected : {"icon_wood", "icon_gold", "icon_wood"}) {
        Step();
        EXPECT_EQ(image->sprite.Address(), expected);
    }
}

}  // namespace
}  // namespace hexfief
