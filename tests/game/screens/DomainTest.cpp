/*
 * Checks recruiting, domain buildings, troop moves, disbanding and the spell deck, from the odds
 * of a draw up to the popups that show its result. One fixture calls the draw functions directly
 * on a tiny unit table; the other plays on a map, tapping through panels and comparing the
 * player's live record with the save. Tests edit table rows and the player's record first, then
 * tap, because a panel or draw works from the values it finds at that time. Random results are
 * checked by repetition, with tolerances around the computed share.
 */
#include "drive/TutorialDriving.h"
#include "engine/core/Format.h"
#include "engine/core/Random.h"
#include "game/framework/ORVAExtension.h"
#include "game/map/MapPlayManager.h"
#include "game/quest/QuestManager.h"
#include "game/screens/deck/ItemSpellCard.h"
#include "game/screens/domain/Draws.h"
#include "game/screens/domain/GachaEffectManager.h"
#include "game/tables/TD.h"
#include "game/ui/UIManager.h"
#include "support/MapTest.h"
#include "support/PlayerTest.h"

namespace hexfief {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

// Leaves four units in the table: an ordinary and an elite one of tier 2, a monster of tier 3 and
// an ordinary one of tier 5. Tiers 1 and 4 are empty and tier 3 holds nobody who can be drawn,
// which forces the search for another tier.
class DrawOddsTest : public PlayerTest {
protected:
    DrawOddsTest() {
        ClearRows<CombatUnitDataRow>();
        for (const auto& [id, tier, type] : {std::tuple("common", 2, CombatUnitType::Normal),
                                             {"elite", 2, CombatUnitType::Elite},
                                             {"beast", 3, CombatUnitType::Monster},
                                             {"great", 5, CombatUnitType::Normal}}) {
            EditRow<CombatUnitDataRow>(id).tier = tier;
            EditRow<CombatUnitDataRow>(id).combatUnitType = type;
        }
    }

    // The tier chances add up to 100, so they split the rolls into bands starting at 0, 50 and 80.
    const GachaDataRow row{.tier1Prob = 50, .tier2Prob = 30, .tier3Prob = 20, .eliteWeight = 0.5f};
};

TEST_F(DrawOddsTest, TheRollPicksTheTierAndAnEmptyTierGivesWay) {
    // A band includes its lower end and excludes its upper: 49.9 is still tier 1, while 50 is tier
    // 2. A roll of exactly 100 lies past the last band and still counts as tier 3.
    for (const auto& [roll, tier] : {std::pair(0.0f, 1), {49.9f, 1}, {50.0f, 2}, {80.0f, 3}, {100.0f, 3}}) {
        EXPECT_EQ(Draws::TierOf(row, roll), tier) << roll;
    }
    // An elite the player already owns is not drawn again, which leaves "common" alone in tier 2.
    info->SquadUnits["elite"] = 1;
    // An empty tier looks downwards first: 4 passes the monster in tier 3 and ends at 2, although
    // 5 has a unit too. Tier 1 has nothing below it and goes up to 2, and 7 comes down to 5.
    for (const auto& [tier, id] : {std::pair(1, "common"), {2, "common"}, {4, "common"}, {5, "great"}, {7, "great"}}) {
        for (int i = 0; i < 20; ++i) EXPECT_EQ(Draws::PickUnit(row, tier)->id, id);
    }
}

TEST_F(DrawOddsTest, AnUnownedEliteComesByItsWeight) {
    int elites = 0;
    for (int i = 0; i < 6000; ++i) elites += Draws::PickUnit(row, 2)->id == "elite";
    // The elite weighs 0.5 against 1 for the ordinary unit, so its share is 0.5 / 1.5, or 2000 of
    // 6000. The tolerance of 120 is a little over three standard deviations, which are about 37
    // here.
    EXPECT_NEAR(elites, 2000, 120);
}

class DomainTest : public MapTest {
protected:
    // The pause after each tap gives panels time to open or close before the next name is looked
    // up.
    void Tap(std::initializer_list<std::string_view> buttons) {
        for (const std::string_view button : buttons) {
            driver.TapUi(button);
            Wait(0.4f);
        }
    }

    /// Whether the save holds what the player has.
    static bool IsSaved() {
        const Json live = Info().Record().ToJson();
        return std::ranges::all_of(
            std::array{"Gold", "Jewel", "ReserveUnits", "SquadUnits", "Spellcards", "DomainObjects"},
            [&](const char* key) { return ORVAExtension::LoadJson("PlayData")[key] == live[key]; });
    }

    // Returns the row that a Common draw uses at present, for editing in place. Such a row must
    // exist, because the result of the lookup is dereferenced.
    static GachaDataRow& CommonRow() { return EditRow<GachaDataRow>(Draws::Row(GachaGrade::Common)->id); }

    static void SetResource(ResourceType type, int amount) {
        // Adds the difference to reach the target: from 1000 to 300 it adds -700.
        Info().AddResource(type, amount - Info().GetResource(type));
    }

    const std::string weak = "unit_militia", strong = "unit_knight";
};

TEST_F(DomainTest, AFreeDrawPlaysItsCutSceneAndASecondIsSkipped) {
    // One free draw, so the first costs nothing and leaves 700 gold, while the repeat is charged
    // 300 and leaves 400.
    Info().FreeCommonGachaCount = 1;
    CommonRow().goldUse = 300;
    SetResource(ResourceType::Gold, 700);
    Tap({"Hud/Domain"});
    EXPECT_TRUE(Driver::Shows("Free x1"));
    Tap({"DrawCommon"});
    EXPECT_TRUE(GachaEffectManager::Inst()->IsActive());
    EXPECT_FALSE(UIManager::IsOpened("PopupGachaResults"));
    driver.UntilPanel("PopupGachaResults", 4);
    Wait(0.4f);
    EXPECT_EQ(Info().Gold(), 700);
    EXPECT_EQ(Driver::TextOf("TryMore/Cost"), "-300");

    Tap({"TryMore"});
    // A tap anywhere during the cut scene ends it, so the results must be open at once, without
    // the wait the first draw needed.
    driver.Tap({100, 100});
    ASSERT_TRUE(UIManager::IsOpened("PopupGachaResults"));
    Wait(0.4f);
    Tap({"PopupGachaResults/Confirm"});
    EXPECT_EQ(Info().Gold(), 400);
    EXPECT_EQ(TotalCount(Info().ReserveUnits), 2);
    EXPECT_TRUE(IsSaved());

    // Skipping the question once does not skip it for good.
    Tap({"DrawCommon", "Cancel"});
    EXPECT_EQ(Info().Gold(), 400);
    // Long enough for a draw's cut scene to have brought its results, had Cancel started one.
    Wait(5);
    EXPECT_EQ(UIManager::TopPanel()->Object().Name(), "PanelMapPlay");
}

TEST_F(DomainTest, TheSixthGuideQuestExplainsTheFirstRecruitOnce) {
    // Creates the quest row the tutorial depends on; its group of steps is 70, the number later
    // found among those seen.
    EditRow<QuestDataRow>("6");
    auto& step = EditRow<FTUEDataRow>("recruit_0");
    step.group = 70;
    step.isHighlightUI = true;
    step.highlightObj = "PopupGachaResults/UnitInfo";
    QuestManager::Inst()->SetCurrentQuestId("6");
    // Two free draws let the second recruit run without a price, so the missing tutorial is the
    // difference between them.
    Info().FreeCommonGachaCount = 2;
    Tap({"Hud/Domain", "DrawCommon"});
    driver.UntilPanel("PopupFTUE", 5);
    // The return value counts the steps followed: the group has the single step added above.
    EXPECT_EQ(FollowTutorial(driver), 1);
    EXPECT_THAT(Info().SawFTUEs, testing::Contains(70));

    Tap({"TryMore"});
    driver.UntilPanel("PopupGachaResults", 5);
    Wait(0.4f);
    EXPECT_FALSE(UIManager::IsOpened("PopupFTUE"));
    EXPECT_EQ(TotalCount(Info().ReserveUnits), 2);
}

TEST_F(DomainTest, APaidDrawTakesEveryCostOrNothing) {
    Info().FreeCommonGachaCount = 0;
    CommonRow().goldUse = 300;
    CommonRow().woodUse = 20;
    SetResource(ResourceType::Gold, 600);
    // One wood short of two draws: the first leaves 300 gold and 19 wood, so the repeat fails on
    // wood and must not take the gold either.
    SetResource(ResourceType::Wood, 39);
    Tap({"Hud/Domain", "DrawCommon", "Go!"});
    driver.UntilPanel("PopupGachaResults");
    Wait(0.4f);
    Tap({"TryMore"});
    EXPECT_TRUE(Driver::Shows("not enough Wood"));
    Tap({"Okay"});

    // The price can now be met exactly, so the two refusals that follow have other causes: first
    // no drawable unit, then a full reserve. Both must leave 300 gold and 20 wood.
    SetResource(ResourceType::Wood, 20);
    for (const auto* unit : TD::CombatUnits())
        EditRow<CombatUnitDataRow>(unit->id).combatUnitType = CombatUnitType::Monster;
    Tap({"DrawCommon", "Go!"});
    EXPECT_TRUE(TakeError("no unit to draw"));
    // A full reserve is reported straight after DrawCommon, before the question about the price
    // appears.
    Info().AddReserveUnit(weak, 9999);
    Tap({"DrawCommon"});
    EXPECT_TRUE(Driver::Shows(TD::PopupString("ReserveMax")));
    EXPECT_EQ(Info().Gold(), 300);
    EXPECT_EQ(Info().Wood(), 20);
}

TEST_F(DomainTest, WithoutAModelTheResultsStillComeAndTheMapStaysUsable) {
    // The units stay drawable but their model cannot be loaded. The cut scene must still finish
    // and release the screen, or the Confirm and Exit taps could not get through.
    for (const auto* unit : TD::CombatUnits()) EditRow<CombatUnitDataRow>(unit->id).addressPrefab = "widgets/Nothing";
    Tap({"Hud/Domain", "DrawCommon"});
    driver.UntilPanel("PopupGachaResults", 5);
    Wait(0.4f);
    Tap({"PopupGachaResults/Confirm", "PopupDomain/Exit"});
    EXPECT_FALSE(GachaEffectManager::Inst()->IsActive());
    EXPECT_TRUE(TakeError("widgets/Nothing"));
}

TEST_F(DomainTest, ATentIsBoughtOnceAndStartsItsCountdown) {
    const auto& camp = *LocalDb::GetData<DomainObjectDataRow>("domain_7");
    for (const auto type : {ResourceType::Gold, ResourceType::Wood, ResourceType::Jewel}) SetResource(type, 1000);
    Tap({"Hud/Domain", "Plot2", "Build"});
    // Resources are ample here; the same purchase goes through once the lord's level is raised, so
    // it is the level that falls short.
    EXPECT_TRUE(Driver::Shows(TD::PopupString("NotEnough")));
    Tap({"Okay", "PopupDomainBuildingList/Close"});

    Info().PlayerLord->Level = 5;
    Tap({"Plot2", "Build"});
    EXPECT_EQ(Info().Gold(), 1000 - camp.domainGoldUse);
    EXPECT_EQ(Info().Jewel(), 1000 - camp.domainGemUse);
    // The list no longer offers domain_7, so the first Build button now belongs to domain_9.
    // Tapping the tent afterwards brings up its countdown.
    Tap({"Plot3", "Build", "Tent2"});
    EXPECT_THAT(Info().DomainObjects, ElementsAre(Pair(2, "domain_7"), Pair(3, "domain_9")));
    EXPECT_TRUE(IsSaved());
    Wait(3);
    const float timeLeft = Play().FreeCommonGachaTimeLeft[2];
    // The countdown has run during the waits after the taps and these 3 seconds, so it should be 3
    // to 5 seconds below the full period.
    EXPECT_NEAR(timeLeft, MapPlayManager::TentPeriod(2) - 4, 1);
    EXPECT_EQ(Driver::TextOf("Countdown/Gauge"), ORVAExtension::ToTimeString(timeLeft));
}

TEST_F(DomainTest, ALordWithNothingLeftRecruitsAgainAtTheTents) {
    for (const auto type : {ResourceType::Gold, ResourceType::Wood, ResourceType::Iron, ResourceType::Jewel}) {
        SetResource(type, 0);
    }
    Info().SquadUnits.clear();
    Info().ReserveUnits.clear();
    Info().FreeCommonGachaCount = 0;
    // One second beyond the first tent's period, enough for it to yield a free draw. This is what
    // keeps a player without units or resources from being stuck.
    Wait(MapPlayManager::TentPeriod(0) + 1);
    ASSERT_GE(Info().FreeCommonGachaCount, 1);

    Tap({"Hud/Domain", "DrawCommon"});
    driver.UntilPanel("PopupGachaResults", 4);
    Wait(0.4f);
    Tap({"PopupGachaResults/Confirm"});
    EXPECT_EQ(TotalCount(Info().ReserveUnits), 1);
    EXPECT_EQ(Info().Gold(), 0);
}

TEST_F(DomainTest, ALevelWithoutADrawRowTakesNothing) {
    Info().FreeCommonGachaCount = 1;
    // Cleared after the free draw is granted, so the test shows that a draw failing for want of a
    // row does not use up the free one.
    ClearRows<GachaDataRow>();
    Tap({"Hud/Domain", "DrawCommon"});
    EXPECT_TRUE(TakeError("no Common draw"));
    EXPECT_EQ(Info().FreeCommonGachaCount, 1);
    EXPECT_THAT(Info().ReserveUnits, IsEmpty());
}

TEST_F(DomainTest, APurchaseStartsItsOwnProductionButLeavesAStandingTent) {
    using enum GameEvent;
    Info().PlayerLord->Level = 20;
    // A tent already stands in place 2, where domain_7 would put its own, so that purchase must
    // announce no new tent.
    Info().DomainTents[2] = "domain_1";
    for (const auto type : {ResourceType::Gold, ResourceType::Wood, ResourceType::Iron, ResourceType::Jewel}) {
        SetResource(type, 9000);
    }
    Tap({"Hud/Domain"});
    for (int plot = 0; const auto& [id, started] : {std::pair<std::string, GameEvent>("domain_7", None),
                                                    {"domain_8", TentAdded},
                                                    {"domain_11", StartProdRareGacha},
                                                    {"domain_12", StartProdEpicGacha}}) {
        // A fresh log for each purchase keeps the events of the previous one out of the count.
        EventLog events;
        Tap({"Plot" + ToText(plot++), TD::LanguageString(id + "_name"), "Build"});
        EXPECT_TRUE(Info().HasDomainObject(id));
        const auto heard = events.Take();
        for (const auto event : {TentAdded, StartProdRareGacha, StartProdEpicGacha}) {
            // The comparison gives 1 for the expected event and 0 for the others, so the right
            // event must come exactly once. For None the three counts must be 0.
            EXPECT_EQ(std::ranges::count(heard, event), event == started) << id;
        }
    }
}

TEST_F(DomainTest, TheDomainsLargerReserveHoldsForDrawsAndMoves) {
    // The building adds its figure to the configured limit: 5 + 3 = 8. A reserve of 5 is therefore
    // not full, and of the 6 knights offered 3 can still move, giving 8 / 8.
    SetConfig("reserve_forces_max", "5");
    EditRow<DomainObjectDataRow>("domain_14").domainFigure = 3;
    Info().DomainObjects[0] = "domain_14";
    Info().SquadUnits = {{strong, 6}};
    Info().ReserveUnits = {{weak, 5}};
    EXPECT_FALSE(Draws::RefuseIfReserveFull());
    Tap({"Hud/Squad", "ToReserve", "PopupUnitControl/Confirm"});
    EXPECT_TRUE(Driver::Shows("Reserve Forces (8 / 8)"));
}

TEST_F(DomainTest, UnitsMoveByDragAndByButtonOnlyWhenConfirmed) {
    Info().PlayerLord->SetCommand(10);
    Info().SquadUnits = {{weak, 6}};
    Info().ReserveUnits = {{strong, 8}};
    Tap({"Hud/Squad"});
    const Vec2 slot = driver.PointOf("Reserve/Slot");
    // The drag goes up from the reserve to the squad. The stepper starts at the most that fits:
    // command 10 less 6 in the squad is 4, although 8 knights wait.
    driver.Drag(slot, slot + Vec2(40, 200));
    Wait(0.4f);
    EXPECT_EQ(Driver::TextOf("Stepper/Number"), "4");
    EXPECT_EQ(Driver::TextOf("Reserve/Changed"), "-4");
    // Minus lowers the move to 3 knights, then all 6 militia go the other way. Both moves stay
    // inside the panel until its own Confirm, so the record is still unchanged on the next line.
    Tap({"Minus", "PopupUnitControl/Confirm", "ToReserve", "PopupUnitControl/Confirm"});
    EXPECT_THAT(Info().SquadUnits, ElementsAre(Pair(weak, 6)));
    Tap({"Confirm"});
    EXPECT_THAT(Info().SquadUnits, ElementsAre(Pair(strong, 3)));
    EXPECT_THAT(Info().ReserveUnits, ElementsAre(Pair(strong, 5), Pair(weak, 6)));
    EXPECT_TRUE(IsSaved());
}

TEST_F(DomainTest, TheFillTakesTheStrongestAndAFullSideTakesNobody) {
    Info().PlayerLord->SetCommand(10);
    Info().SquadUnits = {};
    Info().ReserveUnits = {{weak, 20}, {strong, 3}};
    // The fill takes the 3 knights first, then 7 militia to reach command 10. That leaves 20 - 7 =
    // 13 in reserve, exactly full at a capacity of 13 and over-full at 5.
    Tap({"Hud/Squad", "Auto"});
    // A full reserve says so; one left over-full by a lowered capacity offers a move of none, which moves nothing.
    for (const auto& [capacity, alerts] : {std::pair{"13", true}, {"5", false}}) {
        SetConfig("reserve_forces_max", capacity);
        Tap({"ToReserve", "Plus", "PopupUnitControl/Confirm"});
        EXPECT_EQ(Driver::Shows(TD::PopupString("ReserveMax")), alerts) << capacity;
        EXPECT_FALSE(UIManager::IsOpened("PopupUnitControl"));
        if (alerts) Tap({"Okay"});
    }
    // The squad of 10 now exceeds the command of 8. Another fill adds nobody and sends nobody
    // back.
    Info().PlayerLord->SetCommand(8);
    Tap({"Auto", "Confirm"});
    EXPECT_THAT(Info().SquadUnits, ElementsAre(Pair(strong, 3), Pair(weak, 7)));
    EXPECT_THAT(Info().ReserveUnits, ElementsAre(Pair(weak, 13)));
}

TEST_F(DomainTest, DisbandingPaysForEachUnitAndNamesOnlyCardsGained) {
    ClearRows<UnitDestroyGachaDataRow>();
    auto& refund = EditRow<UnitDestroyGachaDataRow>("militia");
    refund.unitTier = 1;
    refund.gemGet = 1;
    // Raises the refund by half. Two Minus taps leave 7 of the 9 militia marked, so the jewels are
    // 7 x 1.5 = 10.5, cut to 10.
    EditRow<DomainObjectDataRow>("domain_13").domainFigure = 50;
    Info().DomainObjects[0] = "domain_13";
    Info().ReserveUnits = {{weak, 9}, {strong, 1}};
    Tap({"Hud/Domain", "Disband", "ToMarked", "Minus", "Minus", "Confirm", "Delete", "Okay"});
    EXPECT_TRUE(Driver::Shows("+10"));
    EXPECT_EQ(Info().Jewel(), 10);
    EXPECT_THAT(Info().ReserveUnits, ElementsAre(Pair(weak, 2), Pair(strong, 1)));
    EXPECT_TRUE(IsSaved());

    // A share of 99 takes up the whole range of rolls, so the refund must be a spell card. An
    // unknown grade has none to give, and the message stays empty.
    refund.spellProb = 99;
    refund.spellGrade = "no such grade";
    Tap({"Okay"});
    const Vec2 slot = driver.PointOf("Reserve/Slot");
    // Dragging sideways marks the two militia left, and Minus takes one back, so a single unit is
    // dismissed.
    driver.Drag(slot, slot + Vec2(400, 0));
    Wait(0.4f);
    Tap({"Minus", "Confirm", "Delete", "Okay"});
    EXPECT_THAT(Info().ReserveUnits, ElementsAre(Pair(weak, 1), Pair(strong, 1)));
    EXPECT_EQ(Driver::TextOf("PopupCommon/Content"), "");

    refund.spellGrade = EnumName(TD::SpellCards().front()->grade);
    // With every card added beforehand the grade is valid but the deck gains nothing, so the
    // message must not name a card and the deck must stay equal.
    for (const auto* card : TD::SpellCards()) Info().AddSpellcard(card);
    const IdCounts fullDeck = Info().Spellcards;
    Tap({"Okay", "SelectAll", "Delete", "Okay"});
    EXPECT_THAT(Info().ReserveUnits, IsEmpty());
    EXPECT_EQ(Driver::TextOf("PopupCommon/Content"), "");
    EXPECT_EQ(Info().Spellcards, fullDeck);
}

TEST_F(DomainTest, EachDismissedUnitRollsItsRefundOutOfNinetyNine) {
    ClearRows<UnitDestroyGachaDataRow>();
    auto& refund = EditRow<UnitDestroyGachaDataRow>("militia");
    refund.unitTier = 1;
    refund.goldProb = 40;
    refund.woodProb = 30;
    refund.ironProb = 20;
    // Each outcome pays 1, so the amounts gained count the outcomes and must add up to the 9900
    // units dismissed.
    refund.goldGet = refund.woodGet = refund.ironGet = refund.gemGet = 1;
    Tap({"Hud/Domain"});
    // Shares are out of 99: gold gets 9900 x 40 / 99 = 4000 and wood 3000. With iron at 20 the
    // remaining 9 shares give about 900 jewels; with iron at 29 the shares reach 99 and none
    // remain.
    for (const int ironShare : {20, 29}) {
        refund.ironProb = ironShare;
        Info().ReserveUnits = {{weak, 9900}};
        // The second round starts with what the first one paid, so gains are measured as
        // differences.
        const std::array before{Info().Gold(), Info().Wood(), Info().Iron(), Info().Jewel()};
        Tap({"Disband", "SelectAll", "Delete", "Okay"});
        const std::array gained{Info().Gold() - before[0], Info().Wood() - before[1], Info().Iron() - before[2],
                                Info().Jewel() - before[3]};
        EXPECT_EQ(gained[0] + gained[1] + gained[2] + gained[3], 9900);
        EXPECT_NEAR(gained[0], 4000, 150);
        EXPECT_NEAR(gained[1], 3000, 150);
        // A hundred is never rolled, so shares of 99 leave nothing to jewels.
        if (ironShare == 20) EXPECT_NEAR(gained[3], 900, 100);
        if (ironShare == 29) EXPECT_EQ(gained[3], 0);
        Tap({"Okay", "PopupUnitDelete/Close"});
    }
}

TEST_F(DomainTest, ScrappingKeepsThePlaceInTheDeck) {
    // Copies lie side by side: places 0 and 1 show spell_001 and place 2 shows spell_002.
    Info().Spellcards = {{"spell_001", 2}, {"spell_002", 1}};
    const auto large = [] { return Driver::Find("CardInfo/Card")->Get<ItemSpellCard>(); };
    Tap({"Hud/Deck"});
    EXPECT_EQ(large()->Index(), 0);
    Tap({"Content/Card#1"});
    EXPECT_EQ(large()->Index(), 1) << "the second copy";
    // Removing the copy at place 1 moves spell_002 into it, and the selection stays there.
    // Scrapping that one leaves place 1 empty, so the next Scrap must act on the card still at
    // place 0.
    Tap({"Scrap"});
    EXPECT_EQ(Driver::TextOf("CardName"), TD::LanguageString("spell_002_name"));
    Tap({"Scrap"});
    EXPECT_THAT(Info().Spellcards, ElementsAre(Pair("spell_001", 1)));
    Tap({"Scrap"});
    EXPECT_TRUE(Driver::Find("NoCard"));
    EXPECT_TRUE(IsSaved());
}

TEST_F(DomainTest, ADrawAsksWithEachPriceOnALineAndTheQuestionLast) {
    const auto gold = [](int amount) { return Format(TD::PopupText("GoldMinus")->popupTextEng, amount); };
    const auto wood = [](int amount) { return Format(TD::PopupText("WoodMinus")->popupTextEng, amount); };
    // A free draw would start without asking, so none may be left for the question to appear.
    Info().FreeCommonGachaCount = 0;
    SetResource(ResourceType::Gold, 1000);
    SetResource(ResourceType::Wood, 1000);
    Tap({"Hud/Domain"});
    // A price of 0 adds no line, yet the line break before the question stays, even when there is
    // no price at all.
    for (const auto& [goldUse, woodUse, question] : {std::tuple(0, 0, std::string("\nAre you okay?")),
                                                     {300, 0, gold(300) + "\nAre you okay?"},
                                                     {300, 20, gold(300) + "\n" + wood(20) + "\nAre you okay?"}}) {
        CommonRow().goldUse = goldUse;
        CommonRow().woodUse = woodUse;
        Tap({"DrawCommon"});
        EXPECT_EQ(Driver::TextOf("PopupCommon/Content"), question);
        Tap({"Cancel"});
    }
}

TEST_F(DomainTest, LossesAndInformationCardsShowWhatTheyAreGiven) {
    // The popup counts the units missing from the second set: 15 before less 7 after gives 8 dead.
    UIManager::Open("PopupDeath", {IdCounts{{weak, 10}, {strong, 5}}, IdCounts{{weak, 7}}});
    Wait(0.4f);
    EXPECT_TRUE(Driver::Shows("Dead Unit 8"));
    for (const std::string id : {"unit_archer", "spell_003", "skill2_1"}) {
        UIManager::Open("PopupSubInformation", {id});
        Wait(0.4f);
        EXPECT_TRUE(Driver::Shows(TD::LanguageString(id + "_name"))) << id;
        Tap({"PopupSubInformation/Close"});
    }
    // An id of a known kind without its row is an error; any other id tells of nothing.
    for (const auto& [id, isError] : {std::pair{"unit_nobody", true}, {"castle", false}}) {
        UIManager::Open("PopupSubInformation", {std::string(id)});
        Wait(0.4f);
        // Taking the error also checks that it names the id, so "castle" passes when no error
        // mentions it.
        EXPECT_EQ(TakeError(id), isError) << id;
        for (const char* view : {"UnitInfo", "CardInfo", "SkillInfo"}) {
            EXPECT_FALSE(Driver::Find(std::string("PopupSubInformation/") + view)) << id;
        }
        Tap({"PopupSubInformation/Close"});
    }
    // Without an id there is nothing to look up, and the popup refuses to open.
    EXPECT_FALSE(UIManager::Open("PopupSubInformation"));
}

}  // namespace
}  // namespace hexfief
