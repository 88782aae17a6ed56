/*
 * Places colliders in a test app and checks rays, overlap searches, triggers, pushing bodies and
 * ground movement. An object's name is also its layer, so masks and touch lists pick objects by
 * name. Contacts are collected as text on each object, and reading that text empties it, so every
 * check sees what happened since the one before.
 */
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/GroundMover.h"
#include "engine/physics/Physics.h"
#include "support/AppTest.h"

namespace hexfief {
namespace {

// The sign in front of a name tells the kind of contact: "*" for a collision, "+" for entering a
// trigger, "-" for leaving one.
struct TestContacts final : Component, ContactListener {
    void OnCollisionEnter(Collider& other) override { heard += "*" + other.Object().Name(); }
    void OnTriggerEnter(Collider& other) override { heard += "+" + other.Object().Name(); }
    void OnTriggerExit(Collider& other) override { heard += "-" + other.Object().Name(); }

    std::string heard;
};
HEXFIEF_COMPONENT(TestContacts);

class PhysicsTest : public AppTest {
protected:
    Ref<GameObject> Place(const std::string& name, Vec3 position, const std::string& components) {
        const auto object =
            Spawn("{name: " + name + ", layer: " + name + ", components: {TestContacts: , " + components + "}}");
        // Set before the next frame runs, so no contact is reported at the place of spawning.
        object->SetPosition(position);
        return object;
    }
    static std::string Heard(Ref<GameObject> object) { return std::exchange(object->Get<TestContacts>()->heard, ""); }
};

TEST_F(PhysicsTest, ARayFindsTheFirstColliderOfItsLayers) {
    Place("Tile", {0, 0, 0}, "Collider: {shape: Hexagon, size: [2, 1, 2]}");
    // The ball spans heights 1 to 5, above the tile, so a ray that starts at height 40 meets it
    // first unless its layer is masked out.
    Place("Zone", {0, 3, 0}, "Collider: {isTrigger: true, radius: 2}");
    const auto down = [](float x, float z, LayerMask mask) { return Physics::Raycast({{x, 40, z}, -kUp}, mask); };
    const LayerMask solid = ~LayerMask::Of({"Zone"});
    EXPECT_EQ(down(0, 0, {}).value().collider->Object().Name(), "Zone");
    // The hexagon's corners point along z: they reach 2 / sqrt(3), about 1.15, while its flat
    // sides end at x = 1. So z = 1.1 hits and x = 1.1 misses, as does (0.9, 0.9), which lies
    // beyond a slanted side.
    EXPECT_NEAR(down(0, 1.1f, solid).value().point.y, 0.5f, 0.02f);
    EXPECT_FALSE(down(1.1f, 0, solid));
    EXPECT_FALSE(down(0.9f, 0.9f, solid));
}

TEST_F(PhysicsTest, OverlapsCountEdgesAndScaleAndKeepTheirOrder) {
    // A default collider reaches half a unit. Scaled by 2 this one reaches in to 5.9 - 1 = 4.9 and
    // counts within 5, while the one at -5.6 ends at 5.1 and the box at 5.5.
    const auto far = Place("Unit", {5.9f, 0, 0}, "Collider: ");
    far->SetLocalScale(Vec3(2));
    const auto near = Place("Unit", {0, 0, 2}, "Collider: ");
    Place("Unit", {0, 0, -5.6f}, "Collider: ");
    Place("Unit", {-6, 0, 0}, "Collider: {shape: Box, size: [1, 1, 30]}");
    Place("Wall", {0, 0, 0}, "Collider: ");
    const LayerMask units = LayerMask::Of({"Unit"});
    // The result keeps the order of placing, not of distance: `far` was placed first.
    EXPECT_THAT(Physics::OverlapSphere(Vec3(0), 5, units),
                testing::ElementsAre(far->Get<Collider>(), near->Get<Collider>()));
    EXPECT_EQ(Physics::NearestInSphere(Vec3(0), 5, units, 0), near->Get<Collider>());
    near->SetActive(false);
    EXPECT_EQ(Physics::NearestInSphere(Vec3(0), 5, units, 0), far->Get<Collider>());
}

TEST_F(PhysicsTest, TheNearestOfATeamIsTheOneThatAFullSearchFinds) {
    // The fixed seed gives the same layout and searches in every run.
    RandomStream dice(7);
    // On whole numbers, so that there are ties.
    const auto anywhere = [&] { return Vec3(dice.Range(-20, 20), 0, dice.Range(-8, 8)); };
    for (int i = 0; i < 80; ++i) Place("Unit", anywhere(), "Collider: ")->Get<Collider>()->team = i % 2;
    const LayerMask units = LayerMask::Of({"Unit"});
    for (int search = 0; search < 200; ++search) {
        const Vec3 center = anywhere();
        const float radius = dice.Range(0.0f, 6.0f);
        const auto away = [&](Ref<Collider> collider) { return glm::distance(collider->Object().Position(), center); };
        Ref<Collider> nearest;
        for (const auto& each : Physics::OverlapSphere(center, radius, units)) {
            // The strict comparison keeps the first of several equally near colliders, so
            // NearestInSphere has to settle ties by the overlap order too. When none fits, both
            // sides must be empty.
            if (each->team == 1 && (!nearest || away(each) < away(nearest))) nearest = each;
        }
        ASSERT_EQ(Physics::NearestInSphere(center, radius, units, 1), nearest);
    }
}

TEST_F(PhysicsTest, TriggersReportEntryAndExitButForgetWhatIsSwitchedOff) {
    // The tile lies inside the zone but is not in its `touches` list, so it is never reported.
    const auto zone = Place("Zone", Vec3(0), "Collider: {isTrigger: true, radius: 2, touches: [Unit, Squad]}");
    Place("Tile", Vec3(0), "Collider: {shape: Box}");
    const auto unit = Place("Unit", {1, 0, 0}, "Collider: , Rigidbody: ");
    const auto squad = Place("Squad", {-9, 0, 0}, "Collider: {isTrigger: true}");
    Step(3);
    EXPECT_EQ(Heard(zone), "+Unit");
    // Switching the zone off makes it forget the unit without a "-Unit", and switching it on
    // reports the unit as new.
    zone->SetActive(false);
    zone->SetActive(true);
    Step(3);
    EXPECT_EQ(Heard(zone), "+Unit");
    unit->SetPosition({9, 0, 0});
    squad->SetPosition({-2, 0, 0});
    Step(3);
    EXPECT_EQ(Heard(zone), "-Unit+Squad");
    // Two triggers report each other.
    EXPECT_EQ(Heard(squad), "+Zone");
    // A destroyed object leaves without an exit being reported.
    Destroy(squad);
    Step(3);
    EXPECT_EQ(Heard(zone), "");
}

TEST_F(PhysicsTest, AHeavyBodyPushesALightOneUpToAWall) {
    const auto heavy = Place("Heavy", {0, 0, 0}, "Collider: , Rigidbody: {mass: 5}");
    const auto light = Place("Light", {2, 0, 0}, "Collider: , Rigidbody: {drag: 3}");
    Place("Wall", {6, 0, 0}, "Collider: {shape: Box, size: [2, 9, 9]}");
    for (int frame = 0; frame < 180; ++frame, Step()) {
        // Set anew each frame so that the push never fades. The upward part must have no effect,
        // as the check of y = 0 below shows.
        heavy->Get<Rigidbody>()->velocity = {3, 1, 0};
        ASSERT_GT(glm::distance(heavy->Position(), light->Position()), 0.8f) << "in frame " << frame;
    }
    // The wall's near face is at 6 - 1 = 5, and the light body's half unit keeps its centre at
    // 4.5.
    EXPECT_NEAR(light->Position().x, 4.5f, 0.15f);
    EXPECT_EQ(heavy->Position().y, 0);
    EXPECT_THAT(Heard(light), testing::AllOf(testing::StartsWith("*Heavy"), testing::HasSubstr("*Wall")));
}

TEST_F(PhysicsTest, SlowMotionIsSmoothAndAKinematicBodyStaysWhereItIsPut) {
    const auto unit = Place("Unit", Vec3(0), "Collider: , Rigidbody: {velocity: [6, 0, 0]}");
    Time::SetScale(0.2f);
    Step(20);
    for (int frame = 0; frame < 20; ++frame) {
        const float before = unit->Position().x;
        Step();
        // Speed 6 at a fifth of normal time gives 6 * 0.2 / 60 = 0.02 in every frame, with no
        // frame standing still or catching up.
        EXPECT_NEAR(unit->Position().x - before, 0.02f, 0.001f);
    }
    // A kinematic body ignores its velocity but keeps it: once released it moves on by about 20 *
    // 0.02 = 0.4, from -5 to near -4.6, within the tolerance below.
    unit->Get<Rigidbody>()->isKinematic = true;
    unit->SetPosition({-5, 2, 0});
    Step(20);
    EXPECT_EQ(unit->Position(), Vec3(-5, 2, 0));
    unit->Get<Rigidbody>()->isKinematic = false;
    Step(20);
    EXPECT_NEAR(unit->Position().x, -4.7f, 0.15f);
}

TEST_F(PhysicsTest, AGroundMoverClimbsOntoItsGround) {
    Place("Tile", {2, 0, 0}, "Collider: {shape: Box, size: [2, 0.6, 2]}");
    const auto squad = Place("Squad", Vec3(0), "Collider: , GroundMover: {groundLayer: Tile}");
    for (int frame = 0; frame < 60; ++frame) {
        Step();
        // Asked for anew after every frame; 60 frames at speed 2 lead to the tile's centre at x =
        // 2.
        squad->Get<GroundMover>()->SimpleMove({2, 0, 0});
    }
    // The tile is 0.6 high around y = 0, so its top, where the squad must stand, is at 0.3.
    EXPECT_LT(glm::distance(squad->Position(), Vec3(2, 0.3f, 0)), 0.02f);
}

}  // namespace
}  // namespace hexfief
