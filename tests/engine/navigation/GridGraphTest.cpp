/*
 * Lays a small map of hexagonal tiles and checks cell geometry, path costs, unreachable goals and
 * a walker that follows its path. Every tile carries a GraphUpdate whose tag and penalty feed the
 * graph, and the tests change these through the fixture. Positions are given as cells and turned
 * into world places by the grid.
 */
#include "engine/core/Time.h"
#include "engine/navigation/Seeker.h"
#include "support/AppTest.h"

namespace hexfief {
namespace {

class GridGraphTest : public AppTest {
protected:
    /// Seven columns by five rows of grass, around cell (0, 0).
    GridGraphTest() {
        const auto map = Spawn(R"(
name: Grid
position: [3, 0, -7]
components: {HexGrid: , GridGraph: {tags: [Grass, Swamp, Water], blockedTags: [Water]}}
)");
        grid = map->Get<HexGrid>();
        graph = map->Get<GridGraph>();
        for (int index = 0; index < 35; ++index) {
            // Index 0 becomes cell (-3, -2) and index 34 becomes (3, 2).
            const Vec3i cell(index % 7 - 3, index / 7 - 2, 0);
            const auto tile = GameObject::Create("Tile", map);
            tile->SetPosition(grid->CellToWorld(cell));
            tiles[cell] = tile->Add<GraphUpdate>();
        }
    }

    Vec3 At(int x, int y) const { return grid->CellToWorld({x, y, 0}); }
    // Throws for a cell outside the seven by five tiles.
    GraphUpdate& Tile(int x, int y) { return *tiles.at({x, y, 0}); }

    Ref<HexGrid> grid;
    Ref<GridGraph> graph;
    std::unordered_map<Vec3i, Ref<GraphUpdate>> tiles;
};

TEST_F(GridGraphTest, NeighboursShareAnEdgeOnEveryRow) {
    for (const auto& [cell, tile] : tiles) {
        const Vec3 center = grid->CellToWorld(cell);
        for (const Vec3i next : HexGrid::Neighbours(cell)) {
            const Vec3 step = grid->CellToWorld(next) - center;
            EXPECT_NEAR(glm::length(step), 1.75f, 0.001f);
            // Just before the middle between two cells the point belongs to the first, just after
            // it to the next. Adding kUp shows that height does not matter.
            EXPECT_EQ(grid->WorldToCell(center + step * 0.49f + kUp), cell);
            EXPECT_EQ(grid->WorldToCell(center + step * 0.51f), next);
        }
        // A path includes its start, so it has one node more than the distance; from a cell to
        // itself it has one.
        EXPECT_EQ(int(graph->FindPath(At(-1, -1), center).nodes.size()), HexGrid::Distance({-1, -1, 0}, cell) + 1);
    }
}

TEST_F(GridGraphTest, GoesRoundWhatCostsMoreThanTheDetour) {
    const auto steps = [&](std::vector<int> penalties) {
        return graph->FindPath(At(-2, 0), At(2, 0), penalties).nodes.size() - 1;
    };
    Tile(0, 0).tag = "Swamp";
    // Going straight takes 4 steps and going round takes 5. A penalty of 1000 costs less than the
    // extra step, but together with 800 for the second tag, Swamp, it costs more.
    Tile(0, 0).penaltyDelta = 1000;
    EXPECT_EQ(steps({}), 4u);
    EXPECT_EQ(steps({0, 800}), 5u);
    // The new penalty would be enough for the detour by itself, but it does not count until the
    // graph is scanned again.
    Tile(0, 0).penaltyDelta = 2000;
    EXPECT_EQ(steps({}), 4u);
    graph->Scan();
    EXPECT_EQ(steps({}), 5u);
}

TEST_F(GridGraphTest, EndsAtTheNearestWalkableCellOrFailsWhenCutOff) {
    // Water fills the column x = 1 in all five rows, so cell (3, 0) can be walked on but not
    // reached. A goal beyond the map's edge instead ends at the nearest tile, (-3, 0).
    for (int y = -2; y <= 2; ++y) Tile(1, y).tag = "Water";
    EXPECT_EQ(graph->FindPath(At(0, 0), At(-40, 0)).nodes.back().cell, Vec3i(-3, 0, 0));
    EXPECT_TRUE(graph->FindPath(At(0, 0), At(3, 0)).error);
}

TEST_F(GridGraphTest, TheMoverWalksTheLatestPathWhichArrivesEvenInFrozenTime) {
    const auto walker = Spawn("{name: Walker, components: {Seeker: , PathMover: {speed: 3.5}}}");
    const auto mover = walker->Get<PathMover>();
    int deliveries = 0;
    walker->Get<Seeker>()->pathCompleted.Connect(mover, [&](const GridPath&) { ++deliveries; });
    walker->SetPosition(At(-2, 0));
    Time::SetScale(0);
    // The second search replaces the first within the same frame, so a single path is delivered,
    // the one to x = 2.
    for (const int x : {-3, 2}) {
        mover->destination = At(x, 0);
        mover->SearchPath();
    }
    // Paths are delivered in a later frame, never inside SearchPath.
    EXPECT_EQ(deliveries, 0);
    Step(2);
    EXPECT_EQ(deliveries, 1);
    // Four steps of 1.75 make 7; time is frozen, so the walker has the path but has not moved.
    EXPECT_NEAR(mover->RemainingDistance(), 7, 0.001f);

    Time::SetScale(1);
    // One second at 3.5 covers half of the way. The 62 frames that follow are two more than the
    // rest needs.
    Step(60);
    EXPECT_NEAR(mover->RemainingDistance(), 3.5f, 0.01f);
    EXPECT_NEAR(mover->Velocity().x, 3.5f, 0.01f);
    Step(62);
    EXPECT_TRUE(mover->ReachedEndOfPath());
    EXPECT_EQ(walker->Position(), At(2, 0));
    EXPECT_EQ(mover->Velocity(), Vec3(0));
    mover->SearchPath();
    // A new search withdraws the arrival at once, before its path is there.
    EXPECT_FALSE(mover->ReachedEndOfPath());
}

}  // namespace
}  // namespace hexfief
