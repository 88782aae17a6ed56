/*
 * Plays spell cards by touch and checks the hand, the slow motion, the target marks and the combat
 * panel around them. Most tests use Stand, so that health and damage change through the cards or
 * the test's own calls. Hold leaves the finger down to let a test look at the drag in progress,
 * and a later Lift ends it.
 */
#include "ArenaTest.h"
#include "engine/ui/Image.h"
#include "game/combat/CombatUnitOverlays.h"
#include "game/ui/UIManager.h"

namespace hexfief {
namespace {

class CombatHandTest : public ArenaTest {
protected:
    // Worked out afresh on each call, because the cards shift as the hand shrinks.
    Vec2 PointOfCard(int index) { return driver.PointOf(Ref<GameObject>(CardsInHand().at(index)->Object())); }
    static bool IsMarked(const CombatUnit& unit) { return unit.targetIndicator->Object().ActiveSelf(); }

    // Presses, glides and waits, but never lifts: the caller must end the drag. The finger number
    // lets two drags overlap.
    void Hold(int index, Vec2 over, int finger = 0) {
        driver.Press(PointOfCard(index), finger);
        driver.MoveTo(over, 0.3f, finger);
        Wait(0.25f);
    }

    // A screen point for cards that need no particular unit beneath them.
    const Vec2 kSky{640, 560};
};

TEST_F(CombatHandTest, AnAreaCardSlowsTimeAndStrikesThoseStillInItsCircle) {
    Plain("monster_slime");
    Stand({{"unit_militia", 1}}, {{"monster_slime", 2}}, {"spell_003"});
    Theirs(0).Object().SetPosition({20, 0, 10});
    Theirs(1).Object().SetPosition({0, 0, -5});
    // Our unit stands four units from the foe that will be struck, so the checks on marks also
    // cover a friend close to the target.
    Ours().Object().SetPosition({16, 0, 10});
    Wait(2);

    Hold(0, PointOfUnit(Theirs(1)));
    // Holding a card slows the game to a fifth of its speed.
    EXPECT_FLOAT_EQ(Time::Scale(), 0.2f);
    EXPECT_TRUE(driver.Shows("Lightning"));
    EXPECT_TRUE(IsMarked(Theirs(1)));
    // The circle follows the finger: the foe marked first must lose its mark and, after the drop,
    // keep its full 1000 health.
    driver.MoveTo(PointOfUnit(Theirs(0)));
    Wait(0.25f);
    EXPECT_TRUE(IsMarked(Theirs(0)));
    EXPECT_FALSE(IsMarked(Theirs(1)) || IsMarked(Ours()));

    driver.Lift();
    Wait(2);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(IsMarked(Theirs(0)));
    // Plain leaves no armour, so the card's value comes off in full.
    EXPECT_EQ(Theirs(0).info.remainHealth, 1000 - TD::SpellCard("spell_003")->value_1);
    EXPECT_EQ(Theirs(1).info.remainHealth, 1000);
    EXPECT_TRUE(CardsInHand().empty());
}

TEST_F(CombatHandTest, CardsForAWholeSideHealBuffAndWeakenWhereverTheyAreDropped) {
    const float heal = TD::SpellCard("spell_007")->value_1;
    // Room for the whole heal.
    Plain("unit_militia").health = 100 + heal;
    Stand({{"unit_militia", 2}}, {{"unit_militia", 2}}, {"spell_007", "spell_012", "spell_016"});
    // Takes the unit down to 100. The heal then has to bring it back to exactly 100 + heal, which
    // the normal 1000 might have cut short.
    Ours(1).TakeDamage(heal);
    // Index 0 is a new card on each pass, since the hand closes up after a cast.
    while (!CardsInHand().empty()) {
        Hold(0, kSky);
        driver.Lift();
        Wait(0.6f);
    }
    EXPECT_EQ(Ours(1).info.remainHealth, 100 + heal);
    // A buff that stands alone counts twice, while a debuff counts once: on a base damage of 100,
    // a buff of 10 would give 120 and a debuff of 10 would give 90.
    EXPECT_NEAR(Ours(1).info.Damage(), 100 + 2 * TD::SpellCard("spell_012")->value_1, 0.01f);
    // Plain set the row's own chance to 0, so the whole figure comes from the spell.
    EXPECT_EQ(Ours(1).info.KnockbackChance(), TD::SpellCard("spell_012")->value_2);
    EXPECT_NEAR(Theirs(1).info.Damage(), 100 - TD::SpellCard("spell_016")->value_1, 0.01f);
}

TEST_F(CombatHandTest, ACardPutBackIsKeptAndOnlyTheFreeCardReturnsToAnEmptyHand) {
    Stand({{"unit_militia", 1}}, {{"monster_golem", 1}}, {"spell_001", "spell_002"});
    // A card of grade C lies on the back of grade B, under its own frame.
    const auto imageOf = [&](const char* part) {
        return CardsInHand().at(0)->Object().Find(part)->Get<Image>()->sprite.Address();
    };
    EXPECT_EQ(imageOf("Back"), "skill_frame_B");
    EXPECT_EQ(imageOf("Frame"), "skill_frame_deco_C");
    EXPECT_EQ(imageOf("Grade"), "skill_frame_top_deco_C");
    const Vec2 slot = PointOfCard(0);
    // The card is taken out over the field first and then brought home, so letting go there must
    // count as a change of mind, not as a cast.
    Hold(0, kSky);
    driver.MoveTo(slot);
    driver.Lift();
    Wait(0.5f);
    ASSERT_EQ(CardsInHand().size(), 2);
    EXPECT_NEAR(glm::distance(PointOfCard(0), slot), 0, 0.5f);

    // Each pass plays the first card. Playing spell_001 leaves spell_002, and the free card does
    // not come back while another is held. Playing spell_002 empties the hand, so spell_001
    // returns, and it returns again after its own cast.
    for (const char* left : {"spell_002", "spell_001", "spell_001"}) {
        driver.Drag(PointOfCard(0), kSky);
        Wait(1.5f);
        ASSERT_EQ(CardsInHand().size(), 1);
        EXPECT_EQ(CardsInHand()[0]->info->id, left);
    }
}

TEST_F(CombatHandTest, TheLordsThriftAndTheDebugSwitchBringACardBack) {
    Stand({{"unit_militia", 1}}, {{"monster_golem", 1}}, {"spell_002"});
    // One of the two causes is switched off on each pass, so each has to bring the card back by
    // itself.
    for (const bool byThrift : {true, false}) {
        Fight().lordPassiveValues[PassiveSkillType::SpellCardNoSpend] = byThrift ? 100 : 0;
        Combat().isRefillCard = !byThrift;
        driver.Drag(PointOfCard(0), kSky);
        // The card does leave the hand at the drop; it is back by the end of the wait.
        EXPECT_TRUE(CardsInHand().empty());
        Wait(1.5f);
        ASSERT_EQ(CardsInHand().size(), 1);
    }
}

// Three drags end in unusual ways: two fingers at once, a finger lifted while the menu is open,
// and a panel closed under the finger. Time must be back at 1 after each.
TEST_F(CombatHandTest, NoWayOfHoldingCardsLeavesTimeSlow) {
    Stand({{"unit_militia", 1}}, {{"monster_golem", 1}}, {"spell_002", "spell_003", "spell_006", "spell_009"});
    Hold(0, kSky);
    Hold(1, kSky, 1);
    driver.Lift(0);
    driver.Lift(1);
    EXPECT_EQ(Time::Scale(), 1);
    // Of the four cards just one was spent, although two fingers were holding cards.
    EXPECT_EQ(CardsInHand().size(), 3);

    Wait(0.5f);
    Hold(0, kSky, 1);
    driver.TapUi("PanelCombat/Menu");
    driver.Lift(1);
    // Lifting the card under the menu must not set time running. Resume then returns to 1 and not
    // to the 0.2 of a drag that is already over.
    EXPECT_EQ(Time::Scale(), 0);
    driver.TapUi("PopupCombatMenu/Resume");
    EXPECT_EQ(Time::Scale(), 1);

    Wait(0.5f);
    Hold(0, kSky);
    UIManager::Close("PanelCombat");
    driver.Lift();
    EXPECT_EQ(Time::Scale(), 1);
    // The target circle has to go as well, though the drag never reached its normal end on the
    // panel.
    EXPECT_FALSE(Scenes::FindPath("TargetArea")->ActiveSelf());
}

// Here the finger stays down through the whole visit to the menu, so Resume must return to the
// drag's 0.2, and time reaches 1 when the finger lifts.
TEST_F(CombatHandTest, TheMenuKeepsTheFightStillThroughADeclinedRetreatAndGivesBackTheSlowMotion) {
    Stand({{"unit_militia", 1}}, {{"monster_golem", 1}}, {"spell_002", "spell_003"});
    Hold(0, kSky, 1);
    driver.TapUi("PanelCombat/Menu");
    driver.TapUi("PopupCombatMenu/GiveUp");
    // Turns the retreat down, which leads back to the menu with time still stopped.
    driver.TapUi("PopupCommon/Button1");
    EXPECT_EQ(Time::Scale(), 0);
    driver.TapUi("PopupCombatMenu/Resume");
    EXPECT_FLOAT_EQ(Time::Scale(), 0.2f);
    driver.Lift(1);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_TRUE(Combat().IsPlaying());
}

TEST_F(CombatHandTest, ADragThatWasRefusedCastsNothingAtItsEnd) {
    // No combat has been opened, so there is no panel to drag on. The start is refused with an
    // error, and the matching end has to cope with a drag that never began.
    EventManager::RequestEvent(GameEvent::COMBAT_SpellCard_BeginDrag, {nullptr, PointerEvent{}});
    EXPECT_TRUE(TakeError("panelCombat is null"));
    EXPECT_NO_THROW(EventManager::RequestEvent(GameEvent::COMBAT_SpellCard_EndDrag, {nullptr, PointerEvent{}}));
}

TEST_F(CombatHandTest, TheCounterFollowsTheLiving) {
    Stand({{"unit_militia", 6}}, {{"monster_slime", 3}});
    Theirs().TakeDamage(1e6f);
    Wait(0.3f);
    EXPECT_EQ(driver.TextOf("Allies/Count"), "6");
    EXPECT_EQ(driver.TextOf("Enemies/Count"), "2");
    const Rect bar = driver.Find("Counter/Bar")->Rect().WorldRect();
    // Six against two is 6 / 8, so the marker stands at 0.75 of the bar's width.
    EXPECT_NEAR(driver.PointOf("Marker").x, Lerp(bar.min.x, bar.max.x, 0.75f), 0.5f);
}

TEST_F(CombatHandTest, EveryUnitStaysInViewAndClearOfTheCancelAreaOnAnyScreen) {
    const IdCounts army{{"unit_militia", 12}, {"unit_pikeman", 6}, {"unit_longbowman", 12}};
    // One screen is 4:3 and the other 20:9, to try the camera on both a tall and a wide shape.
    for (const Vec2i size : {Vec2i(1024, 768), Vec2i(1600, 720)}) {
        app->Resize(size);
        Begin(army, army);
        const auto cancel = UIManager::TopPanel()->Object().FindDeep("Cancel");
        // The allowed area runs from the top edge of the cancel area to the top of the screen,
        // over the full width.
        const Rect reach{{0, cancel->Rect().WorldRect().max.y}, size};
        // Looks every half second until the fight is over, since units may leave the view at any
        // stage of it. The fallen are not checked.
        for (; Combat().IsPlaying(); Wait(0.5f)) {
            for (const auto& unit : Scenes::FindAll<CombatUnit>()) {
                ASSERT_TRUE(!unit->IsAlive() || reach.Contains(PointOfUnit(*unit))) << size.x << " wide";
            }
        }
    }
}

}  // namespace
}  // namespace hexfief
