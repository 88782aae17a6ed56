/*
 * Tests the hero list, a hero's level-up, the quest hero popup and the lord's skills and level-ups
 * on the small home map. The hero list behaves according to the value it is opened with: a skill,
 * a tile or a team place decides who is listed and which heroes count as busy. Tests set levels
 * and table rows before opening a popup, then compare its labels with the player's record.
 */
#include "HomeTest.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"

namespace hexfief {
namespace {

using testing::ElementsAre;
using Names = std::vector<std::string>;

class HeroScreensTest : public HomeTest {
protected:
    // Closes a list left open before opening the next, so each request is answered by a newly
    // opened popup. The three steps let it lay out its rows before they are read.
    void OpenList(const Values& values) {
        UIManager::Close("PopupSelectHero");
        UIManager::Open("PopupSelectHero", values);
        Step(3);
    }

    // Reads the rows in display order, so comparing the result checks the sorting as well as the
    // selection.
    static Names Listed() {
        Names names;
        for (const auto& item : Driver::Find("PopupSelectHero/Content")->Children()) {
            names.push_back(item->Find("Name")->Get<Label>()->Text());
        }
        return names;
    }

    // Adds the experience the next level asks for, then waits for the popup and a little longer
    // for its buttons to settle.
    void LevelLordUp() {
        TheLord().AddExp(Info().GetNextLevelExp());
        driver.UntilPanel("PopupLevelUp", 5);
        Wait(0.3f);
    }
};

TEST_F(HeroScreensTest, TheListHoldsOnlyHeroesFitForTheRequest) {
    const std::string knight = TD::Hero("hero_1")->nameEng, warrior = TD::Hero("hero_2")->nameEng;
    auto& hero = EditRow<HeroDataRow>("hero_2");
    // These are the levels at which domain skills open: farming at 5, so the hero is listed at 5
    // but not at 4. A 0 means the skill is not learnt at any level, which is why mining leaves him
    // out even at 9.
    hero.domainSkillValues = {1, 5, 0, 0, 0};
    // The sword talent opens at level 3. Asking for the skill itself lists him at level 1 already,
    // while a barracks tile waits until he reaches 3.
    hero.unitTalentSword = 3;
    const struct {
        Value request;
        int level;
        Names listed;
    } cases[] = {{HeroSkillType::Farm, 4, {knight}},
                 {HeroSkillType::Farm, 5, {knight, warrior}},
                 {At(kFarm), 4, {knight}},
                 {HeroSkillType::AptSwordMan, 1, {knight, warrior}},
                 {At(kBarracks), 2, {knight}},
                 {At(kBarracks), 3, {knight, warrior}},
                 {HeroSkillType::Mining, 9, {knight}},
                 {0, 1, {knight, warrior}}};
    for (int i = 0; const auto& [request, level, listed] : cases) {
        // Set before the list opens, since the level decides whether the hero is listed.
        Info().Heroes()["hero_2"] = level;
        OpenList({request});
        EXPECT_EQ(Listed(), listed) << "case " << i++;
    }
}

TEST_F(HeroScreensTest, ABusyHeroIsRefused) {
    // The same hero is made busy in two ways, on the farm and in the starting team. The request
    // decides which counts: a tile finds him dispatched, a team place finds him assigned.
    At(kFarm)->ArrangeHero("hero_1");
    Info().SetStartingTeam_Tutorial();
    for (const auto& [request, mark, toast] : {std::tuple{Value(At(kHome)), "Dispatched", "FormationHeroDispatched"},
                                               {Value(1), "Assigned", "FormationHeroAssigned"}}) {
        OpenList({request});
        EXPECT_TRUE(IsShown(std::string("ItemHero0/") + mark));
        Tap({"Select"});
        Wait(0.3f);
        EXPECT_TRUE(Driver::Shows(TD::TextString(toast)));
        EXPECT_TRUE(UIManager::IsOpened("PopupSelectHero"));
        // Removed so that the next round cannot pass on the toast of this one.
        UIManager::Close("PopupToastMessage");
    }
    EventLog log;
    Tap({"ItemHero1", "Select"});
    EXPECT_TRUE(Heard(log, GameEvent::TeamHeroSelected));
    EXPECT_FALSE(UIManager::IsOpened("PopupSelectHero"));
}

TEST_F(HeroScreensTest, AnEmptyListSelectsNobody) {
    Info().Heroes().clear();
    OpenList({0});
    EXPECT_TRUE(IsShown("NoHero"));
    EventLog log;
    // Neither button has a hero to act on, so the list must stay on top and no choice be
    // announced.
    Tap({"LevelUp", "Select"});
    EXPECT_FALSE(Heard(log, GameEvent::TeamHeroSelected));
    EXPECT_EQ(UIManager::TopPanel()->Object().Name(), "PopupSelectHero");
}

TEST_F(HeroScreensTest, AHeroLevelsUpAtThePriceOfTheOldLevel) {
    auto& hero = EditRow<HeroDataRow>("hero_2");
    hero.health = 1000;
    hero.healthLevel = 50;
    hero.unitTalentSpear = 2;
    hero.domainSkillValues = {1, 0, 0, 0, 0};
    auto& price = EditRow<HeroLevelUpDataRow>("1");
    // Row "1" is the price of leaving level 1: 60 gold and 25 wood turn 100 each into 40 and 75.
    // Iron at 0 hides the third need.
    price.levelGold = 60;
    price.levelWood = 25;
    price.levelIron = 0;

    Tap({"Menu/Heroes", "ItemHero1"});
    EXPECT_FALSE(IsShown("Footer/Select"));
    // Held across the level-up, so the later check shows that this same group brightens from 0.2
    // to 1 when the spear talent opens at level 2.
    const auto spear = Driver::Find("Details/Spear")->Get<CanvasGroup>();
    EXPECT_EQ(spear->alpha, 0.2f);
    Tap({"LevelUp"});
    EXPECT_TRUE(IsShown("Unlocks/Spear"));
    EXPECT_FALSE(IsShown("Unlocks/Axe") || IsShown("Unlocks/DomainSkills") || IsShown("Need3"));
    Tap({"Ok"});
    ExpectAlert("HeroLevelUp");
    EXPECT_THAT(Purse(), ElementsAre(40, 75, 100));
    EXPECT_EQ(Saved().heroes.at("hero_2"), 2);
    // Health grows by healthLevel for each level gained: 1000 + 50 at level 2.
    EXPECT_EQ(TextOf("Health/Value"), "1,050.0");
    EXPECT_EQ(spear->alpha, 1);
    EXPECT_TRUE(IsShown("ItemHero1/Selected"));

    // One level above the number of price rows, so there is no price left to pay and the level-up
    // is refused with an alert.
    Info().Heroes()["hero_2"] = int(LocalDb::GetEnumerable<HeroLevelUpDataRow>().size()) + 1;
    Tap({"LevelUp"});
    EXPECT_FALSE(UIManager::IsOpened("PopupUpgrade"));
    ExpectAlert("BuildingUpgradeImpossible");
}

TEST_F(HeroScreensTest, AQuestsHeroIsShownAtTheLevelOfJoining) {
    // The player does not own hero_6, so the level shown comes from the table and not from the
    // record.
    EditRow<HeroDataRow>("hero_6").levelAppearance = 5;
    UIManager::Open("PopupQuestHeroInfo", {"hero_6"});
    EXPECT_EQ(TextOf("Details/Level"), "Lv.5");
    UIManager::Close("PopupQuestHeroInfo");
    Step();

    UIManager::Open("PopupQuestHeroInfo", {"hero_nobody"});
    EXPECT_TRUE(TakeError("hero_nobody"));
    EXPECT_FALSE(UIManager::IsOpened("PopupQuestHeroInfo"));
}

TEST_F(HeroScreensTest, TheLordsFirstSkillIsGivenAndLaterOnesAreChosen) {
    LevelLordUp();
    EXPECT_EQ(TextOf("Hud/Lord/Level"), "Lv.2");
    // The first skill is fixed: whichever places are tapped, the record ends up with skill2_1
    // alone.
    Tap({"Skill1", "Skill2", "Skill0"});
    EXPECT_THAT(Saved().PlayerLord->PassiveSkillIds, ElementsAre("skill2_1"));

    LevelLordUp();
    EXPECT_FALSE(IsShown("NoOffer"));
    // Read before the tap, because choosing a skill is expected to close the offer.
    const std::string chosen = TextOf("Skill2/Name");
    Tap({"Skill2"});
    EXPECT_EQ(TD::LanguageString(TheLord().PassiveSkillIds.back() + "_name"), chosen);
}

TEST_F(HeroScreensTest, ALordWhoKnowsEverySkillCanCloseTheLevelUp) {
    // Starts at level 2 so that the next level is one where skills are chosen, not given. Level
    // and total experience are set together to keep them in agreement.
    TheLord().Level = 2;
    TheLord().SetExp(PlayInfo::GetPrevTotalExp(2));
    for (const auto* skill : TD::PassiveSkills()) TheLord().AddSkill(skill->id);
    LevelLordUp();
    Tap({"NoOffer/Okay"});
    EXPECT_FALSE(UIManager::IsOpened("PopupLevelUp"));
}

TEST_F(HeroScreensTest, TheLordsPopupListsSkillsAndFollowsStamina) {
    TheLord().AddSkill("skill1_3");
    TheLord().AddSkill("skill2_2");
    Tap({"Hud/Lord"});
    EXPECT_EQ(TextOf("ItemPassiveSkill/Level"), "MAX");
    EXPECT_EQ(TextOf("ItemPassiveSkill#1/Level"), "2");
    // The last value is in seconds: 3725 is one hour, two minutes and five seconds.
    Announce(GameEvent::StaminaChanged, {5.0f, 10.0f, 3725.0f});
    EXPECT_EQ(TextOf("PopupLordInfo/Stamina"), "01:02:05");
}

}  // namespace
}  // namespace hexfief
