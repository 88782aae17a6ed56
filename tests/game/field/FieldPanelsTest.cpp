/*
 * Plays the panels of a field through touches and game events: the ring menu that gives a squad
 * its orders, the squad cards, the info popup, and the speed and retire buttons. Each test starts
 * inside the field, with the squads standing ready. A tap on a squad opens the menu and stops the
 * game, a choice on the ring moves the menu to its next step, and the tests read the result from
 * the squad's movement and the time scale.
 */
#include "FieldTest.h"
#include "engine/core/Format.h"
#include "engine/render/LineRenderer.h"
#include "game/field/PopupCommandMenu.h"
#include "game/player/Formulas.h"

namespace hexfief {
namespace {

using enum PopupCommandMenu::StepState;

class FieldPanelsTest : public FieldTest {
protected:
    // The base prepares the map first, because Enter works on the field manager found there.
    void SetUp() override {
        FieldTest::SetUp();
        Enter();
    }

    // Looked up at each call, so it turns false as soon as the menu is closed.
    static Ref<PopupCommandMenu> Menu() { return UIManager::GetExistPanel<PopupCommandMenu>(); }
    static Ref<LineRenderer> Line() { return Scenes::FindPath("FieldPath")->Get<LineRenderer>(); }
};

TEST_F(FieldPanelsTest, AnOrderIsPickedStepByStepWhileTheGameStandsStill) {
    TapSquad(driver, Own());
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_EQ(Menu()->Step(), None);
    // The time scale is 0 here, so the ring can only finish arranging itself on a clock that does
    // not follow the scale.
    ASSERT_TRUE(StepUntil([] { return Menu()->IsArrangeDone(); }, 2));

    driver.TapUi("Ring/Move");
    EXPECT_FALSE(driver.Find("PopupCommandMenu/Ok"));
    TapCell(Entry() + Vec3i(2, 0, 0));
    Step(2);
    EXPECT_EQ(Line()->points.size(), 22u);
    // A copy, since the line's own gradient changes when the target becomes a squad.
    const Gradient toTile = Line()->gradient;

    TapSquad(driver, MainGarrison());
    Step(2);
    EXPECT_NE(Line()->gradient, toTile);
    EXPECT_EQ(Map().WorldToCell(Line()->points.back()), Goal());

    // Each Cancel goes back one step, from the chosen target to the choosing and from there to the
    // ring. The order already given to the squad stays.
    driver.TapUi("PopupCommandMenu/Cancel");
    EXPECT_EQ(Menu()->Step(), Move_BeforeSelection);
    driver.TapUi("PopupCommandMenu/Cancel");
    EXPECT_EQ(Menu()->Step(), RingSelection);
    EXPECT_EQ(Own()->movement->moveType, Squad::MoveType::Follow) << "Cancel keeps the order";
    EXPECT_EQ(CellOf(Own()), Entry());
}

TEST_F(FieldPanelsTest, ATutorialStepPicksAnEnemyAsATapWould) {
    OpenOrders(driver, Own());
    // With the ring still open the call must do nothing. The same call counts once Move has been
    // chosen.
    Menu()->FTUE_OnClickEnemySquad({MainGarrison()});
    EXPECT_EQ(Menu()->Step(), RingSelection);
    driver.TapUi("Ring/Move");
    Menu()->FTUE_OnClickEnemySquad({MainGarrison()});
    EXPECT_EQ(Menu()->Step(), Move_AfterSelection);
    EXPECT_EQ(Own()->movement->moveType, Squad::MoveType::Follow);
}

TEST_F(FieldPanelsTest, ATiredSquadCanOnlyStay) {
    Own()->info->stamina = 0;
    // An order to follow comes first, so that the Stay at the end shows that the ring's button did
    // its work.
    Own()->movement->Follow({});
    OpenOrders(driver, Own());
    EXPECT_FALSE(driver.Find("Ring/Move")->Get<Button>()->interactable);
    driver.TapUi("Ring/Stay");
    EXPECT_FALSE(Menu());
    EXPECT_FALSE(Field().selectedSquad);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(Own()->movement->moveType, Squad::MoveType::Stay);
}

TEST_F(FieldPanelsTest, ASquadOnAnotherFieldStillTakesOrders) {
    const Vec3i home = Entry() - Vec3i(0, 3, 0);
    ASSERT_NE(Map().GetTerrainTile(home)->fieldIdx, 1);
    Own()->Object().SetPosition(Map().CellToGround(home));
    OpenOrders(driver, Own());
    EXPECT_EQ(Field().selectedSquad, Own());
}

TEST_F(FieldPanelsTest, CardsAndThePopupTellOfTheSquadsTapped) {
    const auto enemy = MainGarrison();
    const auto& ours = *TD::Unit("sword_1");
    const auto& theirs = *TD::Unit(enemy->info->unitId);
    // The row is found by our attack type in lower case and the column by the enemy's armor type.
    // 900 percent makes the matchup clear whatever the table holds.
    EditRow<AffinityDataRow>(ToLower(EnumName(ours.attackType))).valuePercents.at(size_t(theirs.armorType)) = 900;
    Own()->info->unitHps[0] = 0;

    EventManager::RequestEvent(GameEvent::FIELD_OnClick_EnemySquad, {enemy});
    // A matchup needs both sides, so the enemy's card alone shows none.
    EXPECT_FALSE(driver.Find("EnemySquad/Matchup"));
    OpenOrders(driver, Own());
    EXPECT_EQ(driver.TextOf("PlayerSquad/Men"), "9/10");
    EventManager::RequestEvent(GameEvent::FIELD_OnClick_EnemySquad, {enemy});
    EXPECT_EQ(driver.TextOf("PlayerSquad/Matchup"), "Advantage");
    EXPECT_EQ(driver.TextOf("EnemySquad/Matchup"), "Disadvantage");

    driver.TapUi("Ring/Info");
    Wait(0.5f);
    EXPECT_EQ(driver.TextOf("PopupSquadInfo/Hero1/Lineup"), "Main");
    EXPECT_FALSE(driver.Find("PopupSquadInfo/Hero2"));
    EXPECT_EQ(driver.TextOf("PopupSquadInfo/Power/Value"), ToText(KQFormula::GetSquadPower(*Own()->info), "N0"));
    for (const auto& text : UiSurvey::Take().texts) EXPECT_FALSE(text.overflows) << text.path;
}

TEST_F(FieldPanelsTest, TheSpeedButtonAndTheRetireDialogNeverLeaveTheWrongSpeed) {
    const Vec2 speed = driver.PointOf("PanelFieldPlay/Speed"), retire = driver.PointOf("PanelFieldPlay/Retire");
    // Two fingers press the button and only the second is lifted. Finger 1 stays down until after
    // the retire dialog has opened, where its release must not start time again.
    driver.Press(speed, 1);
    driver.Press(speed, 2);
    driver.Lift(2);
    EXPECT_EQ(Time::Scale(), 2.5f);

    // Two fingers on Retire ask for the dialog twice, yet a single No has to close it and bring
    // back speed 1, not 2.5.
    driver.Press(retire, 2);
    driver.Press(retire, 3);
    driver.Lift(2);
    driver.Lift(3);
    driver.Lift(1);
    EXPECT_EQ(Time::Scale(), 0);
    Wait(0.5f);
    driver.TapUi("No");
    EXPECT_FALSE(UIManager::IsOpened("PopupCommon"));
    EXPECT_EQ(Time::Scale(), 1);

    // The menu opens while a finger still rests on the speed button. Lifting it must leave the
    // game stopped.
    driver.Press(speed, 1);
    EventManager::RequestEvent(GameEvent::FIELD_OnClick_PlayerSquad, {Own()});
    driver.Lift(1);
    EXPECT_EQ(Time::Scale(), 0);
    driver.Press(speed, 1);
    // Retire is pressed with the menu open and the speed button held. The menu must be gone before
    // the answer, and Yes must lead to the map at normal speed.
    driver.Press(retire, 2);
    driver.Lift(2);
    driver.Lift(1);
    Wait(0.5f);
    EXPECT_FALSE(Menu());
    driver.TapUi("Yes");
    EXPECT_EQ(State(), SceneStateType::Map);
    EXPECT_EQ(Time::Scale(), 1);
}

}  // namespace
}  // namespace hexfief
