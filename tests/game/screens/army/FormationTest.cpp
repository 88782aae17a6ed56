/*
 * Tests how teams are formed, edited, saved, selected and sent to fight, mostly by tapping the
 * formation panel. A test fills the player's record with heroes, soldiers and teams, opens the
 * panel or lets a driver helper do so, and then compares the shown texts, the live record and the
 * saved one. Passing a stronghold when opening the panel lets teams be selected for an attack. The
 * garrison helpers rewrite the spawn rows for that stronghold's level, so they must run before the
 * panel that reads them is opened.
 */
#include "drive/FieldDriving.h"
#include "game/player/Formulas.h"
#include "game/screens/army/ArmyTest.h"

namespace hexfief {
namespace {

class FormationTest : public ArmyTest {
protected:
    /// One kind of defender, with a power of exactly 10 each.
    static void SetGarrison(int count) {
        // All spawn rows go first, so that the garrison's power is simply the count times 10: 100
        // defenders make 1000.
        ClearRows<SpawnDataRow>();
        EditRow<UnitDataRow>("axe_1").health = 0;
        EditRow<UnitDataRow>("axe_1").damage = 10;
        AddSpawn(1, "axe_1", count);
    }
    static void AddSpawn(int number, std::string unitId, int count) {
        // The id joins level and number around three zeros, so level 2 and number 1 give "20001".
        // SetGarrison takes number 1, so further spawns must start at 2 or they overwrite it.
        auto& spawn = EditRow<SpawnDataRow>(Format("{0}000{1}", Stronghold()->EnemyLevel(), number));
        spawn.stateGroup = Stronghold()->EnemyLevel();
        spawn.unitId = std::move(unitId);
        spawn.unitCount = count;
    }

    // Puts up a barracks on the next free plot and arranges a monster on it, which gives
    // AttackCell a target other than the stronghold.
    Ref<TileProperty> Lair() {
        const auto tile = Build(BuildingTileType::MfgSwordMan);
        tile->ArrangeMonster("goblin_scouts");
        return tile;
    }

    // Reads the record back from storage and compares it with the live one, so an edit that was
    // made but not written shows as a difference.
    bool AreTeamsSaved() { return Saved()["UnitTeams"] == Info().Record().ToJson()["UnitTeams"]; }

    bool Toasts(std::string_view textId) {
        return StepUntil([&] { return Driver::Shows(TD::TextString(textId)); }, 1);
    }
};

TEST_F(FormationTest, TeamsAreFormedSavedAndSentOntoTheNextField) {
    Info().Heroes().clear();
    Info().AddHero("hero_1", 1);
    Info().AddHero("hero_2", 1);
    Info().AddUnit("axe_1", 5);
    Info().AddUnit("sword_1", 30);
    Step(2);
    FormTeams(driver);
    const auto teams = Info().UnitTeams();
    ASSERT_EQ(teams.size(), 2u);
    // All 5 axes go to one team, while the other takes 12 of the 30 swords, so here the heroes set
    // the limit and not the stock.
    EXPECT_EQ((IdCounts{{teams[0]->UnitId, teams[0]->UnitCount}, {teams[1]->UnitId, teams[1]->UnitCount}}),
              (IdCounts{{"axe_1", 5}, {"sword_1", 12}}));
    EXPECT_TRUE(AreTeamsSaved());

    ASSERT_TRUE(AttackCell(driver, Stronghold()->Tile()->cellPos));
    UntilField(driver);
    EXPECT_THAT(Info().SelectedTeams(), testing::UnorderedElementsAre(0, 1));
}

TEST_F(FormationTest, NewSoldiersAreMadeLedAndWinTheNextField) {
    Info().Heroes() = {{"hero_1", 3}};
    Info().Units().clear();
    Info().UnitTeams().clear();
    Build(BuildingTileType::MfgSwordMan);
    SetStores(5000, 5000, 5000);
    ASSERT_EQ(OrderSoldiers(driver, 14), 14);
    // Training takes game time, so the test waits for the soldiers to arrive before it forms teams
    // from them.
    ASSERT_TRUE(StepUntil([] { return Info().GetUnitCount("sword_1") == 14; }, 300));
    FormTeams(driver);
    ASSERT_TRUE(AttackCell(driver, Stronghold()->Tile()->cellPos));
    EXPECT_TRUE(PlayField(driver));
    EXPECT_EQ(Info().ClearFieldIdx(), 1);
}

TEST_F(FormationTest, EveryEditIsSaved) {
    AddTeam({"hero_1", "hero_4"}, "sword_1", 5);
    Open("PopupUnitFormation");
    for (const char* button : {"RemoveSoldiers", "RemoveHero1", "AddTeam", "ItemTeamSlot0/RemoveTeam"}) {
        // Saving first makes both records equal, so the check after the tap fails if this very
        // button changes the teams without saving.
        Info().Save();
        driver.TapUi(button);
        EXPECT_TRUE(AreTeamsSaved()) << button;
    }
    // The remaining team is known by its index, not by its place.
    EXPECT_EQ(Driver::TextOf("ItemTeamSlot0/TeamName"), "Team 2");
    driver.TapUi("AddSoldiers");
    EXPECT_TRUE(Toasts("FormationUnitAddFailed"));
    // One team is left, so five taps could bring the list to six. The count has to stop at the
    // configured maximum.
    for (int i = 0; i < 5; ++i) driver.TapUi("AddTeam");
    EXPECT_EQ(std::ssize(Info().UnitTeams()), TD::Config_Int(TD::ID_max_squad_formation));
}

TEST_F(FormationTest, SoldiersFollowTheHeroesWhoRemain) {
    const UnitTeam& team = AddTeam({"hero_4", "hero_1", "hero_2"}, "sword_1", 12);
    Open("PopupUnitFormation");
    driver.TapUi("RemoveHero0");
    // Without hero_4 the other two lead 11, so one of the 12 soldiers drops out. The next tap
    // removes hero_1, who has moved up to place 0, and hero_2 alone keeps none of them.
    EXPECT_EQ(Driver::TextOf("SoldierCount"), "11 / 11");
    EXPECT_TRUE(Toasts("FormationHeroLeadDown"));
    driver.TapUi("RemoveHero0");
    EXPECT_EQ(team.HeroIds, std::vector<std::string>{"hero_2"});
    EXPECT_EQ(team.UnitId, "");
}

TEST_F(FormationTest, ThePickerOffersWhatIsFreeAndCanBeLed) {
    Info().AddUnit("sword_1", 3);
    Info().AddUnit("sword_2", 50);
    Info().AddUnit("hammer_1", 9);
    // The list holds pointers to its teams, so this reference stays good when the next line adds
    // another team.
    const UnitTeam& team = AddTeam({"hero_1"});
    AddTeam({"hero_4"}, "sword_3", 10);
    // The second team already has 10 of this kind, more than the 4 now owned, so none is free for
    // the first.
    Info().Units()["sword_3"] = 4;
    Open("PopupUnitFormation");
    driver.TapUi("ItemTeamSlot0/AddSoldiers");
    Step(2);
    EXPECT_EQ(Driver::TextOf("Stepper/Count"), "3");

    driver.TapUi("ItemUnit3");
    EXPECT_EQ(Driver::TextOf("Stepper/Count"), "0");
    driver.TapUi("ItemUnit2");
    driver.TapUi("PopupSelectUnit/Select");
    EXPECT_TRUE(Toasts("FormationUnitUnavailable"));

    // The kinds before it had smaller bounds.
    driver.TapUi("ItemUnit1");
    driver.TapUi("Stepper/Minus");
    driver.TapUi("PopupSelectUnit/Select");
    // The count is 11 after one Minus although 50 are owned, so the picker is bound by what hero_1
    // can lead. It also shows that the bound was raised again after the smaller ones.
    EXPECT_EQ(std::pair(team.UnitId, team.UnitCount), std::pair(std::string("sword_2"), 11));
    EXPECT_TRUE(AreTeamsSaved());
}

TEST_F(FormationTest, BrowsingSoldiersChoosesNothing) {
    Info().AddUnit("hammer_1", 9);
    driver.TapUi("PanelMapPlay/Soldiers");
    Step(2);
    EXPECT_EQ(Driver::TextOf("UnitName"), "Mauler");
    for (const char* hidden : {"Stepper", "PopupSelectUnit/Select", "Unavailable"}) EXPECT_FALSE(Driver::Find(hidden));
}

TEST_F(FormationTest, ASelectedTeamStaysLockedThroughARebuild) {
    AddTeam({"hero_1"}, "sword_1", 5);
    Open("PopupUnitFormation", {Stronghold()});
    driver.TapUi("ItemTeamSlot0/Select");
    // Adding a team rebuilds the list, and the lock on the selected team has to survive that. The
    // new team is empty, which is why selecting it fails below.
    driver.TapUi("AddTeam");
    for (const char* button : {"RemoveHero0", "RemoveSoldiers", "RemoveTeam", "AddHero1"}) {
        EXPECT_FALSE(Driver::Find(Format("ItemTeamSlot0/{0}", button))) << button;
    }
    driver.TapUi("ItemTeamSlot1/Select");
    EXPECT_TRUE(Toasts("FormationSelectFailed"));
    driver.TapUi("ItemTeamSlot0/Select");
    EXPECT_TRUE(Driver::Find("ItemTeamSlot0/RemoveHero0"));
    driver.TapUi("PopupUnitFormation/Ok");
    EXPECT_TRUE(Driver::Shows(TD::PopupString("NoSelectedSquad")));
}

TEST_F(FormationTest, TeamsAtFourFifthsOfTheEnemyDrawAWarning) {
    SetConfig("power_hero_hp", "0");
    SetConfig("power_hero_attack", "1");
    SetGarrison(100);
    AddTeam({"hero_1"}, "axe_1", 10);
    // The garrison has a power of 1000. Ten axes give 100 and the hero, with health weighted 0 and
    // attack 1, gives his damage: 700 makes 800, exactly four fifths, and still warns, while 701
    // makes 801 and doesn't.
    for (const auto& [damage, text] : {std::pair{700.0f, "AttackStartWeak"}, {701.0f, "AttackStart"}}) {
        EditRow<HeroDataRow>("hero_1").damage = damage;
        Open("PopupUnitFormation", {Stronghold()});
        driver.TapUi("ItemTeamSlot0/Select");
        driver.TapUi("PopupUnitFormation/Ok");
        EXPECT_EQ(Driver::TextOf("PopupCommon/Content"), TD::PopupString(text));
        driver.TapUi("PopupCommon/Button2");
        driver.TapUi("PopupUnitFormation/Close");
    }
}

TEST_F(FormationTest, TheTwoSmallestDefendersAreShownAndAllCount) {
    SetGarrison(30);
    AddSpawn(2, "sword_3", 2);
    AddSpawn(3, "spear_2", 1);
    Open("PopupEnemyBuildingInfo", {Stronghold()});
    // The single spear comes before the two swords, and the 30 axes are left out. The power below
    // still includes their 300.
    EXPECT_EQ(Driver::TextOf("Defender1"), "II");
    EXPECT_EQ(Driver::TextOf("Defender2"), "III");
    EXPECT_EQ(Driver::TextOf("Garrison/Power"),
              ToText(300 + ORVAExtension::GetSoldiersPower({{"sword_3", 2}, {"spear_2", 1}})));
}

TEST_F(FormationTest, OneTeamFightsAMonster) {
    AddTeam({"hero_1"}, "sword_1", 5);
    AddTeam({"hero_4"}, "sword_1", 14);
    ASSERT_TRUE(AttackCell(driver, Lair()->Tile()->cellPos));
    // Of the two teams the one with 14 soldiers is sent, known by its index 1.
    EXPECT_EQ(Info().SelectedTeams(), std::vector{1});
    driver.UntilPanel("PanelBattle");
}

}  // namespace
}  // namespace hexfief
