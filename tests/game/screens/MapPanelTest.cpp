/*
 * Tests the main map panel: counters, clock, menu buttons, toasts, the pointing finger and the
 * tooltip of map objects. The panel mostly follows game events, so tests announce an event or
 * change the player's record, let time pass for slides and delays, and read the widgets. Some
 * state lives outside the panel and must survive it being closed and reopened. Toasts exist even
 * while hidden, which is why being found and being in view are checked separately.
 */
#include "HomeTest.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Slider.h"
#include "game/map/MapObject.h"
#include "game/map/ORVAFogOfWarUnit.h"
#include "game/player/GamePlayManager.h"
#include "game/screens/map/PanelMapPlay.h"

namespace hexfief {
namespace {

using enum GameEvent;

class MapPanelTest : public HomeTest {
protected:
    // Gives a newly built panel that has to restore its display from the game's state, and starts
    // its opening delays again.
    void Reopen() {
        UIManager::CloseAllPanel();
        UIManager::Open("PanelMapPlay");
        Step();
    }
    // A toast out of sight is still found by name, so this asks whether it can be reached on
    // screen. The toast must exist, because the result of the search is dereferenced.
    static bool InView(std::string_view toast) { return IsReachable(*Driver::Find(toast)); }
};

TEST_F(MapPanelTest, CountersFollowThePlayerAndUnfoldTheExactAmounts) {
    // Amounts are shortened from 1000 on, with one decimal: 12345 becomes 12.3K. The unfolded
    // popup below still shows 12345 in full.
    for (const auto& [amount, text] : {std::pair{999, "999"}, {1000, "1.0K"}, {12345, "12.3K"}}) {
        SetResource(ResourceType::Gold, amount);
        EXPECT_EQ(TextOf("Resources/Gold"), text);
    }
    SetConfig("max_sentiment", "1000");
    SetResource(ResourceType::Sentiment, 250);
    EXPECT_EQ(TextOf("Resources/Sentiment"), "250 / 1.0K");
    Announce(StaminaChanged, {12.5f, 30.0f, 0.0f});
    EXPECT_EQ(TextOf("Hud/Stamina"), "12.5 / 30.0");
    // The bar shows the share 12.5 / 30, about 0.4167.
    EXPECT_NEAR(Driver::Find("Hud/Stamina")->Get<Slider>()->GetValue(), 0.4167f, 0.001f);

    Tap({"Resources/Wood"});
    EXPECT_EQ(TextOf("ResourcePopup/Gold/Value"), "12345");
    TapCell(kMeadow);
    EXPECT_FALSE(IsShown("ResourcePopup"));

    const auto panel = UIManager::GetExistPanel<PanelMapPlay>();
    EXPECT_EQ(panel->GetResourceIconPos(ResourceType::Iron), Driver::Find("Resources/Iron/Icon")->Position());
    // Jewels have no counter here, and the answer for such a resource is the zero position.
    EXPECT_EQ(panel->GetResourceIconPos(ResourceType::Jewel), Vec3(0));
}

TEST_F(MapPanelTest, TheClocksNeedleCrossesItsMiddleAtNightfall) {
    const auto needle = [] { return Driver::Find("Clock/Now")->Rect().AnchoredPosition().x; };
    const float width = Driver::Find("Clock/Now")->Rect().Size().x;
    // The day starts with the needle one width left of the middle. The tolerance of a tenth of the
    // width allows for time passing during setup.
    EXPECT_NEAR(needle(), -width, width / 10);
    GamePlayManager::Inst()->FlipDayTime();
    Step();
    EXPECT_NEAR(needle(), 0, width / 10);
}

TEST_F(MapPanelTest, EveryButtonOpensItsScreen) {
    const std::pair<const char*, const char*> buttons[] = {
        {"Hud/Lord", "PopupLordInfo"},       {"Hud/Squad", "PopupOrganization"},   {"Menu/Soldiers", "PopupSelectUnit"},
        {"Menu/Train", "PopupMfgSoldiers"},  {"Menu/Teams", "PopupUnitFormation"}, {"Menu/Heroes", "PopupSelectHero"},
        {"Menu/Deck", "PopupDeckManagement"}};
    for (const auto& [button, panel] : buttons) {
        Tap({button});
        EXPECT_TRUE(UIManager::IsOpened(panel)) << panel;
        // Closed again so that the popup does not cover the next button.
        UIManager::Close(panel);
        Step();
    }
    Tap({"Menu/Domain"});
    EXPECT_TRUE(IsShown("PopupDomain"));
}

TEST_F(MapPanelTest, QuestsStartHalfASecondAfterItOpensButNotTheOpeningOne) {
    for (const char* id : {"0", "5"}) {
        ClearRows<QuestDataRow>();
        AddQuest(id, QuestType::Guide);
        // Created after the quest is added and just before reopening, so what it hears belongs to
        // the reopened panel.
        EventLog log;
        Reopen();
        // The two waits enclose the delay of half a second: nothing yet at 0.4, and the event by
        // 0.6. Quest "0" must stay silent at both.
        Wait(0.4f);
        EXPECT_FALSE(Heard(log, QuestReady));
        Wait(0.2f);
        EXPECT_EQ(Heard(log, QuestReady), id != std::string("0"));
    }
}

TEST_F(MapPanelTest, AQuestToastSlidesInMarksItsOwnQuestAndOpensIt) {
    QuestDataRow& quest = AddQuest("5", QuestType::Guide);
    quest.questTitleEng = "Save up";
    quest.completionConditionType = QuestConditionType::GoldCountOver;
    quest.completionConditionFigure = "400";
    // Marks the quest's first dialog as already seen, so the toast can be tested without it.
    Quests().SawFirstDialog.insert("5");
    AddQuest("6", QuestType::Guide);
    AddQuest("600", QuestType::Random);
    EXPECT_FALSE(InView("QuestToast"));
    Wait(1.2f);
    EXPECT_EQ(TextOf("QuestToast"), "Save up");
    // Neither announcement may mark the toast: 100 gold is short of the 400 quest "5" wants, and
    // "6" is not the quest shown.
    Announce(ShowQuestCanClear, {"5"});
    Announce(ShowQuestCanClear, {"6"});
    EXPECT_FALSE(IsShown("QuestToast/Done"));
    // Passing 400 gold marks the toast as done without the test announcing anything.
    SetResource(ResourceType::Gold, 500);
    EXPECT_TRUE(IsShown("QuestToast/Done"));

    Announce(RandomShowQuestToast, {"600"});
    Wait(0.5f);
    EXPECT_TRUE(InView("RandomQuestToast"));
    Announce(RandomHideQuestToast);
    Wait(0.5f);
    EXPECT_FALSE(InView("RandomQuestToast"));

    Tap({"QuestToast"});
    driver.UntilPanel("PopupQuest", 3);
}

TEST_F(MapPanelTest, TheDrawToastWaitsForItsQuestAndLeadsToTheDomain) {
    // The wait before the request lets an earlier slide finish, and the one after lets the new
    // toast arrive.
    const auto ask = [this] {
        Wait(0.3f);
        Announce(ShowGachaToast, {GachaGrade::Common});
        Wait(0.3f);
    };
    ask();
    EXPECT_FALSE(InView("GachaToast"));
    // The toast is held back until the quest named in the configuration has been cleared.
    Info().ClearedQuests().push_back(TD::Config_String("gacha_notice_quest"));
    // Asked twice, to show that a repeated request leaves the toast usable.
    ask();
    ask();
    Tap({"GachaToast"});
    EXPECT_TRUE(IsShown("PopupDomain"));
    Wait(0.3f);
    // 220 is the toast's resting place out of view, so tapping it also sends it away.
    EXPECT_EQ(Driver::Find("GachaToast")->Rect().AnchoredPosition().x, 220);
}

TEST_F(MapPanelTest, TheProducingBadgeOutlivesThePanel) {
    // Production is started in the play state, not through the panel, so the reopened panel must
    // find it there to show the badge.
    Play().StartProdSoldier("sword_1", 2, 3);
    Reopen();
    EXPECT_TRUE(IsShown("Train/Producing"));
    driver.UntilPanel("PopupToastMessage", 5);
    EXPECT_FALSE(IsShown("Train/Producing"));
}

TEST_F(MapPanelTest, TheFingerLiftsTheFogForAMomentAndGoesWithItsTarget) {
    GameObject& ground = Map().GetTerrainTile(kMeadow)->Object();
    Announce(UI_ShowFinger, {&ground, true});
    Wait(0.8f);
    // While the finger points, the target uncovers fog two tiles around itself; after 0.8 + 1.9 =
    // 2.7 seconds the finger is gone and the range is back at 0.
    EXPECT_EQ(ground.Get<ORVAFogOfWarUnit>()->RangeInTiles(), 2);
    const Vec2 target(Camera::Main()->WorldToScreenPoint(ground.Position()));
    // The distance is scaled with the canvas, so the check holds at other screen sizes.
    EXPECT_LT(glm::distance(Vec2(Driver::Find("Finger")->Position()), target), 100 * Canvas::ScaleFactor());
    Wait(1.9f);
    EXPECT_FALSE(IsShown("Finger"));
    EXPECT_EQ(ground.Get<ORVAFogOfWarUnit>()->GetRange(), 0);

    Announce(UI_ShowFinger, {&At(kFarm)->Object(), true});
    Wait(0.5f);
    // The target disappears while the finger still points at it, so the finger must go with it.
    Map().RemoveTile(kFarm);
    Step(2);
    EXPECT_FALSE(IsShown("Finger"));
    // Runs past the 2.7 seconds after which the first finger had ended, so any work still due for
    // the removed tile happens within the test.
    Wait(3);
}

TEST_F(MapPanelTest, BattlesHideItAndADrawMakesItUnseenAndDeaf) {
    const auto panel = UIManager::GetExistPanel<PanelMapPlay>();
    // The screen point is taken while the button can still be found, then reused for the same tap
    // with the panel hidden and shown.
    const Vec2 heroes = driver.PointOf("Menu/Heroes");
    // Events are handed straight to the panel, so it is tested alone, without starting a draw or a
    // battle.
    panel->OnGameEvent(StartGachaEffectHideCanvas, {});
    driver.Tap(heroes);
    EXPECT_FALSE(UIManager::IsOpened("PopupSelectHero"));
    panel->OnGameEvent(EndGachaEffect, {});
    driver.Tap(heroes);
    EXPECT_TRUE(UIManager::IsOpened("PopupSelectHero"));
    panel->OnGameEvent(BATTLE_SETUP, {});
    EXPECT_FALSE(panel->Object().ActiveSelf());
}

TEST_F(MapPanelTest, TheTooltipTellsOfAnObjectAndItsGuardAndKeepsThePath) {
    // Takes away the row's own monster, so the guard comes from the troop given when the object is
    // spawned.
    EditRow<MapObjectDataRow>("gold_1").monsterId = "0";
    const auto object =
        Spawn("{name: Thing, include: Tiles/Object, with: {id: gold_1, troop: army_slimes}}", Map().trsMapObjects);
    object->SetPosition(Map().CellToWorld(kMeadow));
    Wait(0.5f);
    // A reference to the object's live counts: the changes made here are what the tooltip reads.
    IdCounts& monsters = *object->Get<MapObject>()->Monsters();
    monsters = {{"monster_slime", 3}, {"monster_wolf", 0}, {"monster_goblin", 2}};
    TapCell(kMeadow);
    driver.UntilPanel("PopupTooltip", 2);
    Wait(0.3f);
    EXPECT_EQ(TextOf("PopupTooltip/Title"), TD::LanguageString("gold_1_name"));
    // The wolf with a count of 0 adds no power and gets no entry, so two kinds are listed.
    const int power = 3 * TD::CombatUnit("monster_slime")->power + 2 * TD::CombatUnit("monster_goblin")->power;
    EXPECT_EQ(TextOf("PopupTooltip/Power"), ToText(power));
    EXPECT_EQ(FindShown("PopupTooltip/ItemSquadUnit").size(), 2);
    // The first tap on the cell told of the object; the second closes the tooltip and sends the
    // avatar along the path.
    TapCell(kMeadow);
    Step(2);
    EXPECT_FALSE(UIManager::IsOpened("PopupTooltip"));
    EXPECT_TRUE(Avatar().IsWalking());
    Avatar().StopMove();

    // With neither an object nor a troop named the popup refuses to open, even though monsters
    // still stand at the cell.
    EXPECT_FALSE(UIManager::Open("PopupTooltip", {"", "", kMeadow}));
    // The title comes from the named troop and the power from the monsters at the cell, so an
    // emptied guard shows 0.
    monsters.clear();
    UIManager::Open("PopupTooltip", {"", "army_slimes", kMeadow});
    EXPECT_EQ(TextOf("PopupTooltip/Title"), "Enemy");
    EXPECT_EQ(TextOf("PopupTooltip/Power"), "0");
}

}  // namespace
}  // namespace hexfief
