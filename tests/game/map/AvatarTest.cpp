/*
 * Follows the lord's avatar across the meadow map: planning a path, walking it, paying stamina,
 * being stopped, and resuming after a restart. A first tap on a cell draws the path and a second
 * one on the same cell starts the walk, so many tests tap twice. Position and stamina are compared
 * both on the avatar and in the saved player data, because a restart has to bring both back.
 */
#include "game/map/MeadowTest.h"

namespace hexfief {
namespace {

using testing::Contains;
using testing::Not;

class AvatarTest : public MeadowTest {
protected:
    /// A letter for each shown arrow of the path: "g" for a green one, and "r" for a red one.
    static std::string Arrows() {
        // Arrows are root objects of the map scene whose names begin with "Move". Inactive ones
        // are skipped, since hidden arrows may stay in the scene.
        std::string colors;
        for (const auto& object : Scenes::Roots("Map")) {
            if (!object->ActiveSelf() || !object->Name().starts_with("Move")) continue;
            const Color color = object->GetInChildren<SpriteRenderer>()->color;
            colors += color.g > color.r ? 'g' : 'r';
        }
        return colors;
    }
};

TEST_F(AvatarTest, OneTapPlansAndASecondWalksPayingForEachTileLeft) {
    Stamina().SetStamina(3);
    EventLog log;
    TapCell(Cell(3));
    Wait(0.5f);
    // The path costs 2 + 1 + 1 = 4 but there are only 3 stamina, so its later arrows are red. It
    // is still drawn in full.
    EXPECT_EQ(Arrows(), "gggrrr");
    EXPECT_EQ(Avatar().Pos(), Cell(0));
    EXPECT_THAT(log.Take(), Contains(GameEvent::PathPoint).Times(4));

    Stamina().SetStamina(10);
    TapCell(Cell(3));
    Wait(2.5f);
    EXPECT_EQ(Avatar().Pos(), Cell(3));
    EXPECT_EQ(Info().PlayerLord->LastPos, Cell(3));
    // The starting tile costs 2 to leave and the next two cost 1 each; the tile of arrival isn't
    // paid for.
    EXPECT_EQ(Stamina().Stamina(), 10 - 2 - 1 - 1);
    EXPECT_EQ(Arrows(), "");
    EXPECT_THAT(log.Take(), Contains(GameEvent::MAP_InteractObject).Times(1));
}

TEST_F(AvatarTest, AKillDuringAWalkKeepsEachStepAndWhatItCost) {
    Stamina().SetStamina(10);
    TapCell(Cell(4));
    TapCell(Cell(4));
    ASSERT_TRUE(StepUntil([] { return Avatar().Pos() == Cell(2); }));
    Step(3);
    const float stamina = Stamina().Stamina();
    // Makes sure that something has been charged, or the comparison after the restart would prove
    // nothing.
    ASSERT_LT(stamina, 10);
    RestartKilled();
    EXPECT_EQ(Avatar().Pos(), Cell(2));
    EXPECT_EQ(Stamina().Stamina(), stamina);
}

TEST_F(AvatarTest, AKillInTheFrameOfAStepOrOfItsChargeBringsBackTheCellAndTheStaminaOfThatFrame) {
    Stamina().SetStamina(10);
    // In turn the frame in which the lord enters a cell, and the one in which a cell is charged, which comes at
    // another moment of the walk.
    for (int kill = 0; kill < 4; ++kill) {
        TapCell(Cell(6));
        TapCell(Cell(6));
        const Vec3i cell = Info().PlayerLord->LastPos;
        const float stamina = Stamina().Stamina();
        ASSERT_TRUE(StepUntil([&] {
            return kill % 2 == 0 ? Info().PlayerLord->LastPos != cell : Stamina().Stamina() != stamina;
        })) << kill;
        // The expected values are copied in the very frame of the change, before the restart
        // replaces the state they come from.
        const Vec3i cellThen = Info().PlayerLord->LastPos;
        const float staminaThen = Stamina().Stamina();
        RestartKilled();
        EXPECT_EQ(Avatar().Pos(), cellThen) << kill;
        EXPECT_EQ(Stamina().Stamina(), staminaThen) << kill;
    }
    // Guards against a run in which the lord never got anywhere.
    EXPECT_NE(Avatar().Pos(), Cell(0));
}

TEST_F(AvatarTest, TheLastStaminaStillBuysAStepAndNoneBuysNothing) {
    Stamina().SetStamina(1);
    // Leaving the first tile costs 2, but a single point is enough to make the step. With nothing
    // left, the second attempt doesn't move him.
    WalkTo(Cell(4));
    EXPECT_EQ(Avatar().Object().Position(), Map().CellToGround(Cell(1)));
    WalkTo(Cell(4));
    Wait(1);
    EXPECT_EQ(Avatar().Pos(), Cell(1));
}

TEST_F(AvatarTest, AnUnusedObjectHaltsTheWalkOnceButNeverAtItsStart) {
    // The pile is still unused, but a walk that begins on it isn't halted by it.
    Avatar().PlaceAt(Cell(kPile));
    WalkTo(Cell(kPile - 2));
    EXPECT_EQ(Avatar().Pos(), Cell(kPile - 2));

    Stamina().SetStamina(10);
    const int gold = Info().Gold();
    WalkTo(Cell(kPile + 3));
    EXPECT_EQ(Avatar().Pos(), Cell(kPile));
    EXPECT_EQ(Stamina().Stamina(), 10 - 2 - 1) << "two steps, and one charge for the shortened path";
    EXPECT_EQ(Info().Gold(), gold + 10);
}

TEST_F(AvatarTest, APanelCancelsTheWalkWithoutAnArrival) {
    TapCell(Cell(4));
    TapCell(Cell(4));
    Wait(1);
    EventLog log;
    UIManager::Open("PopupCommon", {"Alert", "Halt", "Okay"});
    // Long enough for the remaining cells, so staying on the first one shows that the walk was
    // cancelled and not just delayed.
    Wait(3);
    EXPECT_EQ(Avatar().Pos(), Cell(1));
    EXPECT_EQ(Arrows(), "");
    EXPECT_THAT(log.Take(), Not(Contains(GameEvent::MAP_InteractObject)));
    driver.Restart();
    EXPECT_EQ(Avatar().Pos(), Cell(1));
}

TEST_F(AvatarTest, ADefeatAndAJumpAreRememberedAsTheLordsPlace) {
    WalkTo(Cell(3));
    Announce(GameEvent::CombatLose);
    // A defeat puts the lord back by one cell on the way he came.
    EXPECT_EQ(Avatar().Pos(), Cell(2));
    EXPECT_EQ(Info().PlayerLord->LastPos, Cell(2));

    Announce(GameEvent::TeleportPlayer, {Cell(12)});
    // Restarting straight after the jump shows that the new place was stored at once.
    driver.Restart();
    EXPECT_EQ(Avatar().Pos(), Cell(12));
}

TEST_F(AvatarTest, OnlyARevealedObjectShowsItsTooltipWhichLeavesThePathAlone) {
    EditRow<MapObjectDataRow>("meadow_pile").model = TD::MapObject("gold_1")->model;
    TapCell(Cell(kPile));
    EXPECT_FALSE(UIManager::IsOpened("PopupTooltip"));

    // Clears the planned path. Otherwise the next tap on the pile would be the second one and
    // start the walk.
    Announce(GameEvent::MAP_StopPlayer);
    Announce(GameEvent::SetViewRange, {8.0f});
    Step(2);
    TapCell(Cell(kPile));
    Wait(0.5f);
    EXPECT_TRUE(UIManager::IsOpened("PopupTooltip"));
    EXPECT_NE(Arrows(), "");
}

TEST_F(AvatarTest, AnObjectsCostReplacesThatOfItsGround) {
    EditRow<MapObjectDataRow>("meadow_pile").staminaCost = 2.5f;
    // The tilemap is given its costs again after the row has changed.
    Map().AddPenaltyToTilemap();
    for (const auto [x, cost] : {std::pair(kPile, 2.5f), {0, 2}, {18, 1}, {40, 1}}) {
        Avatar().PlaceAt(Cell(x));
        // The required stamina is a change and thus negative. On the pile it is 2.5 alone, not
        // added to the cost of the ground.
        EXPECT_EQ(Avatar().GetRequiredStamina(), -cost) << x;
    }
}

}  // namespace
}  // namespace hexfief
