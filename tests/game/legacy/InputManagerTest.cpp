/*
 * Feeds touches, keys and an on-screen stick into InputManager and checks the events and values it
 * gives out. Start builds the controls with the input flags a test wants, and UseStick then brings
 * up the screen stick from content added under its address. From there a finger on the stick sets
 * Input2D, while presses elsewhere arrive through OnDrag, OnLook and OnSelect. The stick has to be
 * fetched through UseStick before Tilt can aim at it.
 */
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "game/legacy/input/InputManager.h"
#include "game/legacy/prototypes/PlayerActor.h"
#include "game/player/GameManager.h"
#include "support/AppTest.h"

namespace hexfief {
namespace {

class InputManagerTest : public AppTest {
protected:
    /// A wall of UI stands in the middle of the screen, and the stick in its lower left corner.
    void Start(const std::string& flags, const std::string& stickFields = "") {
        // The stick is content, not part of the scene, so it must be added before UseScreenStick
        // is called. Its holder sits in the corner, away from the wall in the middle, so a press
        // on one does not land on the other.
        AddContent(R"(
name: Holder
address: UI/Controller/UIScreenStick
rect: {anchor: bottom-left, size: 400}
children:
  - name: Stick
    rect: {size: 300}
    children: [{name: Knob, rect: {size: 80}, components: {Image: }}]
    components: {Image: , UIScreenStick: {imgBg: ., imgStick: Knob, )" +
                   stickFields + "}}");
        root = Spawn(R"(
name: Controls
children: [{name: Wall, rect: {size: 300}, components: {Image: }}]
components:
  Canvas:
  UIViewManager: {uiControllerRoot: .}
  PlayerInput:
    currentActionMap: Player
    maps:
      Player:
        - {name: Move, bindings: [<Gamepad>/leftStick, <Keyboard>/wasd]}
        - {name: Jump, type: Button, bindings: [<Keyboard>/Space]}
        - {name: IsWalk, type: Button, bindings: [<Keyboard>/Shift]}
        - {name: Select, type: Button, bindings: [<Touchscreen>/press]}
        - {name: LookPress, type: Button, bindings: [<Touchscreen>/press]}
        - {name: LookPosition, bindings: [<Touchscreen>/position]}
        - {name: DragPosition, bindings: [<Touchscreen>/position]}
        - {name: DragPress, bindings: [<Touchscreen>/position]}
  InputManager: {playerInput: ., inputFlag: [)" +
                     flags + "]}");
        input = InputManager::Inst();
        Step();
    }

    Ref<UIScreenStick> UseStick() {
        input->UseScreenStick();
        Step(3);
        return root->GetInChildren<UIScreenStick>();
    }

    /// Presses that many units right of the stick's middle, and moves on by `pull`.
    void Tilt(float from, float pull) {
        // Offsets are in canvas units, while the driver takes screen points, hence the scale
        // factor.
        const Vec2 middle = driver.PointOf("Stick"), unit(Canvas::ScaleFactor(), 0);
        driver.Press(middle + from * unit);
        driver.MoveTo(middle + (from + pull) * unit, 0.1f);
    }

    // Press and release are both fed before a frame runs, so the tap has to be noticed even though
    // the key is already up again.
    void TapKey(Key key) {
        Global<Input>().FeedKey(key, true);
        Global<Input>().FeedKey(key, false);
        Step(2);
    }

    Ref<GameObject> root;
    Ref<InputManager> input;
};

TEST_F(InputManagerTest, TheStickMovesAnActor) {
    Start("Move");
    const auto actor = Spawn(R"(
name: Ground
components: {NavMesh: {size: [40, 40]}}
children:
  - {name: Actor, components: {NavAgent: , PlayerActorSkeletal: {navMeshAgent: ., moveSpeed: 3}}})")
                           ->GetInChildren<PlayerActor>();
    // Both events need the handler. On release Input2D is zero again, and without OnMoveCancel the
    // actor would keep its last vector and walk on.
    for (auto* event : {&input->OnMove, &input->OnMoveCancel}) {
        event->Connect(actor, [&] { actor->vector2 = input->Input2D(); });
    }
    const auto stick = UseStick();
    Tilt(0, 80);
    // The finger is 80 units out, but the knob stops at 50, so the tilt is full and the actor
    // covers its moveSpeed of 3 in one second.
    EXPECT_NEAR(stick->Object().Find("Knob")->LocalPosition().x, 50, 0.01f);
    const float startX = actor->Object().Position().x;
    Wait(1);
    EXPECT_NEAR(actor->Object().Position().x - startX, 3, 0.1f);
    driver.Lift();
    EXPECT_EQ(actor->vector2, Vec2(0));
    EXPECT_EQ(stick->Object().Find("Knob")->LocalPosition(), Vec3(0));
}

TEST_F(InputManagerTest, TheStickComesBackAfterTouchWasUsed) {
    Start("Move");
    // UseStick asks for the stick a second time; the count at the end shows that repeated calls
    // still leave one stick.
    input->UseScreenStick();
    const auto stick = UseStick();
    Tilt(0, 80);
    // Hidden while the finger is still down, so the lift comes when the stick can no longer act on
    // it. The tilt must not be left over when the stick returns.
    input->UnuseScreenStick();
    driver.Lift();
    EXPECT_FALSE(stick->Object().ActiveSelf());

    EXPECT_EQ(UseStick(), stick);
    EXPECT_EQ(input->Input2D(), Vec2(0));
    Tilt(0, -80);
    EXPECT_NEAR(input->Input3D().x, -1, 0.001f);
    EXPECT_EQ(root->GetAllInChildren<UIScreenStick>(Search::All).size(), 1);
}

TEST_F(InputManagerTest, EachKindOfStickHasItsOwnOrigin) {
    // The finger lands 20 units right of the middle and moves 25 further, with 50 units as full
    // tilt. Measured from the landing point that is 25 / 50 = 0.5; measured from the fixed middle
    // it is 45 / 50 = 0.9. A dynamic origin also shifts the stick itself by 20 until the finger
    // lifts.
    const std::tuple<std::string, float, float> kCases[] = {
        {"", 0.5f, 0},
        {"isUseIsolatedInputActions: true", 0.5f, 0},
        {"stickBehaviourType: ExactPositionWithStaticOrigin", 0.9f, 0},
        {"stickBehaviourType: ExactPositionWithDynamicOrigin", 0.5f, 20},
    };
    for (const auto& [fields, tilt, stickX] : kCases) {
        SCOPED_TRACE(fields);
        // A fresh app for each case, so that neither the stick nor the manager of the last one
        // remains.
        RestartApp();
        Start("Move", fields);
        const auto stick = UseStick();
        Tilt(20, 25);
        EXPECT_NEAR(input->Input2D().x, tilt, 0.01f);
        EXPECT_NEAR(stick->Object().Rect().AnchoredPosition().x, stickX, 0.01f);
        driver.Lift();
        EXPECT_EQ(input->Input2D(), Vec2(0));
        EXPECT_EQ(stick->Object().Rect().AnchoredPosition().x, 0);
    }
}

TEST_F(InputManagerTest, AHiddenStickAppearsUnderAFingerWithinItsRange) {
    Start("Move", "stickBehaviourType: ExactPositionWithDynamicOrigin");
    input->SetIsAlwaysShowScreenStickUI(false);
    const auto stick = UseStick();
    // The press is 130 units from the stick's centre: outside a range of 100, inside one of 150.
    const Vec2 beside = Vec2(stick->Object().Position()) + Vec2(130 * Canvas::ScaleFactor(), 0);
    for (const float range : {100.0f, 150.0f}) {
        stick->SetDynamicOriginRange(range);
        driver.Press(beside);
        EXPECT_EQ(stick->Get<Image>()->Enabled(), range > 130);
        driver.Lift();
        EXPECT_FALSE(stick->Get<Image>()->Enabled());
    }
}

TEST_F(InputManagerTest, ADragOrALookLetGoOverTheUiStillEnds) {
    for (const bool looks : {false, true}) {
        SCOPED_TRACE(looks);
        RestartApp();
        Start(looks ? "Look, Drag" : "Drag");
        std::vector<std::pair<Vec2, bool>> heard;
        (looks ? input->OnLook : input->OnDrag).Connect(root, [&](Vec2 at, bool down) {
            heard.emplace_back(at, down);
        });
        (looks ? input->OnDrag : input->OnLook).Connect(root, [](Vec2, bool) { ADD_FAILURE(); });
        const Vec2 wall = driver.PointOf("Wall");
        // The finger starts at x = 10, beside the wall at the same height, because the gesture has
        // to begin off the UI and end on it.
        driver.Press({10, wall.y});
        driver.MoveTo(wall);
        ASSERT_FALSE(heard.empty());
        EXPECT_TRUE(heard.back().second);
        // A look turns against the finger; a drag is deaf from the wall's edge on.
        EXPECT_LT(heard.back().first.x, looks ? 0 : wall.x);
        driver.Lift();
        // The end must be heard although the finger lifts over the UI, or a listener would believe
        // the gesture is still going on.
        EXPECT_FALSE(heard.back().second);
    }
}

TEST_F(InputManagerTest, ButtonsActOnlyInARunningGameAndTapsAlsoOverTheUi) {
    Start("Jump, Walk, Select");
    int jumps = 0;
    input->OnJump.Connect(root, [&] { ++jumps; });
    TapKey(Key::Space);
    // No GameManager exists yet, so the jump is dropped. Once one is added the next tap counts,
    // even though the component is disabled.
    EXPECT_EQ(jumps, 0);
    root->Add<GameManager>()->SetEnabled(false);
    TapKey(Key::Space);
    TapKey(Key::Shift);
    EXPECT_EQ(jumps, 1);
    // The walk key was pressed and let go again, so walking does not stay switched on.
    EXPECT_FALSE(input->IsWalk());

    std::vector<std::pair<Vec2, bool>> selects;
    input->OnSelect.Connect(root, [&](Vec2 at, bool down) { selects.emplace_back(at, down); });
    const Vec2 wall = driver.PointOf("Wall");
    driver.Tap(wall);
    // The tap lands in the middle of the wall, and both its press and its release are still
    // reported there.
    EXPECT_THAT(selects, testing::ElementsAre(std::pair(wall, true), std::pair(wall, false)));
}

}  // namespace
}  // namespace hexfief
