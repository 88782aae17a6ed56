/*
 * Tests the panel that trains soldiers: which classes it offers, how many can be ordered, what an
 * order costs and when it is done. Tests edit the sword_1 row and the stores first, then build
 * barracks and open the panel, which takes its bounds from them. Orders go through the panel or
 * the OrderSoldiers helper, and waiting lets them finish.
 */
#include "engine/ui/Slider.h"
#include "game/screens/army/ArmyTest.h"

namespace hexfief {
namespace {

using enum BuildingTileType;

class MfgSoldiersTest : public ArmyTest {
protected:
    static UnitDataRow& Swordsman() { return EditRow<UnitDataRow>("sword_1"); }
    static void SetCosts(float gold, float wood, float iron) {
        Swordsman().requiredGold = gold;
        Swordsman().requiredWood = wood;
        Swordsman().requiredIron = iron;
    }
    void BuildSwordBarracks(int level, int production) {
        // The production is written into the building's row before the tile is built from it.
        EditRow<BuildingDataRow>(TD::Building(MfgSwordMan, level)->id).resource1Value = production;
        Build(MfgSwordMan, level);
    }
    static bool CanProduce() { return Driver::Find("Produce")->Get<Button>()->IsInteractable(); }
};

TEST_F(MfgSoldiersTest, WithoutBarracksThereIsOnlyAWayOut) {
    driver.TapUi("PanelMapPlay/Train");
    EXPECT_TRUE(Driver::Find("PopupMfgSoldiers/Nothing"));
    EXPECT_EQ(Driver::TextOf("Produce"), "Okay");
    driver.TapUi("Produce");
    EXPECT_FALSE(UIManager::IsOpened("PopupMfgSoldiers"));
}

TEST_F(MfgSoldiersTest, EachClassOffersTheLastRowThatItsBestBarracksAllows) {
    EditRow<UnitDataRow>("sword_2").requiredLevel = 2;
    Build(MfgHorseMan);
    // Two sword barracks make one entry, which follows the better one: level 3 meets the required
    // level 2 of sword_2. That leaves two entries, so there is no ItemMfgUnitType2.
    Build(MfgSwordMan, 1);
    Build(MfgSwordMan, 3);
    Open("PopupMfgSoldiers");
    EXPECT_EQ(Driver::TextOf("SoldierName"), "Man-at-Arms");
    EXPECT_FALSE(Driver::Find("ItemMfgUnitType2"));
    driver.TapUi("ItemMfgUnitType1");
    EXPECT_EQ(Driver::TextOf("SoldierName"), "Rider");
    EXPECT_FALSE(Driver::Find("ItemMfgUnitType0/Selected"));
    driver.TapUi("Matchups");
    EXPECT_TRUE(UIManager::IsOpened("PopupMatchupDiagram"));
}

TEST_F(MfgSoldiersTest, TheListNumbersTheFirstThreeGradesAndNoOther) {
    Build(MfgSwordMan);
    for (const auto& [grade, text] : {std::pair{1, "I"}, {3, "III"}, {4, ""}}) {
        Swordsman().grade = grade;
        Open("PopupMfgSoldiers");
        EXPECT_EQ(Driver::TextOf("ItemMfgUnitType0/Grade"), text) << grade;
        // Grade 4 asks for a skin that doesn't exist. The error is expected, and TakeError claims
        // it.
        if (grade == 4) EXPECT_TRUE(TakeError("no skin 'blue_sword3'"));
        UIManager::Close("PopupMfgSoldiers");
        Step();
    }
}

TEST_F(MfgSoldiersTest, TheScarcestResourceBoundsTheOrderAndAFreeOneDoesNot) {
    Build(MfgSwordMan);
    SetStores(250, 90, 0);
    // With 250 gold and 90 wood, costs of 20 and 30 allow 12 and 3, so 3 is the bound. A cost of 0
    // sets no bound even where the store is 0, and a soldier who is wholly free stops at 100.
    for (const auto& [gold, wood, iron, most] :
         {std::array{20, 30, 0, 3}, {20, 0, 0, 12}, {20, 30, 10, 0}, {0, 0, 0, 100}}) {
        SetCosts(float(gold), float(wood), float(iron));
        Open("PopupMfgSoldiers");
        EXPECT_EQ(Driver::Find("Stepper/Slider")->Get<Slider>()->MaxValue(), float(most));
        driver.TapUi("Produce");
        EXPECT_TRUE(Info().ProdSoldiersCount.empty());
    }
}

TEST_F(MfgSoldiersTest, AnOrderIsPaidAndSavedAtOnceAndArrivesInTime) {
    SetCosts(20, 3.5f, 1);
    Swordsman().requiredProduction = 100;
    BuildSwordBarracks(1, 4);
    BuildSwordBarracks(2, 6);
    Build(MfgAxeMan);
    SetStores(1000, 1000, 1000);
    Step(5);
    ASSERT_EQ(OrderSoldiers(driver, 7), 7);
    // Seven soldiers cost 140 gold, 24.5 wood and 7 iron. The wood is charged as 24, so the
    // fraction is dropped from the total and not from each soldier's price.
    EXPECT_EQ(std::tuple(Info().Gold(), Info().Wood(), Info().Iron()), std::tuple(860, 976, 993));
    EXPECT_EQ(Saved()["Gold"], 860);

    Open("PopupMfgSoldiers");
    // Seven times 100 units of work, shared by sword barracks making 4 and 6 a second, take 70
    // seconds. The axe barracks adds nothing to this and stays free for its own order.
    EXPECT_EQ(Driver::TextOf("Costs/Time"), "00:01:10");
    EXPECT_FALSE(CanProduce());
    driver.TapUi("ItemMfgUnitType1");
    EXPECT_TRUE(CanProduce());
    driver.TapUi("ItemMfgUnitType0");
    Wait(68);
    EXPECT_EQ(Driver::TextOf("Costs/Time"), "00:00:02");
    EXPECT_EQ(Info().GetUnitCount("sword_1"), 0);
    Wait(3);
    EXPECT_EQ(Info().GetUnitCount("sword_1"), 7);
}

TEST_F(MfgSoldiersTest, AnOrderThatEndsBetweenTwoSecondsFreesTheButton) {
    Swordsman().requiredProduction = 15;
    BuildSwordBarracks(1, 10);
    SetStores(100, 100, 100);
    ASSERT_EQ(OrderSoldiers(driver, 1), 1);
    Open("PopupMfgSoldiers");
    EXPECT_FALSE(CanProduce());
    // The order takes 15 / 10 = 1.5 seconds, so the wait runs past the next full second, when the
    // button must be free.
    Wait(2.5f);
    EXPECT_TRUE(CanProduce());
}

TEST_F(MfgSoldiersTest, StoresThatShrankMeanwhileRefuseTheOrder) {
    Build(MfgSwordMan);
    SetStores(100, 100, 100);
    Open("PopupMfgSoldiers");
    driver.TapUi("Stepper/Plus");
    // The stores shrink after the stepper was set, so the order must be checked again on the tap.
    // This relies on the sword_1 row asking for some iron.
    SetStores(100, 100, 0);
    driver.TapUi("Produce");
    EXPECT_TRUE(Driver::Shows(TD::PopupString("SoldierProduceFail")));
    EXPECT_EQ(Info().Gold(), 100);
    EXPECT_TRUE(Info().ProdSoldiersCount.empty());
}

}  // namespace
}  // namespace hexfief
