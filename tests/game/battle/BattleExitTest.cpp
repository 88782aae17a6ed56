/*
 * Ends battles and checks what is carried back to the map or the field. A battle is started or
 * entered, frozen, given wounds and deaths by hand, and then decided by time or by the last death.
 * The exit request then writes health, stamina and team counts back, moves the squads apart and
 * switches the scene state. Squad positions are read before the exit, because the retreat goals
 * are measured from them.
 */
#include "BattleTest.h"
#include "drive/ArmyDriving.h"
#include "game/field/FieldResultManager.h"
#include "game/field/Outpost.h"
#include "game/framework/EventManager.h"
#include "game/framework/ORVAExtension.h"
#include "game/tables/TD.h"

namespace hexfief {
namespace {

// Adds the way into a battle that starts from the field; the map battles call Start themselves.
class BattleExitTest : public BattleTest {
protected:
    static void AskToExit() { EventManager::RequestEvent(GameEvent::BATTLE_ExitToField); }

    /// Into a frozen battle of the field, with the main outpost's garrison.
    void Engage() {
        // The garrison is kept because the tests look at it again after the battle is over.
        // Freezing comes last, once the panel shows that the battle is up, so that wounds are
        // dealt by the test alone.
        Enter();
        garrison = MainGarrison();
        OrderAttack(driver, Own(), garrison);
        driver.UntilPanel("PanelBattle");
        Freeze();
    }

    Ref<Squad> garrison;
};

TEST_F(BattleExitTest, AMapBattlesDeadLeaveTheTeamThatFoughtOnceAndForGood) {
    // A second team of the same soldiers stands first in the list, so taking the dead from the
    // first team that matches by kind would hit the wrong one.
    Info().UnitTeams().insert(Info().UnitTeams().begin(), std::make_shared<UnitTeam>(UnitTeam{9, {}, "sword_1", 2}));
    const auto hidden = GameObject::Create("Hidden");
    // An object that was already inactive must stay so when the map is hidden for the battle and
    // shown again.
    hidden->SetActive(false);
    ASSERT_EQ(Scenes::Of(*hidden), "Map");
    Start(MakeSquad({"hero_1"}, "sword_1", 10), MakeSquad({}, "wild_goblin", 1));
    Freeze();
    EXPECT_FALSE(Map().Object().ActiveInHierarchy());
    // Ours(0) is the hero, so three soldiers die. The team goes from 10 to 7, and with the 2 of
    // the other team the player has 9.
    for (const int fallen : {0, 1, 2, 3}) Kill(Ours(fallen));

    AskToExit();
    Step(10);
    ASSERT_EQ(State(), SceneStateType::Battle) << "there is no result yet";
    TimeOut();
    UIManager::Close("PanelBattle");
    // The request is repeated to show that the dead are not taken off twice.
    AskToExit();
    AskToExit();
    Wait(1);
    EXPECT_FALSE(BattleManager::Exists());
    EXPECT_EQ(State(), SceneStateType::Map);
    EXPECT_TRUE(Map().Object().ActiveInHierarchy());
    EXPECT_FALSE(hidden->ActiveSelf());
    EXPECT_EQ(Info().GetUnitTeam(kTeam)->UnitCount, 7);
    EXPECT_EQ(Info().GetUnitTeam(9)->UnitCount, 2);
    EXPECT_EQ(Info().GetUnitCount("sword_1"), 9);
    const auto saved = PlayData::FromJson(ORVAExtension::LoadJson(PlayData::kSaveKey));
    EXPECT_EQ(saved.units.at("sword_1"), 9) << "saved without a quit";
}

TEST_F(BattleExitTest, ATeamOrAKindThatThePlayerLacksIsSkipped) {
    // The fight goes on without the team, and its dead are of a kind that the player has none of.
    // Writing them back must not create an entry for that kind.
    Info().RemoveUnitTeam(kTeam);
    Start(MakeSquad({}, "axe_1", 1), MakeSquad({}, "wild_goblin", 1));
    Kill(Ours(0));
    EXPECT_EQ(driver.TextOf("Ours/Count"), "NO MINION");
    FinishBattle(driver);
    Step(2);
    EXPECT_FALSE(Info().Units().contains("axe_1"));
}

TEST_F(BattleExitTest, AMonsterOnATileIsAttackedAndBeatenByTouch) {
    const Vec3i cell = Map().GetMainCastle()->cellPos + Vec3i(2, 0, 0);
    Map().BuildTile("farm_1", cell, FactionType::Player);
    Map().ArrangeMonsterToTile("goblin_scouts", cell);
    Info().AddHero("hero_1", 1);
    Info().SelectedTeams().clear();
    Step();
    AttackCell(driver, cell);
    FinishBattle(driver);
    Wait(1);
    // Read before the popup is confirmed, so the comparison covers what the confirmation brings
    // in.
    const int gold = Info().Gold();
    driver.TapUi("PopupCommon/Button1");
    EXPECT_EQ(Map().GetTileInOrder(cell)->Property()->ArrangedMonsterId(), "");
    EXPECT_GE(Info().Gold(), gold + TD::Monster("goblin_scouts")->victoryGold);
}

TEST_F(BattleExitTest, ALostFieldBattleKeepsTheWoundsAndPartsTheSquads) {
    Engage();
    // The hero comes first among the units, so Ours(1) and Ours(2) are soldiers 0 and 1 in
    // unitHps.
    Ours(0).CurHealth = 50;
    Ours(2).CurHealth = 25;
    Kill(Ours(1));
    const Vec3 own = Own()->Object().Position(), foe = garrison->Object().Position();
    TimeOut();
    AskToExit();

    EXPECT_EQ(State(), SceneStateType::Field);
    EXPECT_THAT(Own()->info->unitHps, testing::ElementsAre(0, 25, 100, 100, 100, 100, 100, 100, 100, 100));
    EXPECT_EQ(Own()->info->heroInfos[0].hp, 50);
    EXPECT_EQ(garrison->info->stamina, 75);
    EXPECT_TRUE(Own()->isCannotBattleNow);
    // The loser retreats straight away from the foe by the distance between them: from 0 with a
    // foe at 3 it would head for -3. The winner goes back to its post.
    EXPECT_LT(distance(Own()->movement->targetPos, own + (own - foe)), 1e-4);
    EXPECT_EQ(Map().WorldToCell(garrison->movement->targetPos), Goal());
}

TEST_F(BattleExitTest, ADrawPartsBothSquadsAndTakesNothing) {
    Engage();
    const Vec3 own = Own()->Object().Position(), foe = garrison->Object().Position();
    // Nobody has lost health, so the time limit gives a draw. Both squads back off by the gap
    // between them and the outpost keeps its owner.
    TimeOut();
    ASSERT_EQ(Battle().result, BattleWin::Draw);
    AskToExit();

    EXPECT_EQ(State(), SceneStateType::Field);
    EXPECT_EQ(Map().GetTileInOrder(Goal())->Get<Outpost>()->Faction(), FactionType::Enemy);
    EXPECT_LT(distance(Own()->movement->targetPos, own + (own - foe)), 1e-4);
    EXPECT_LT(distance(garrison->movement->targetPos, foe + (foe - own)), 1e-4);
}

TEST_F(BattleExitTest, AWinOnALesserOutpostTakesItAndPlayGoesOn) {
    Engage();
    const auto outpost = Battle().Info().tile->Get<Outpost>();
    // Changed during the battle, so the outcome depends on the flag as it stands at the exit.
    outpost->info.isMainOutpost = false;
    for (const auto& foe : Battle().EnemyUnits) Kill(*foe);
    FinishBattle(driver);

    EXPECT_EQ(outpost->Faction(), FactionType::Player);
    EXPECT_EQ(State(), SceneStateType::Field);
    EXPECT_TRUE(garrison->info->isDead);
    EXPECT_FALSE(garrison->Object().ActiveSelf());
    EXPECT_TRUE(Driver::Find("PanelFieldPlay/Retire"));
}

TEST_F(BattleExitTest, AWinOnTheMainOutpostTakesItAndEndsTheField) {
    Engage();
    // The cost of the battle is more than the 10 that are left, and stamina stops at 0.
    Own()->info->stamina = 10;
    // One lost point is enough to turn the draw into a win. The garrison survives it and is driven
    // off by one and a half times the gap.
    Theirs(1).CurHealth -= 1;
    const Vec3 own = Own()->Object().Position(), foe = garrison->Object().Position();
    TimeOut();
    AskToExit();

    EXPECT_EQ(State(), SceneStateType::FieldToMap);
    EXPECT_TRUE(FieldResultManager::Inst()->WinMainPost);
    EXPECT_EQ(Own()->info->stamina, 0);
    EXPECT_LT(distance(garrison->movement->targetPos, foe + (foe - own) * 1.5f), 1e-4);
}

}  // namespace
}  // namespace hexfief
