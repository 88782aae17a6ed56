/*
 * Drives the guided tutorial with real presses and checks which widget receives them, which events
 * go out and whether the group is recorded as seen. The popup cases add step rows to one group,
 * open a dialog for the steps to point at and then show the group, in that order. The map cases
 * apply the same follow helpers to a world object and to the paged battle tutorial.
 */
#include "drive/TutorialDriving.h"
#include "game/map/TileProperty.h"
#include "game/map/TileUI.h"
#include "game/ui/Dialogs.h"
#include "support/MapTest.h"
#include "support/PlayerTest.h"

namespace hexfief {
namespace {

constexpr int kGroup = 900;

// The path is stored as plain text, so the row can be added before its widget exists. The returned
// reference lets a test adjust the row further.
FTUEDataRow& AddStep(int index, std::string path) {
    auto& row = EditRow<FTUEDataRow>(Format("step_{0}", index));
    row.group = kGroup;
    row.index = index;
    row.isHighlightUI = true;
    row.highlightObj = std::move(path);
    row.fingerDirection = 1;
    return row;
}

void AddLine(FTUEDataRow& step) {
    auto& line = EditRow<FTUETextRow>(step.dialogId = "line");
    line.questStartNpcImage = "portrait_npc_steward";
    line.questNpcNameEng = "Steward";
    line.questStartNpcTextEng = "Press here, my lord.";
}

bool IsSeen() { return std::ranges::count(PlayInfo::Inst()->SawFTUEs, kGroup) > 0; }

class TutorialStepTest : public PlayerTest {
protected:
    // A yes reopens the dialog, so the next step still finds its buttons; a no leaves it closed.
    void Ask() {
        Dialogs::Ask(
            "Go on?",
            [this] {
                ++yes;
                Ask();
            },
            [this] { ++no; });
    }
    void Show() {
        UIManager::ShowFTUE(kGroup);
        Step(4);
    }

    int yes = 0;
    int no = 0;
};

TEST_F(TutorialStepTest, OnlyTheSpotTakesAPressAndPassesItOn) {
    AddStep(0, "PopupCommon/Button1");
    AddStep(1, "PopupCommon/Button2").gameEvent = GameEvent::FTUE_event_field3;
    Ask();
    Show();
    // Step 0 points at Button1, so this press on the other button must be swallowed.
    driver.Tap(driver.PointOf("Button2"));
    EXPECT_EQ(no, 0);

    ASSERT_TRUE(FollowTutorialStep(driver));
    EXPECT_EQ(yes, 1);
    EXPECT_FALSE(IsSeen());

    EventLog events;
    EXPECT_EQ(FollowTutorial(driver), 1);
    EXPECT_EQ(std::pair(yes, no), std::pair(1, 1));
    // The group's finish is announced before the last step's own event.
    EXPECT_EQ(events.Take(), (std::vector{GameEvent::FTUE_FinishGroup, GameEvent::FTUE_event_field3}));
    EXPECT_TRUE(IsSeen());
}

TEST_F(TutorialStepTest, APressOnTheLineShowsItWholeAndLaterGoesOnWithoutTheClick) {
    auto& step = AddStep(0, "PopupCommon/Button1");
    step.gameEvent = GameEvent::FTUE_event_field3;
    AddLine(step);
    Ask();
    Show();
    EventLog events;
    driver.TapUi("Dialog/Box");
    EXPECT_EQ(Driver::TextOf("Dialog/Line"), "Press here, my lord.");
    // A second tap straight after the first has no effect; only after the pause below does a tap
    // move on.
    driver.TapUi("Dialog/Box");
    EXPECT_FALSE(IsSeen());

    driver.Wait(0.4f);
    driver.TapUi("Dialog/Box");
    EXPECT_TRUE(IsSeen());
    // Leaving by way of the line sends neither the step's own event nor the button's click.
    EXPECT_EQ(events.Take(), std::vector{GameEvent::FTUE_FinishGroup});
    EXPECT_EQ(yes, 0);
}

TEST_F(TutorialStepTest, AMissingWidgetEndsTheGroupUnrecorded) {
    AddStep(0, "PopupCommon/Nothing");
    AddStep(1, "PopupCommon/Button1");
    Ask();
    Show();
    // The second step has a valid target but is not offered, because the missing first one ends
    // the whole group.
    EXPECT_EQ(FollowTutorial(driver), 0);
    EXPECT_FALSE(UIManager::IsOpened("PopupFTUE"));
    EXPECT_FALSE(IsSeen());
}

TEST_F(TutorialStepTest, AStepWhoseLineHasNoRowIsShownWithoutOne) {
    AddStep(0, "PopupCommon/Button1").dialogId = "no such line";
    Ask();
    Show();
    EXPECT_TRUE(Logged("no tutorial line 'no such line'"));
    EXPECT_FALSE(Driver::Find("PopupFTUE/Dialog"));
    EXPECT_EQ(FollowTutorial(driver), 1);
    EXPECT_TRUE(IsSeen());
}

using TutorialOnMapTest = MapTest;

TEST_F(TutorialOnMapTest, AWorldStepWaitsForItsBadgeAndClicksIt) {
    const auto castle = Map().GetAllBuildingOfType(BuildingTileType::MainCastle, FactionType::Player).at(0);
    const auto badge = castle->Object().GetInChildren<TileUI>();
    badge->IndicatorOff();
    // The step's path starts with this object name, so the rename must come before the group is
    // shown.
    castle->Object().SetName("Home");
    AddStep(0, "Home/Indicator").isHighlightUI = false;
    badge->Object().SetActive(false);
    UIManager::ShowFTUE(kGroup);
    // An inactive target differs from a missing one: nothing can be followed yet, but the popup
    // stays open and waits.
    EXPECT_EQ(FollowTutorial(driver), 0);
    EXPECT_TRUE(UIManager::IsOpened("PopupFTUE"));

    badge->Object().SetActive(true);
    ASSERT_TRUE(driver.Until([&] { return badge->IsClickable(); }, 600));
    EventLog events;
    EXPECT_EQ(FollowTutorial(driver), 1);
    EXPECT_EQ(std::ranges::count(events.Take(), GameEvent::MAP_GetResource), 1);
}

TEST_F(TutorialOnMapTest, TheBattlePagesTurnAndThenReplayTheEngagement) {
    UIManager::Open("PopupTutorial", {1, 2, 3});
    Step();
    EXPECT_FALSE(Driver::Find("PopupTutorial/Left"));
    EXPECT_EQ(Driver::TextOf("PopupTutorial/Ok"), "next");
    driver.TapUi("PopupTutorial/Ok");
    driver.TapUi("PopupTutorial/Right");
    EXPECT_FALSE(Driver::Find("PopupTutorial/Right"));
    EXPECT_EQ(Driver::TextOf("PopupTutorial/Ok"), "Start!");
    driver.TapUi("PopupTutorial/Left");

    EventLog events;
    // The Left tap went back from page three to page two, so two presses remain: one to turn the
    // page and one to start.
    EXPECT_EQ(FollowTutorial(driver), 2);
    EXPECT_EQ(std::ranges::count(events.Take(), GameEvent::FIELD_OnTriggerEnter_EngageSquad), 1);
    EXPECT_TRUE(Info().Get_TutoDone("BATTLE_ENGAGE"));
}

}  // namespace
}  // namespace hexfief
