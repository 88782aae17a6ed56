/*
 * Checks that battle widgets show what the battle's events tell them. The fixture opens a battle
 * of one unit against one, then each test sends an event or signal by hand and reads the labels
 * and objects that should have changed.
 */
#include "BattleTest.h"
#include "game/battle/TacticWidgets.h"
#include "game/framework/EventManager.h"

namespace hexfief {
namespace {

class BattleWidgetsTest : public BattleTest {
protected:
    void SetUp() override {
        // The base set-up comes first, because Start needs the map and the driver.
        BattleTest::SetUp();
        Start(MakeSquad({}, "sword_1", 1), MakeSquad({}, "sword_1", 1));
    }
};

TEST_F(BattleWidgetsTest, TheClockShowsTenthsInItsLastSeconds) {
    // Five itself already shows tenths, while 12.4 shows whole seconds. 0.04 rounds to "0.0" but
    // is still time left; the closing text waits for exactly 0.
    for (const auto& [left, text] : {std::pair(12.4f, "12"), {5, "5.0"}, {0.04f, "0.0"}, {0, "TIME END"}}) {
        EventManager::RequestEvent(GameEvent::BATTLE_UPDATE_TIME, {left});
        EXPECT_EQ(driver.TextOf("Timer/Time"), text);
    }
}

TEST_F(BattleWidgetsTest, TacticWidgetsFollowThePlayersSideAlone) {
    const auto widgets = Spawn(R"(
name: Tactics
components:
  TacticButton: {goOnImage: Lit, title: Caption, tacticId: tactic_2}
  TacticPannel: {title: Title, context: Context}
  ManaGauge: {playerManaIcons: [Title, Context]}
children:
  - {name: Lit, active: false}
  - {name: $item, each: [Caption, Title, Context], include: widgets/Text}
)");
    const auto label = [&](const char* name) { return widgets->Find(name)->Get<Label>(); };
    // Both widgets are set up before the first signal, since the checks below count on their
    // having heard it.
    widgets->Get<TacticButton>()->Setting_Event();
    widgets->Get<TacticPannel>()->Setting_Event();

    Battle().OnChangeTacticId.Emit(true, "tactic_2");
    // The enemy's change comes second, so a widget that ignored the side flag would go dark or
    // show the wrong title.
    Battle().OnChangeTacticId.Emit(false, "tactic_3");
    EXPECT_TRUE(widgets->Find("Lit")->ActiveSelf());
    EXPECT_EQ(label("Title")->Text(), "Shield Wall");

    Battle().OnChangeTacticId.Emit(true, "tactic_3");
    EXPECT_FALSE(widgets->Find("Lit")->ActiveSelf());
    // The caption of a tactic that is not chosen fades to an alpha of 80 out of 255, about 0.31.
    EXPECT_FLOAT_EQ(label("Caption")->color.a, 80.0f / 255);

    // The gauge borrows the two labels as its icons: with one mana the first stays on and the
    // second is hidden.
    widgets->Get<ManaGauge>()->SetMana(true, 1);
    EXPECT_TRUE(widgets->Find("Title")->ActiveSelf());
    EXPECT_FALSE(widgets->Find("Context")->ActiveSelf());
}

}  // namespace
}  // namespace hexfief
