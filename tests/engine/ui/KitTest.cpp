/*
 * Builds one sample screen out of the widget templates and checks that it holds up at three window
 * sizes: texts fit and have their glyphs, and touch targets can be reached, are large enough and
 * stay within the safe area. A survey taken after each resize supplies the texts and targets to
 * check. At the end a popup is shown over the screen, and a button beneath it must no longer take
 * a tap.
 */
#include "engine/ui/Slider.h"
#include "engine/ui/Ui.h"
#include "support/AppTest.h"

namespace hexfief {
namespace {

using KitTest = AppTest;

// Sits on the sampler's root and offers a close action that does nothing, so calling it leaves the
// screen under test as it is.
struct KitSampler final : Component {
    static void Describe(Schema<KitSampler>& schema) { schema.Action("OnClickClose", &KitSampler::OnClickClose); }
    void OnClickClose() {}
};
HEXFIEF_COMPONENT(KitSampler);

// Besides placing the widgets, the texts are chosen to strain the font: Latin and Hangul, an
// ellipsis, signs such as × and ·, and markup for a sprite, a color and bold. An entry with "each"
// is repeated with its number in ${n}, so the grid gets 14 slots and the row 3 cards. The second
// popup starts inactive, so it takes no part in the checks of the screen shapes; a widget added
// here is checked at all three sizes without further code.
constexpr const char* kSampler = R"(
name: Sampler
components: {Canvas: , KitSampler: }
children:
  - name: Screen
    include: widgets/Popup
    with: {title: "Squad 부대 편성", size: [1840, 1000]}
    override:
      Body:
        children:
          - name: Tabs
            rect: {anchor: top-left, size: [760, 96], at: [20, 0]}
            components: {RowLayout: {align: left, spacing: 6}}
            children:
              - {name: A, include: widgets/Tab, with: {text: Troops, on: true}}
              - {name: B, include: widgets/Tab, with: {text: 영웅}}
          - name: Grid
            include: widgets/ScrollGrid
            rect: {stretch: left, width: 740, margin: [0, 270, 0, 94]}
            override:
              Content:
                children:
                  - {name: Slot, each: 14, include: widgets/Slot, with: {icon: "icon_passive_${n}", text: "x${n}"}}
          - name: Row
            include: widgets/ScrollRow
            rect: {anchor: bottom-left, size: [740, 240]}
            override:
              Content:
                children:
                  - name: Card
                    each: 3
                    include: widgets/Card
                    children:
                      - {name: Cost, include: widgets/Cost, with: {icon: icon_wood, text: "1,250"}}
          - name: Column
            rect: {stretch: all, margin: [780, 150, 0, 0]}
            components: {ColumnLayout: {spacing: 18, align: top}}
            children:
              - {name: Heading, include: widgets/Text, with: {text: Knights of the March, style: heading}, rect: {width: 800}}
              - {name: Divider, include: widgets/Divider}
              - name: Body
                include: widgets/Text
                with: {text: "Pay 30 <sprite=icon_gold> for <color=#B8322B><b>twelve</b></color> knights… 안개 너머의 땅을 탐험하고 영지를 넓히세요. 3×2 · 50%"}
                rect: {size: [860, 100]}
              - {name: Stat, include: widgets/Stat, with: {icon: icon_stat_attack, text: Attack, value: 128}}
              - {name: Gauge, include: widgets/Gauge, with: {value: 0.4, text: 12.5 / 30.0}}
              - {name: Slider, include: widgets/Slider, with: {max: 10, value: 6}}
              - name: Line
                rect: {size: [860, 160]}
                components: {RowLayout: {spacing: 24}}
                children:
                  - {name: Counter, include: widgets/Counter, with: {icon: icon_gold, text: 12.3K}}
                  - {name: Badge, include: widgets/Badge, with: {text: New}}
                  - {name: Plus, include: widgets/IconButton, with: {icon: ui_plus, kind: primary}}
                  - {name: Menu, include: widgets/MenuButton, with: {icon: icon_menu_squad, text: Squad}}
                  - {name: Slot, include: widgets/Slot, with: {icon: icon_tent, frame: ui_tier_4}, override: {Selected: {active: true}}}
      Footer:
        components: {RowLayout: {align: bottom-right, spacing: 20}}
        children:
          - {name: Off, include: widgets/Button, with: {text: 취소}, rect: {width: 220}, components: {Button: {interactable: false}}}
          - {name: Buy, include: widgets/CostButton, with: {text: Draw, icon: icon_jewel, cost: 300}}
          - {name: Build, include: widgets/IconTextButton, with: {text: Build, icon: icon_build, kind: secondary}}
  - name: Popup
    active: false
    include: widgets/Popup
    with: {title: Disband, size: [1000, 560]}
    override:
      Body:
        children:
          - {name: Message, include: widgets/Text, with: {text: "Send these soldiers home for good?"}, rect: {stretch: all, margin: [0, 130, 0, 0]}}
      Footer:
        children:
          - {name: Cancel, include: widgets/Button, with: {text: Cancel, kind: plain}}
          - {name: Ok, include: widgets/Button, with: {text: Disband, kind: danger}}
)";

TEST_F(KitTest, FitsEveryScreenShape) {
    const Ref<GameObject> sampler = Spawn(kSampler);
    // The shapes are 4:3, 20:9 and 16:9. The last one stays in force for the popup check after the
    // loop.
    for (const Vec2i& size : {Vec2i(1024, 768), Vec2i(1600, 720), Vec2i(1280, 720)}) {
        app->Resize(size);
        // The layout gets half a second to settle after the resize; a survey taken at once could
        // still measure the former shape.
        Wait(0.5f);
        const UiSurvey survey = UiSurvey::Take();
        // Guards the loop below, which would pass without checking anything if the survey came
        // back empty.
        EXPECT_GT(survey.texts.size(), 20u);
        for (const auto& text : survey.texts) {
            EXPECT_FALSE(text.overflows) << text.path;
            // The survey gives the characters without a glyph as a text, so a failure names them
            // along with the path.
            EXPECT_EQ(text.missingGlyphs, "") << text.path;
        }
        for (const auto& target : survey.targets) {
            EXPECT_TRUE(target.reachable) << target.path;
            // The smaller side counts: a wide but flat button fails even if its area is large.
            EXPECT_GE(std::min(target.size.x, target.size.y), Control::kMinTouchSize) << target.path;
            const Rect box = target.object->Rect().WorldRect();
            // For an upright box it is enough to test two opposite corners: if both lie inside the
            // safe area, so does everything between them.
            EXPECT_TRUE(Canvas::SafeArea().Contains(box.min) && Canvas::SafeArea().Contains(box.max)) << target.path;
        }
    }
    // The popup comes after the screen among the root's children and so lies over it.
    sampler->Find("Popup")->SetActive(true);
    Wait(0.5f);
    // Buy is still there and active, but the popup now covers the screen, so the driver must
    // refuse the tap and not press a button that a player could not reach.
    EXPECT_THROW(driver.TapUi("Buy"), DriveError);
}

}  // namespace
}  // namespace hexfief
