/*
 * Reads a small stage drawn as text and checks the plan made from it. One test looks up cells of
 * the valid stage; the other spoils it by one replacement at a time and expects a `ContentError`
 * with the right reason. Both go through the same helper, which reads and then checks, so faults
 * of spelling and faults of play surface alike.
 */
#include "bake/stages/StagePlan.h"
#include "engine/core/Format.h"
#include "support/AppTest.h"

namespace hexfief {
namespace {

constexpr const char* kStage = R"(stage: Stage1
marks:
  C: {building: castle_1, faction: Player}
  S: {object: start}
  e: {entry: true}
  W: {object: portal_heath}
  w: {object: wood_1}
  A: {building: camp_1, main: true, spawn: 10001}
land: |2
    f   f   .   g   G   m
  g   gC  g1  =   g   GA   # a comment
    gS  g   .   .   ge  s
  .   s   .   .   s   c
fields: |2
   h h . 0 0 0
  h h h h 0 0
   h h . . 0 0
  . h . . 0 0
)";

struct BakeStages : AppTest {
    StagePlan Read(const std::string& yaml) {
        auto plan = StagePlan::Read(ParseYaml(yaml, "stage.yaml").at(0), sources, Reader());
        plan.Check(sources.tables);
        return plan;
    }

    StageSources sources{SourceFolder() / "content", Reader()};
};

TEST_F(BakeStages, CellsCountFromTheBottomLeft) {
    const StagePlan plan = Read(kStage);
    // The castle `gC` is the second cell of the second row from the top. With four rows that is x
    // 1 and y 2.
    EXPECT_EQ(plan.Seat()->cell, Vec3i(1, 2, 0));
    EXPECT_EQ(plan.Seat()->field, -1);
    EXPECT_EQ(plan.At({2, 2, 0})->mark->slot, 1);
    EXPECT_EQ(plan.At({5, 2, 0})->faction, FactionType::Enemy);
    EXPECT_EQ(plan.At({5, 2, 0})->ground.height, plan.At({4, 2, 0})->ground.height + 1);
    EXPECT_EQ(plan.At({2, 1, 0}), nullptr);
}

TEST_F(BakeStages, RefusesWhatCouldNotBePlayed) {
    // Each `from` must occur in the stage as written, spaces included, or the replacement changes
    // nothing and no error comes. For example, `h h h h h 0` takes cell (4, 2) out of field 0,
    // while the entry at (4, 1) just below it stays in that field.
    const struct {
        const char *from, *to, *error;
    } faults[] = {
        {"G   m", "G   z", ":10: cell (5, 3): there is no ground 'z'"},
        {"G   m", "Gz  m", ":10: cell (4, 3): there is no mark 'z'"},
        {"G   m", "G", ":10: this row has 5 cells"},
        {"    f   f", "  f   f", ":10: every second row is indented"},
        {"G   m", "G   m2", "nothing can stand on mountain"},
        {"G   m", "G2  m", "a slot needs a castle in its own field"},
        {"gS", "g", "needs a starting point"},
        {"f   f", "fS  f", "already has a starting point"},
        {"gC", "g", "needs a castle"},
        {"G   m", "GW  m", "the portal leads to no ground"},
        {"=   g   GA", ".   gw  GA", "the lord cannot get here"},
        {"ge  s\n  .   s   .   .   s ", "g   s\n  .   s   .   .   se", "must lie on an indented row"},
        {"h h h h 0 0", "h h h h h 0", "the cells around an entry must lie in its field"},
        {", spawn: 10001", "", "a main outpost needs a spawn"},
        {"camp_1", "farm_1", "a main outpost is a castle, fortress, camp or post"},
        {". 0 0 0", ". 0 0 1", "needs an entry in field 1"},
        {"  . h . . 0 0\n", "", "every second row is indented"},
    };
    for (const auto& [from, to, error] : faults) {
        EXPECT_THAT([&] { Read(Replace(kStage, from, to)); },
                    testing::ThrowsMessage<ContentError>(testing::HasSubstr(error)));
    }
}

}  // namespace
}  // namespace hexfief
