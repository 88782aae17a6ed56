/*
 * Checks the running of the map between player actions: where the lord starts, what a combat pays,
 * how orders and tents count down, and what the save holds. Most tests announce a game event or
 * call the play manager directly, then compare the live record with the one read back by Saved.
 * Restarts in the middle of a test show whether a change was really stored. Several waits depend
 * on countdowns that move in whole steps of one, so changing a duration by a fraction can change
 * the expected result.
 */
#include "game/framework/ORVAExtension.h"
#include "game/map/MeadowTest.h"
#include "game/player/GameManager.h"
#include "game/quest/QuestTest.h"
#include "game/ui/Dialogs.h"

namespace hexfief {
namespace {

using testing::Contains;

class MapPlayTest : public MeadowTest {
protected:
    // Looked up on every call, because a restart loads the tiles again and a reference kept from
    // before would point to the old ones.
    static Ref<TileProperty> Barracks() { return Map().GetTileInOrder(Cell(18))->Property(); }

    // Reads the stored save and not the live record, so a change that was made but not yet saved
    // shows up as a difference.
    static PlayData Saved() { return PlayData::FromJson(ORVAExtension::LoadJson(PlayData::kSaveKey)); }

    /// As the combat leaves the record: a win empties the enemy's side.
    void EndCombat(bool isWin) {
        // The combat data has to be complete before OnExitCombatScene, which judges the result by
        // it. Three units stood on the enemy's side, and a win pays experience for each.
        Info().EnemyUnitsBefore = {{TD::CombatUnits().front()->id, 3}};
        Info().CurrentCombatData = std::make_shared<CombatEnterData>();
        Info().CurrentCombatData->EnemyTroopId = "army_1";
        if (!isWin) *Info().CurrentCombatData->EnemyUnits = Info().EnemyUnitsBefore;
        UIManager::CloseAllPanel();
        Play().OnExitCombatScene();
    }
};

TEST_F(MapPlayTest, TheLordStartsOnTheStartPointAfterAStageChangeAndWhenHisCellIsGone) {
    Info().PlayerLord->LastPos = {40, 40, 0};
    driver.Restart();
    EXPECT_EQ(Avatar().Pos(), Cell(0));

    Avatar().PlaceAt(Cell(9));
    // The flag is cleared once the new stage has taken over, so waiting for that first keeps
    // UntilMapReady from being satisfied by the old map.
    GameManager::Inst()->isStageChanged = true;
    Play().CheatNextMap();
    ASSERT_TRUE(StepUntil([] { return !GameManager::Inst()->isStageChanged; }));
    UntilMapReady();
    EXPECT_EQ(Avatar().Pos(), Cell(0));
    EXPECT_EQ(Info().PlayerLord->LastPos, Cell(0));
}

TEST_F(MapPlayTest, OnlyAWonCombatPaysExperienceAndIsRecorded) {
    const Lord& lord = *Info().PlayerLord;
    EventLog log;
    EndCombat(false);
    EXPECT_THAT(log.Take(), Contains(GameEvent::CombatLose));
    EXPECT_EQ(lord.Exp(), 0);

    EndCombat(true);
    EndCombat(true);
    EXPECT_THAT(log.Take(), Contains(GameEvent::CombatWin).Times(2));
    EXPECT_EQ(lord.Exp(), 2 * 3 * TD::CombatUnits().front()->unitExp);
    // Two wins over the same troop list its id once, while the count below goes up with each win.
    EXPECT_THAT(lord.WonEnemyTroopIds, testing::ElementsAre("army_1"));
    EXPECT_EQ(lord.WonEnemyCountForMainQuest, 2);
}

TEST_F(MapPlayTest, AMonstersRewardIsPaidOnTheButtonOrAtOnceWhenTheDialogIsRefused) {
    auto& monster = EditRow<MonsterDataRow>(TD::Monsters().front()->id);
    monster.victoryGold = 70;
    const int gold = Info().Gold();
    // Arranges the monster anew each time, since a win removes it from the tile.
    const auto fight = [&](bool isWin) {
        Barracks()->ArrangeMonster(monster.id);
        Announce(GameEvent::BATTLE_EndBattle_FromMap, {Barracks(), isWin});
        Wait(0.5f);
    };
    fight(true);
    EXPECT_EQ(Barracks()->ArrangedMonsterId(), "");
    EXPECT_EQ(Info().Gold(), gold);
    driver.TapUi("Okay");
    EXPECT_EQ(Info().Gold(), gold + 70);

    fight(false);
    EXPECT_EQ(Barracks()->ArrangedMonsterId(), monster.id);
    // No button is pressed after the lost fight or after this one, yet the second 70 arrives: a
    // reward whose dialog can't open is paid straight away.
    fight(true);
    EXPECT_EQ(Info().Gold(), gold + 140);
}

TEST_F(MapPlayTest, BuildingsCapturedInTheFieldAreThePlayersForGood) {
    Barracks()->SetFaction(FactionType::Enemy);
    // Without a list of buildings the event must change no owner. The second announcement names
    // the barracks, and the restart shows that the new owner was saved.
    Announce(GameEvent::FIELD_FISNISH_TO_MAP);
    EXPECT_EQ(Barracks()->Faction(), FactionType::Enemy);
    Announce(GameEvent::FIELD_FISNISH_TO_MAP, {std::vector{Barracks()}});
    driver.Restart();
    EXPECT_EQ(Barracks()->Faction(), FactionType::Player);
}

TEST_F(MapPlayTest, AnOrderPausesInFieldPlayAndArrivesWithTheHerosBonus) {
    // A bonus of 25 percent turns an order of 10 into 12.5, which is cut down to 12.
    EditRow<BuildingDataRow>(Barracks()->TileBuildingData()->id).heroEffect2 = 25;
    Barracks()->ArrangeHero("hero_1");
    const std::string unit = TD::Unit(1, UnitType::Sword)->id;
    const int before = Info().GetUnitCount(unit);

    Play().StartProdSoldier(unit, 10, 3.5f);
    Wait(1.1f);
    // The 10 that pass while the map is inactive must not count towards the order.
    Play().Object().SetActive(false);
    Wait(10);
    Play().Object().SetActive(true);
    Wait(2.5f);
    // The time falls by whole steps: one before the pause and two after it take 3.5 down to 0.5.
    // The next step uses up the rest and brings the soldiers in.
    EXPECT_EQ(Info().ProdSoldiersTimeLeft.at(unit), 0.5f);
    Wait(0.6f);
    EXPECT_EQ(Info().GetUnitCount(unit), before + 12);
    EXPECT_TRUE(Info().ProdSoldiersTimeLeft.empty());
    EXPECT_EQ(Saved().units.at(unit), before + 12);
}

TEST_F(MapPlayTest, AnOrderIsSavedWithItsCostAndArrivesAfterAKillOrAQuit) {
    const std::string unit = TD::Unit(1, UnitType::Sword)->id;
    const int units = Info().GetUnitCount(unit);
    Info().AddResource(ResourceType::Gold, -30);
    // Read after the cost is taken, so the check after the kill fails if the order was saved
    // without its payment.
    const int gold = Info().Gold();
    Play().StartProdSoldier(unit, 4, 6.5f);
    Step();
    RestartKilled();
    EXPECT_EQ(Info().Gold(), gold);
    EXPECT_EQ(Info().ProdSoldiersCount, (IdCounts{{unit, 4}}));

    Wait(1.1f);
    driver.Restart();
    const float timeLeft = Info().ProdSoldiersTimeLeft.at(unit);
    EXPECT_LT(timeLeft, 6.5f) << "the time went on";
    driver.Restart();
    EXPECT_LE(Info().ProdSoldiersTimeLeft.at(unit), timeLeft) << "nothing went back";
    // The extra 1 allows for the last step, which may overshoot: with 5.5 left, the order needs
    // six steps.
    ASSERT_TRUE(StepUntil([&] { return Info().GetUnitCount(unit) == units + 4; }, timeLeft + 1));
    EXPECT_TRUE(Info().ProdSoldiersTimeLeft.empty());
    Step();
    EXPECT_TRUE(Saved().ProdSoldiersCount.empty());
}

TEST_F(MapPlayTest, ATentRunsForEverAndStartsOverWhenAddedAgain) {
    SetConfig("free_gacha_production_time_1", "2.5");
    Info().FreeCommonGachaCount = 0;
    Announce(GameEvent::TentAdded, {0});
    // A time of 2.5 takes three steps, so nothing is ready yet when the tent is added again. Had
    // the first count gone on, a draw would be there by the next check, at 5 in all. Counted from
    // the second start, draws come at 3 and 6, and 6.3 have passed at the end.
    Wait(2.5f);
    Announce(GameEvent::TentAdded, {0});
    Announce(GameEvent::TentAdded, {4});
    Wait(2.5f);
    EXPECT_EQ(Info().FreeCommonGachaCount, 0);
    Wait(3.8f);
    EXPECT_EQ(Info().FreeCommonGachaCount, 2);
}

TEST_F(MapPlayTest, OwnedRareAndEpicDrawsAreProducedAgainAfterARestart) {
    // The slot doubles as the number of epic draws expected: none while just the rare object is
    // owned, one after the second pass. The rare count must still be 1 by then.
    for (const auto [slot, id] : {std::pair(0, "domain_11"), {1, "domain_12"}}) {
        Info().DomainObjects[slot] = id;
        driver.Restart();
        Wait(float(Info().GetDomainObjectEffect(id)) + 5);
        EXPECT_EQ(Info().FreeRareGachaCount, 1);
        EXPECT_EQ(Info().FreeEpicGachaCount, slot);
    }
}

TEST_F(MapPlayTest, AWinIsSavedAtOnceAndItsLossesWaitForTheReward) {
    EndCombat(true);
    // The open alert holds back the report of losses, while the save must already contain the win.
    Dialogs::Alert("The hoard");
    Wait(1);
    EXPECT_EQ(Saved().PlayerLord->WonEnemyCountForMainQuest, 1);
    EXPECT_FALSE(UIManager::IsOpened("PopupDeath"));
    driver.TapUi("Okay");
    driver.UntilPanel("PopupDeath", 1);
}

TEST_F(MapPlayTest, TilesThatAreLoadedAgainBringNoSecondStartUp) {
    EventLog log;
    // Loading the tiles again announces AllTilesLoaded a second time, which must neither start the
    // map again nor create another player.
    Map().LoadBuildTiles();
    Wait(2);
    EXPECT_THAT(log.Take(),
                testing::AllOf(Contains(GameEvent::AllTilesLoaded), testing::Not(Contains(GameEvent::MapPlayReady))));
    EXPECT_EQ(Scenes::FindAll<Player>().size(), 1u);
}

TEST_F(MapPlayTest, ATentsPictureFollowsItsCountdown) {
    SetConfig("free_gacha_production_time_1", "100");
    Wait(1);
    driver.TapUi("Menu/Domain");
    // With 100 for a full round, the second picture starts at exactly half left and the third at
    // exactly a fifth; 51 and 21 are the last values before each change.
    for (const auto [left, picture] : {std::pair(51.0f, 0), {50, 1}, {21, 1}, {20, 2}}) {
        Announce(GameEvent::ProducingGacha, {0, left});
        // News of another tent must leave the first tent's picture alone.
        Announce(GameEvent::ProducingGacha, {1, 99.0f});
        for (int each = 0; const char* name : {"Tent0/Waiting", "Tent0/Gathering", "Tent0/Ready"}) {
            EXPECT_EQ(bool(Driver::Find(name)), each++ == picture) << left << name;
        }
    }
}

/// A stage without a starting point, and without ground at the cell that then stands in for it.
struct StartlessMapTest : QuestTest {
    StartlessMapTest() {
        plan = R"(
marks: {C: {building: castle_1, faction: Player}}
land: |2
  .   gC
fields: |2
  . h
)";
    }
};

TEST_F(StartlessMapTest, ComesUpAllTheSame) {
    // With no starting point on the stage, the lord is put at the origin, although the plan has no
    // ground there.
    EXPECT_EQ(Avatar().Pos(), Vec3i(0));
    EXPECT_TRUE(UIManager::IsOpened("PanelMapPlay"));
}

}  // namespace
}  // namespace hexfief
