/*
 * Binds named actions to handlers and turns their phases into signals. `OnStart` fills the handler
 * table from `inputFlag`, and `OnActionTriggered` sends each context through it, so an action
 * without an entry has no effect. Most handlers emit at once, but looking only gathers state,
 * which `OnFixedUpdate` turns into steady `OnLook` signals. Changes between touch and the
 * on-screen stick go through `SwitchTo`, which keeps the stick's visibility, the UI flag and the
 * control scheme in step.
 */
#include "game/legacy/input/InputManager.h"

#include "engine/core/Time.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Ui.h"
#include "game/framework/ResourceManager.h"
#include "game/framework/extras/SceneExtensions.h"
#include "game/legacy/views/UIViewManager.h"
#include "game/player/GameManager.h"

namespace hexfief {
namespace {

bool IsPerformedInPlay(const InputContext& context) {
    return context.Performed() && GameManager::Exists() && !GameManager::IsGamePause();
}

}  // namespace

HEXFIEF_COMPONENT(InputManager);

void InputManager::Describe(Schema<InputManager>& schema) {
    schema.Field("playerInput", &InputManager::playerInput).Required();
    schema.Field("inputFlag", &InputManager::inputFlag);
    schema.Field("lookSpeed", &InputManager::lookSpeed);
    schema.Field("lookSensitive", &InputManager::lookSensitive);
    schema.Field("isAlwaysShowScreenStickUI", &InputManager::isAlwaysShowScreenStickUI);
}

void InputManager::OnCreate() {
    PersistMonoSingleton::OnCreate();
    // Input begins in the touch scheme, before `OnStart` connects any action.
    UnuseScreenStick();
}

bool InputManager::HasFlag(InputFlags flag) const {
    int bits = 0;
    for (const InputFlags listed : inputFlag) bits |= int(listed);
    // All bits of the flag must be there. Listing `Walk`, 33, also grants `Move`, 1, but `Move`
    // alone does not grant `Walk`.
    return (bits & int(flag)) == int(flag);
}

void InputManager::OnStart() {
    using enum InputFlags;
    static constexpr std::tuple<const char*, InputFlags, Handler> kActions[] = {
        {"Move", Move, &InputManager::OnMoveAction},
        {"Jump", Jump, &InputManager::OnJumpAction},
        {"Fire", Fire, &InputManager::OnFireAction},
        {"LookDelta", Look, &InputManager::OnLookDeltaAction},
        {"LookPosition", Look, &InputManager::OnLookPositionAction},
        {"LookPress", Look, &InputManager::OnLookPressAction},
        {"DragPosition", Drag, &InputManager::OnDragPositionAction},
        {"DragPress", Drag, &InputManager::OnDragPressAction},
        {"Dodge", Dodge, &InputManager::OnDodgeAction},
        {"IsWalk", Walk, &InputManager::OnTriggerWalkAction},
        {"Select", Select, &InputManager::OnSelectAction},
        {"SkillA", SkillA, &InputManager::OnSkillAction},
        {"SkillB", SkillB, &InputManager::OnSkillAction},
    };
    playerInput->onActionTriggered.Connect(this, &InputManager::OnActionTriggered);
    for (const auto& [name, flag, method] : kActions) {
        // With both `Look` and `Drag` listed, the drag actions stay unbound.
        const bool yieldsToLook = flag == Drag && HasFlag(Look);
        if (HasFlag(flag) && !yieldsToLook && playerInput->FindAction(name)) handler[name] = method;
    }
}

void InputManager::OnActionTriggered(const InputContext& context) {
    // A cancel always passes, or a drag let go over the UI would never end.
    if (isPointerOverUI && (isLookDrag || isDrag) && !context.Canceled()) return;
    if (handler.contains(context.action)) (this->*handler.at(context.action))(context);
}

void InputManager::OnMoveAction(const InputContext& context) {
    // The start of a `Value` is skipped because a performed phase with the same value follows it.
    // A cancel counts for a `Value` only.
    if (context.Started() || (context.Canceled() && context.type != InputActionType::Value)) return;
    // Stored before the signal, so a listener that reads `Input2D` gets the new value, which is
    // zero on a cancel.
    inputVec = context.value;
    (context.Canceled() ? OnMoveCancel : OnMove).Emit();
}

void InputManager::OnJumpAction(const InputContext& context) {
    if (IsPerformedInPlay(context)) OnJump.Emit();
}

void InputManager::OnDodgeAction(const InputContext& context) {
    if (IsPerformedInPlay(context)) OnDodge.Emit();
}

void InputManager::OnTriggerWalkAction(const InputContext& context) {
    if (IsPerformedInPlay(context)) isWalk = !isWalk;
}

void InputManager::OnLookPositionAction(const InputContext& context) {
    // Taking the position at each performed phase would move the start along with the finger and
    // leave no lag to turn by. A cancel stores zero, which `OnFixedUpdate` reads as no start.
    if (context.Performed()) return;
    isLookDrag |= context.Started();
    lookTouchStartPos = context.value * lookSensitive;
}

void InputManager::OnLookPressAction(const InputContext& context) {
    if (context.Performed()) return;
    isLookPress = context.Started();
    // The position action is heard only during a press, so its own start, and with it the look
    // drag, comes after the press.
    if (InputAction* position = LookPosAction()) position->enabled = isLookPress;
    if (isLookPress) return;
    isLookDrag = false;
    OnLook.Emit(Vec2(0), false);
}

void InputManager::OnDragPositionAction(const InputContext& context) {
    if (context.Started()) return;
    isDrag = context.Performed();
    // The value of a cancel is zero, so the release reports the last position that was stored.
    if (!isDrag) OnDrag.Emit(lastDragPos, false);
}

void InputManager::OnDragPressAction(const InputContext& context) {
    // This action supplies the position, while `OnDragPositionAction` decides whether a drag is
    // on.
    if (!isDrag) return;
    lastDragPos = context.value;
    OnDrag.Emit(lastDragPos, true);
}

void InputManager::OnSelectAction(const InputContext& context) {
    // The start is skipped so that a press emits once, at its performed phase.
    if (context.Started() || context.device == InputDevice::Keyboard) return;
    const bool isPointer = context.device != InputDevice::Gamepad;
    // A gamepad has no pointer, so it selects at the middle of the screen.
    OnSelect.Emit(isPointer ? Global<Input>().Position() : Vec2(Screen::Size()) / 2.0f, !context.Canceled());
}

void InputManager::OnFixedUpdate() {
    if (isLookDrag) {
        Vec2 lag(0);
        if (isLookPress && lookTouchStartPos != Vec2(0)) {
            // 10 pixels to the right at a sensitivity of 0.2 are a lag of (2, 0). At a speed of 40
            // it turns by -80 times the fixed step, and the start moves up by as much, so the turn
            // ebbs once the finger rests.
            lag = LookPosAction()->ReadValue() * lookSensitive - lookTouchStartPos;
            lookTouchStartPos += lag * lookSpeed * Time::kFixedDelta;
        }
        const Vec2 turn = (lookDelta - lag) * lookSpeed * Time::kFixedDelta;
        if (turn != Vec2(0)) OnLook.Emit(turn, true);
    }
    // With the stick in use the flag stays false, as `SwitchTo` cleared it, and
    // `OnActionTriggered` holds nothing back.
    if (!useScreenStick) isPointerOverUI = Global<Ui>().IsPointerOverUi();
}

void InputManager::SwitchTo(ControlScheme scheme) {
    useScreenStick = scheme == ControlScheme::Gamepad;
    // A stick that is used is also shown, or one hidden by `UnuseScreenStick` would take the input while nobody could
    // see or touch it.
    BehaviourExtensions::SetActive(uiScreenStick, useScreenStick);
    isPointerOverUI = false;
    playerInput->SwitchCurrentControlScheme(scheme);
}

void InputManager::UnuseScreenStick() { SwitchTo(ControlScheme::Touchscreen); }

Sequence InputManager::Co_UseScreenStick() {
    if (!uiScreenStick) {
        // Without a controller root to hold the stick, the scheme stays as it is.
        if (!UIViewManager::Exists() || !UIViewManager::Inst()->UIControllerRoot()) co_return;
        co_await ResourceManager::LoadAssetAsync<GameObject>(RESOURCE_PATH_UI_SCREEN_STICK, [this](auto loaded) {
            // Another call may have made it during the load.
            if (!loaded || uiScreenStick) return;
            const Ref<GameObject> made = Instantiate(loaded, UIViewManager::Inst()->UIControllerRoot());
            // The loaded object must contain a `UIScreenStick`, which is used at once.
            uiScreenStick = made->GetInChildren<UIScreenStick>();
            uiScreenStick->Initialize().SetAlwaysShowUI(isAlwaysShowScreenStickUI).ResetStick();
        });
        co_await NextFrame();
    }
    // If the load failed there is still no stick, and the present scheme is kept. Later calls find
    // the stick made and come straight here.
    if (uiScreenStick) SwitchTo(ControlScheme::Gamepad);
}

void InputManager::SetIsAlwaysShowScreenStickUI(bool value) {
    // Kept even while there is no stick; `Co_UseScreenStick` applies it when it makes one.
    isAlwaysShowScreenStickUI = value;
    SetAlawysShowScreenStickUI();
}

void InputManager::SetAlawysShowScreenStickUI() const {
    if (uiScreenStick) uiScreenStick->SetAlwaysShowUI(isAlwaysShowScreenStickUI);
}

}  // namespace hexfief
