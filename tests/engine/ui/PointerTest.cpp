/*
 * Drives taps, drags and flings through the whole input path and checks which widget answers. Show
 * builds a canvas whose buttons write their names to a global log, DragProbe writes its drag and
 * drop calls to the same log, and Take hands the log over and empties it. The order of entries in
 * the log is therefore the order in which the callbacks ran. Sliders, lists and the billboard are
 * read directly as well.
 */
#include "engine/core/Time.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Ui.h"
#include "support/AppTest.h"

namespace hexfief {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using Events = std::vector<std::string>;

/// An item that can be dragged out of its list, and dropped on.
struct DragProbe final : Component, DragHandler, DropHandler {
    // Without a list above it the probe never starts a drag, so the one on Bin only receives
    // drops. Inside a list it gives way whenever the list would scroll for the same movement.
    bool WantsDrag(const PointerEvent& event) const override {
        const auto list = Object().GetInParent<ScrollList>();
        return list && !list->WouldScroll(event);
    }
    void OnBeginDrag(const PointerEvent&) override { Global<Events>().push_back("begin"); }
    void OnEndDrag(const PointerEvent&) override { Global<Events>().push_back("end"); }
    void OnDrop(const PointerEvent& event) override { Global<Events>().push_back("drop " + event.dragged->Name()); }
};
HEXFIEF_COMPONENT(DragProbe);

// Buttons are hooked up once, in Show, so a button that is spawned later is not recorded.
class PointerTest : public AppTest {
protected:
    /// On a screen of the reference size, where units are pixels. Each button records its name when clicked.
    Ref<GameObject> Show(const std::string& children) {
        app->Resize(Canvas::kReferenceSize);
        const Ref<GameObject> root = Spawn("name: Root\ncomponents: {Canvas: }\nchildren:" + children);
        for (const Ref<Button>& button : root->GetAllInChildren<Button>(Search::All)) {
            button->clicked.Connect(button, [button] { Global<Events>().push_back(button->Object().Name()); });
        }
        Step();
        return root;
    }

    // Empties the log as it reads it, so a second call returns only what happened since the first.
    static Events Take() { return std::exchange(Global<Events>(), {}); }

    static constexpr Vec2 kMiddle{960, 540};
};

TEST_F(PointerTest, ThePanelAboveBlocksPressesUntilItLetsThemThrough) {
    const auto root = Show(R"(
      - {name: Below, include: widgets/Button}
      - {name: Above, include: widgets/Popup, with: {close: false}, components: {CanvasGroup: {alpha: 0}}})");
    driver.Tap(kMiddle);
    EXPECT_THAT(Take(), IsEmpty());
    // The popup blocks with an alpha of 0 too, and it covers the screen even in the corner.
    EXPECT_TRUE(Global<Ui>().IsOverUi({5, 5}));

    root->Find("Above")->Get<CanvasGroup>()->blocksPresses = false;
    // Stopped game time must not stop clicks, or the buttons of a paused game would be dead.
    Time::SetScale(0);
    driver.Tap(kMiddle);
    EXPECT_THAT(Take(), ElementsAre("Below"));
    EXPECT_FALSE(Global<Ui>().IsOverUi({5, 5}));
}

TEST_F(PointerTest, AClickNeedsAWorkingButtonAndALiftOverIt) {
    const auto root = Show("\n  - {name: Go, include: widgets/Button, components: {CanvasGroup: }}");
    const auto button = root->GetInChildren<Button>();
    int sounds = 0;
    Global<Ui>().playSound = [&](const std::string&) { ++sounds; };

    // Four presses that must not click: one lifted away from the button, one cancelled by the
    // system, one on a disabled button and one inside a disabled group.
    driver.Drag(kMiddle, {100, 100});
    driver.Press(kMiddle);
    Global<Input>().FeedCancel();
    Step(2);
    button->interactable = false;
    driver.Tap(kMiddle);
    button->interactable = true;
    button->Get<CanvasGroup>()->interactable = false;
    driver.Tap(kMiddle);
    EXPECT_THAT(Take(), IsEmpty());

    button->Get<CanvasGroup>()->interactable = true;
    // Two fingers go down on the same button and both lift over it, which still counts as one
    // click. The sound count also covers the four presses above, so those were silent.
    driver.Press(kMiddle, 0);
    driver.Press(kMiddle, 1);
    driver.Lift(0);
    driver.Lift(1);
    EXPECT_THAT(Take(), ElementsAre("Go"));
    EXPECT_EQ(sounds, 1);
}

TEST_F(PointerTest, APressThatClosesItsPanelDoesNotFallThroughToTheWorld) {
    const auto root = Show("\n  - {name: Go, include: widgets/Button}");
    root->GetInChildren<Button>()->clicked.Connect(root, [root] {
        // The listener destroys the button that is calling it and then throws. The error is
        // recorded and the step still completes.
        root->DestroyChildren();
        throw std::runtime_error("mishap");
    });
    driver.Press(kMiddle);
    // The lift is fed by hand and followed by a single step, so the check below sees the very
    // frame in which the panel vanished. The pointer still counts as over the UI in that frame and
    // is released one step later.
    Global<Input>().FeedPointerUp(0, kMiddle);
    Step();
    EXPECT_TRUE(Global<Ui>().IsPointerOverUi());
    EXPECT_TRUE(TakeError("mishap"));
    Step();
    EXPECT_FALSE(Global<Ui>().IsPointerOverUi());
}

TEST_F(PointerTest, ASmallButtonHasATouchRimThatSparesItsNeighbour) {
    Show(R"(
      - name: Card
        rect: {size: 600}
        components: {Button: }
        children:
          - {name: Left, rect: {size: 40, at: [-50, 0]}, components: {Button: }}
          - {name: Small, rect: {size: 40}, components: {Button: }}
          - {name: Gauge, include: widgets/Gauge, rect: {at: [0, 200]}, components: {Image: {blocksPresses: true}}})");
    // Small reaches 20 units from the middle. A tap at 55 is 35 past its edge and still hits it,
    // but one at 65 falls to the card. At -40 the tap is just as near to Small, but it lies within
    // Left, which spans -70 to -30, so Left wins. The gauge stops the press without being a
    // button, and the click goes to the card that holds it.
    for (const Vec2& offset : {Vec2(55, 0), Vec2(65, 0), Vec2(-40, 0), Vec2(0, 200)}) driver.Tap(kMiddle + offset);
    EXPECT_THAT(Take(), ElementsAre("Small", "Card", "Left", "Card"));
}

TEST_F(PointerTest, ASliderClampsAndNotifiesOnlyOfRealChanges) {
    const auto slider = Show("\n  - {name: Count, include: widgets/Slider, with: {max: 10}}")->GetInChildren<Slider>();
    std::vector<float> heard;
    slider->changed.Connect(slider, [&](float value) { heard.push_back(value); });

    // Setting 0 changes nothing. 99 is clamped to 10 and heard; 10.2 clamps to 10 again and is
    // silent. Lowering the maximum to 4 drags the value down and is heard, raising it to 8 is not.
    // The silent 1 is there so that the tap, at half of 8, makes a real change back to 4.
    slider->SetValue(0);
    slider->SetValue(99);
    slider->SetValue(10.2f);
    slider->SetMaxValue(4);
    slider->SetMaxValue(8);
    slider->SetValueWithoutNotify(1);
    driver.Tap(kMiddle);
    EXPECT_THAT(heard, ElementsAre(10, 4, 4));
    EXPECT_NEAR(driver.PointOf("Handle").x, kMiddle.x, 0.1f);

    // The drag ends far off the track in both directions, yet the slider keeps following it up to
    // its maximum.
    driver.Drag(kMiddle, {1900, 100});
    EXPECT_EQ(slider->GetValue(), 8);
    slider->SetValue(std::nanf(""));
    EXPECT_EQ(slider->GetValue(), 0);
}

// Twenty items that are both buttons and probes, and a bin outside the list to drop them on.
constexpr const char* kList = R"(
  - name: List
    include: widgets/ScrollList
    override:
      Content:
        children:
          - {name: "Item${i}", each: 20, include: widgets/Button, components: {DragProbe: }}
  - {name: Bin, include: widgets/Panel, rect: {anchor: right}, components: {DragProbe: }})";

TEST_F(PointerTest, AListScrollsWithoutClickingAndSpringsBack) {
    const auto list = Show(kList)->GetInChildren<ScrollList>();
    driver.Tap({960, 100});
    driver.Drag(kMiddle, kMiddle + Vec2(0, 200));
    // The tolerance leaves room for the distance a press travels before it counts as a drag.
    EXPECT_NEAR(list->Offset(), 200, 30);
    EXPECT_THAT(Take(), IsEmpty());

    driver.Press(kMiddle);
    driver.MoveTo(kMiddle + Vec2(0, 200), 0.1f);
    driver.Lift();
    Wait(2);
    // The two drags account for about 400, so the rest is momentum after the lift.
    EXPECT_GT(list->Offset(), 550) << "a fling runs on";

    driver.TapUi("Item19");
    EXPECT_THAT(Take(), ElementsAre("Item19"));
    list->Reveal(list->Content()->Child(2));
    // Two items of 132 units lie ahead of the third, after a first 12, so it is revealed at 276.
    EXPECT_NEAR(list->Offset(), 12 + 2 * 132, 0.1f);

    driver.Drag(kMiddle, kMiddle - Vec2(0, 500));
    // Dragging back by 500 from 276 pulls the list past its start, and it must return to exactly
    // 0.
    EXPECT_LT(list->Offset(), 0);
    Wait(1);
    EXPECT_EQ(list->Offset(), 0);
}

TEST_F(PointerTest, AnItemIsDraggedAcrossItsListAndDroppedBeforeItsDragEnds) {
    Show(kList);
    // The bin lies to the side, so the list does not claim the movement. The log also shows that
    // the dragged button was not clicked.
    driver.Drag(driver.PointOf("Item1"), driver.PointOf("Bin"));
    EXPECT_THAT(Take(), ElementsAre("begin", "drop Item1", "end"));
}

TEST_F(PointerTest, ABillboardInTheWorldIsPressedWhereItIsSeen) {
    const auto world = Spawn(R"(
      name: World
      children:
        - {name: Eye, position: [0, 10, -10], rotation: [45, 0, 0], components: {Camera: }}
        - name: Sign
          position: [3, 0, 0]
          scale: 0.01
          components: {Canvas: {pass: World, billboard: true}}
          children:
            - {name: Go, include: widgets/Button, rect: {at: [0, 400]}})");
    int clicks = 0;
    world->GetInChildren<Button>()->clicked.Connect(world, [&] { ++clicks; });
    const Vec2 point = driver.PointOf("Go");
    driver.Tap(point);
    // Forty pixels higher the tap misses, so the button is hit where it is drawn and not in a
    // wider area.
    driver.Tap(point + Vec2(0, 40));
    EXPECT_EQ(clicks, 1);
    // Pointer positions count up from the bottom, rows of the screenshot down from the top.
    const Color32 seen = app->Screenshot().At(int(point.x), 720 - int(point.y));
    EXPECT_GT(seen.g, seen.b + 50) << "the button is green";
}

}  // namespace
}  // namespace hexfief
