/*
 * Follows a field from its entry to its end: where squads and outposts are placed, how the
 * tutorial events give orders, when the clock runs out, and what a win saves. Most tests change
 * the player's data or the stage tables first and then call Enter, since the field is built from
 * them at that moment. A win is raised as an event, without a fight. After it the tests look at
 * the saved progress, the owner of the tile and the map that comes up.
 */
#include "FieldTest.h"
#include "game/field/Outpost.h"
#include "game/field/SpawnSpot.h"
#include "game/map/TilemapSaveAndLoader.h"
#include "game/player/GameManager.h"
#include "support/PlayerTest.h"

namespace hexfief {
namespace {

using testing::Contains;
using testing::ElementsAre;

class FieldPlayManagerTest : public FieldTest {
protected:
    static void Win() { EventManager::RequestEvent(GameEvent::FIELD_ExitToMap_Win); }
    static std::string MapName() { return Scenes::FindFirst<TilemapGroup>()->Object().Name(); }
};

TEST_F(FieldPlayManagerTest, SquadsGatherAtThePostAndFaceTheEnemiesOfThatFieldAlone) {
    // Eight teams, 10 to 17, join team 5 of the fixture, which makes nine squads. Index 99 is
    // selected but has no team behind it.
    for (int team = 10; team < 18; ++team) AddTeam(team, "hero_2", 1);
    Info().SelectedTeams().push_back(99);
    Enter();

    ASSERT_EQ(Field().fieldPlayInfo.PlayerSquads.size(), 9u) << "a selected team that has gone is left out";
    EXPECT_EQ(Own()->Object().Name(), "Squad_TeamIdx_5");
    EXPECT_EQ(CellOf(Own()), Entry());
    for (const auto& squad : Field().Squads()) {
        EXPECT_EQ(Map().GetTerrainTile(CellOf(squad))->fieldIdx, 1);
        // Works both ways: players stand on the entry cell or next to it, and no enemy does. Those
        // are only seven hexes, so nine squads have to share some.
        EXPECT_EQ(squad->IsPlayer(), HexGrid::Distance(CellOf(squad), Entry()) <= 1);
    }
    EXPECT_EQ(CellOf(MainGarrison()), Goal());

    std::vector<std::pair<Vec3i, FactionType>> mains;
    for (const auto& outpost : Field().fieldPlayInfo.Outposts) {
        if (outpost->info.isMainOutpost) mains.emplace_back(outpost->Get<TileObject>()->cellPos, outpost->Faction());
    }
    // The order matters here: the enemy's main outpost is listed before the player's.
    EXPECT_THAT(mains, ElementsAre(std::pair(Goal(), FactionType::Enemy), std::pair(Entry(), FactionType::Player)));
    EXPECT_FALSE(Play().Object().ActiveSelf());
}

TEST_F(FieldPlayManagerTest, BadContentIsSkippedOrRefused) {
    // The field attacked is the one after the last cleared, so 40 asks for 41. The refusal must
    // leave the map active and the state unchanged.
    Info().SetClearFieldIdx(40);
    Field().EnterField();
    EXPECT_TRUE(TakeError("has no field 41"));
    EXPECT_EQ(State(), SceneStateType::Map);
    EXPECT_TRUE(Play().Object().ActiveSelf());

    Info().SetClearFieldIdx(0);
    Info().SelectedTeams().clear();
    // With no team selected and no spot that names a known spawn, the field opens without a single
    // squad.
    for (const auto& spot : Scenes::FindAll<SpawnSpot>()) spot->id = "nobody";
    Enter();
    EXPECT_TRUE(TakeError("SpawnData is null"));
    EXPECT_TRUE(Field().Squads().empty());

    EventLog log;
    // Both events need squads that are not there. The log holds just these two, so neither sets
    // off another event.
    EventManager::RequestEvent(GameEvent::FTUE_event_field3);
    EventManager::RequestEvent(GameEvent::FTUE_event_field5);
    EXPECT_THAT(log.Take(), ElementsAre(GameEvent::FTUE_event_field3, GameEvent::FTUE_event_field5));
}

TEST_F(FieldPlayManagerTest, TheTutorialsEventsGiveAWholeOrder) {
    Enter();
    const auto enemy = MainGarrison();
    // With this hero in the first place, the garrison is the squad that the second event picks as
    // the target.
    enemy->info->heroInfos[0].id = "hero_1007";
    EventManager::RequestEvent(GameEvent::FTUE_event_field3);
    EXPECT_EQ(Field().selectedSquad, Own());
    // Gives the ring time to open before its button is tapped.
    Wait(1.5f);
    driver.TapUi("Ring/Move");
    EventManager::RequestEvent(GameEvent::FTUE_event_field5);
    EXPECT_EQ(Own()->movement->trTarget, Ref(enemy->Object()));
}

TEST_F(FieldPlayManagerTest, ASceneIsHiddenOnlyOnceAnotherHasLoaded) {
    AddScene("name: Elsewhere");
    GameManager::Inst()->Run(FieldPlayManager::LoadSceneAsyncAndDeactivateCurrent("Elsewhere", "Map"));
    // Run has only started the load, so the map must still be showing here. It goes once the other
    // scene is in.
    EXPECT_TRUE(Map().Object().ActiveInHierarchy());
    ASSERT_TRUE(StepUntil([] { return !Map().Object().ActiveInHierarchy(); }, 1));
    EXPECT_TRUE(Scenes::IsLoaded("Elsewhere"));
}

TEST_F(FieldPlayManagerTest, WhoeverHasSeenTheTutorialIsShownBothConditions) {
    Info().SawFTUEs.push_back(1000);
    Enter();
    EXPECT_TRUE(driver.Shows(TD::TextString("VictoryConditions")));
    EXPECT_FALSE(driver.Shows(TD::TextString("DefeatConditions")));
    Wait(3);
    // The conditions come one after the other, and their panel must be closed by the time the
    // screen effect opens.
    EXPECT_TRUE(driver.Shows(TD::TextString("DefeatConditions")));
    driver.UntilPanel("PopupScreenFx", 3);
    EXPECT_FALSE(UIManager::IsOpened("PanelResultCondition"));
}

TEST_F(FieldPlayManagerTest, TheClockEndsTheFieldButNotOnStageZero) {
    SetConfig("field_limit_time", "12");
    Enter();
    EXPECT_EQ(driver.TextOf("Clock/Time"), "11s");
    Wait(1.5f);
    // The clock shows whole seconds at 11 and a tenth as well at 9.4.
    EXPECT_EQ(driver.TextOf("Clock/Time"), "9.4s");

    Info().SetStage(0);
    // Another 12 seconds are more than the whole limit, so the field would have ended on any stage
    // where the clock counts.
    Wait(12);
    EXPECT_EQ(State(), SceneStateType::Field);

    Info().SetStage(1);
    EventLog log;
    UntilState(SceneStateType::Map, 10);
    EXPECT_THAT(log.Take(), Contains(GameEvent::FIELD_ExitToMap_Lose));
    EXPECT_EQ(Info().ClearFieldIdx(), 0);
}

TEST_F(FieldPlayManagerTest, AWinAndItsDeadAreSavedAtOnce) {
    Enter();
    const Vec3i goal = Goal();
    // Three of ten soldiers fall, which leaves 7 in the team and 12 - 3 = 9 owned.
    std::fill_n(Own()->info->unitHps.begin(), 3, 0);
    Win();
    Step(3);

    // As after a kill: the save is read before the quit writes it again.
    PlayInfo::Inst()->SetClearFieldIdx(-7);
    // The -7 was set after the win had been saved. Reading 1 from the new PlayInfo shows that the
    // value comes from that save.
    DestroyComponent(PlayInfo::Inst());
    Step();
    GameObject::Create("PlayInfo")->Add<PlayInfo>();
    EXPECT_EQ(Info().ClearFieldIdx(), 1);
    EXPECT_EQ(Info().GetUnitTeam(kTeam)->UnitCount, 7);
    EXPECT_EQ(Info().GetUnitCount("sword_1"), 9);
    EXPECT_EQ(Map().GetTileInOrder(goal)->Property()->Faction(), FactionType::Player);
    EXPECT_TRUE(Field().Squads().empty());
}

TEST_F(FieldPlayManagerTest, TheLastFieldLeadsToTheNextStagesMap) {
    AddContent(R"(
        name: Stage2
        include: Tiles/Stage
        override:
          Terrain: {children: [{include: Tiles/Ground, with: {id: grass, tag: grass, model: grass_0}}]})");
    // Makes the first field the stage's last one, so a single win leads on to the next stage.
    EditRow<StageDataRow>("Stage1").finalFieldIdx = 1;
    Enter();
    Win();
    // The old map has to go first. Still being ready, it could otherwise satisfy the wait on the
    // next line at once.
    ASSERT_TRUE(StepUntil([] { return !MapPlayManager::Exists() || !Play().IsReady(); }));
    UntilMapReady();

    EXPECT_EQ(Info().Stage(), 2);
    EXPECT_EQ(Info().ClearFieldIdx(), TD::Stage("Stage2")->defaultFieldIdx);
    EXPECT_EQ(MapName(), "Stage2");
    EXPECT_EQ(Avatar().Pos(), Map().GetStartPointPos());
}

TEST_F(FieldPlayManagerTest, WithoutANextMapTheStageIsKept) {
    EditRow<StageDataRow>("Stage1").finalFieldIdx = 1;
    // Now no row carries the number 2 that would follow stage 1, so the win counts for the field
    // while the stage stays.
    EditRow<StageDataRow>("Stage2").number = 20;
    Enter();
    Win();
    EXPECT_TRUE(TakeError("다음 스테이지"));
    EXPECT_EQ(Info().Stage(), 1);
    EXPECT_EQ(Info().ClearFieldIdx(), 1);
    EXPECT_TRUE(UIManager::IsOpened("PopupScreenFx"));

    // The row after the third stage only marks the end.
    EditRow<StageDataRow>("Stage3").number = 30;
    // The inner assignment gives Stage1's row the number 3 and hands the same 3 to SetStage, so
    // the map in play passes for the third stage. Stage3 gave up that number just before, so the
    // two rows do not clash.
    Info().SetStage(EditRow<StageDataRow>("Stage1").number = 3);
    Wait(4);
    Enter();
    Win();
    Wait(1);
    EXPECT_EQ(Info().Stage(), 3);
    EXPECT_EQ(Info().ClearFieldIdx(), 2);
    EXPECT_EQ(MapName(), "Stage1");
}

TEST_F(FieldPlayManagerTest, AMapBattleTakesTheSelectedTeamByItsIndex) {
    // Team 5 stands at position 0 of the list, and this new team has the index 0. Mixing up
    // position and index would bring its one soldier into battle instead of ten.
    AddTeam(0, "hero_2", 1);
    const auto castle = Map().GetMainCastle()->Property();
    castle->ArrangeMonster("goblin_scouts");
    GamePlayManager::Inst()->EnterBattle_FromMap(castle);

    const BattleInfo& battle = *GamePlayManager::Inst()->battleInfo;
    EXPECT_EQ(battle.playerSquadInfo->selectedIdx, kTeam);
    EXPECT_EQ(battle.playerStartUnitCount, 10);
    EXPECT_EQ(battle.enemyStartUnitCount, TD::Monster("goblin_scouts")->unitCount);
    EXPECT_EQ(State(), SceneStateType::Battle);
}

}  // namespace
}  // namespace hexfief
