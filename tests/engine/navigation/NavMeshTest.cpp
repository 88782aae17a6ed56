/*
 * Moves agents over a flat navigation mesh and checks how they deal with walls, with each other
 * and with moves from outside. Obstacles cut holes into the mesh, and agents on their way have to
 * adapt within a frame or two.
 */
#include "engine/navigation/NavMesh.h"
#include "support/AppTest.h"

namespace hexfief {
namespace {

class NavMeshTest : public AppTest {
protected:
    NavMeshTest() { ground = Spawn("{name: Ground, components: {NavMesh: {size: [60, 30]}}}"); }

    Ref<NavAgent> AgentAt(Vec3 position) {
        // Each unit has both an agent and an obstacle. The obstacle starts disabled, because an
        // enabled one removes the mesh at the unit's own place.
        const auto unit =
            Spawn("{name: Unit, components: {NavAgent: {speed: 6}, NavObstacle: {radius: 1, enabled: false}}}");
        unit->SetPosition(position);
        return unit->Get<NavAgent>();
    }
    static bool IsAt(Ref<NavAgent> agent, Vec3 place) {
        return glm::distance(agent->Object().Position(), place) < 0.3f;
    }

    Ref<GameObject> ground;
};

TEST_F(NavMeshTest, AnAgentGoesRoundAnObstacleThatAppearsOnItsWay) {
    const auto agent = AgentAt({-10, 0, 0});
    const Vec3 goal(10, 0, 0);
    // Two points, the start and the goal, mean a straight way.
    EXPECT_EQ(agent->CalculatePath(goal).size(), 2u);
    agent->SetPath(agent->CalculatePath(goal));
    Step(10);
    Spawn("{name: Wall, components: {NavObstacle: {size: [2, 1, 10]}}}");
    Step();
    // Ten frames at speed 6 cover at most 1 unit, so the straight way left is no more than 20.
    // More than 21 shows that the path already leads round the wall.
    EXPECT_GT(agent->RemainingDistance(), 21);
    EXPECT_TRUE(StepUntil(
        [&] {
            const Vec3 place = glm::abs(agent->Object().Position());
            // Taking absolute values folds the wall's four quarters into one. The wall reaches 1
            // in x and 5 in z, and the check leaves half a unit at its edges.
            EXPECT_FALSE(place.x < 0.5f && place.z < 4.5f);
            return IsAt(agent, goal);
        },
        10));
}

TEST_F(NavMeshTest, AgentsPassEachOtherAndAcceptOutsideMoves) {
    // The start of the second agent is 0.1 to the side, so the two do not begin exactly in line.
    const auto left = AgentAt({-8, 0, 0}), right = AgentAt({8, 0, 0.1f});
    left->SetDestination({8, 0, 0});
    right->SetDestination({-8, 0, 0});
    EXPECT_TRUE(StepUntil(
        [&] {
            EXPECT_GT(glm::distance(left->Object().Position(), right->Object().Position()), 0.7f);
            return IsAt(right, {-8, 0, 0});
        },
        10));
    // The agent must accept the new place instead of snapping back, and then walk to its old
    // destination without being told again.
    left->Object().SetPosition({20, 0, 10});
    Step();
    EXPECT_TRUE(IsAt(left, {20, 0, 10}));
    EXPECT_TRUE(StepUntil([&] { return IsAt(left, {8, 0, 0}); }, 10));
}

TEST_F(NavMeshTest, AUnitSwitchesBetweenAgentAndObstacleWithoutJumping) {
    const auto agent = AgentAt({3, 0, 3});
    for (const bool walks : {false, true}) {
        agent->SetEnabled(walks);
        agent->Get<NavObstacle>()->SetEnabled(!walks);
        // IsOnNavMesh follows the switch at once, while the hole that the obstacle cuts is looked
        // for two frames later.
        EXPECT_EQ(agent->IsOnNavMesh(), walks);
        Step(2);
        EXPECT_EQ(NavMesh::SamplePosition({3, 0, 3}, 0.2f).has_value(), walks);
        EXPECT_TRUE(IsAt(agent, {3, 0, 3}));
    }
    Destroy(ground);
    Step(2);
    EXPECT_FALSE(agent->IsOnNavMesh());
}

TEST_F(NavMeshTest, AGrowingWallPushesAgentsAhead) {
    const auto agent = AgentAt({-15, 0, 0});
    const auto wall =
        Spawn("{name: Wall, components: {NavObstacle: {center: [-20, 0, 0], size: [2, 1, 40]}}}")->Get<NavObstacle>();
    // The wall grows to both sides of x = -20, so its near edge moves 0.05 a frame from -19 to
    // -10, past the place where the agent started.
    for (; wall->size.x < 20; Step()) wall->size.x += 0.1f;
    EXPECT_GT(agent->Object().Position().x, -10.6f);
    EXPECT_TRUE(agent->IsOnNavMesh());
}

}  // namespace
}  // namespace hexfief
