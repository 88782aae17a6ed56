/*
 * Turns a press and drag into a tilt between zero and full length, written to the virtual gamepad
 * under controlPath. Pointer events arrive either from the UI or from the stick's own two actions,
 * as isUseIsolatedInputActions decides, and both routes meet in BeginInteraction, MoveStick and
 * EndInteraction. Positions are compared in the parent's units, with startPos as the resting place
 * and pointerDownPos as the place of the press. Initialize has to record startPos before the stick
 * is first moved or reset.
 */
#include "game/legacy/input/UIScreenStick.h"

#include "engine/ui/Ui.h"
#include "game/framework/NDebug.h"

namespace hexfief {

HEXFIEF_COMPONENT(UIScreenStick);

void UIScreenStick::Describe(Schema<UIScreenStick>& schema) {
    schema.Field("imgStick", &UIScreenStick::imgStick).Required();
    schema.Field("imgBg", &UIScreenStick::imgBg).Required();
    schema.Field("movementRange", &UIScreenStick::movementRange);
    schema.Field("controlPath", &UIScreenStick::controlPath);
    schema.Field("stickBehaviourType", &UIScreenStick::stickBehaviourType);
    schema.Field("dynamicOriginRange", &UIScreenStick::dynamicOriginRange);
    schema.Field("isUseIsolatedInputActions", &UIScreenStick::isUseIsolatedInputActions);
    schema.Field("pointerDownAction", &UIScreenStick::pointerDownAction);
    schema.Field("pointerMoveAction", &UIScreenStick::pointerMoveAction);
    schema.Field("isAlwaysShowUI", &UIScreenStick::isAlwaysShowUI);
}

UIScreenStick& UIScreenStick::Initialize() {
    // ResetStick sends the object to startPos, which is zero until this runs, so call it while the
    // stick stands at its resting place.
    startPos = Object().Rect().AnchoredPosition();
    return *this;
}

UIScreenStick& UIScreenStick::ResetStick() {
    pointerDownPos = startPos;
    // This undoes the jump that a dynamic origin made to the touch; the knob is then centred on
    // the stick again.
    Object().Rect().SetAnchoredPosition(startPos);
    imgStick->Object().SetLocalPosition(Vec3(0));
    return *this;
}

UIScreenStick& UIScreenStick::SetAlwaysShowUI(bool isShow) {
    isAlwaysShowUI = isShow;
    ShowImages(isShow);
    return *this;
}

void UIScreenStick::ShowImages(bool isShow) const {
    imgStick->SetEnabled(isShow);
    imgBg->SetEnabled(isShow);
}

void UIScreenStick::SetDynamicOriginRange(float range) {
    dynamicOriginRange = range;
    // The range is half a side, so 100 gives a size delta of 200 by 200. Before OnStart has
    // created the child only the number is stored, and OnStart applies it.
    if (dynamicOriginTransform) dynamicOriginTransform->Rect().SetSizeDelta(Vec2(2 * range));
}

void UIScreenStick::OnStart() {
    // A mouse and a touch screen are the pointers that the game's input knows; it has no pen or hand controller.
    if (pointerDownAction.bindings.empty()) pointerDownAction.bindings = {"<Mouse>/press", "<Touchscreen>/press"};
    if (pointerMoveAction.bindings.empty()) pointerMoveAction.bindings = {"<Mouse>/position", "<Touchscreen>/position"};
    if (!HasDynamicOrigin()) return;
    pointerDownPos = startPos;
    dynamicOriginTransform = GameObject::Create(NAME_DYNAMIC_ORIGIN_CLICKABLE_IMAGE, Object());
    dynamicOriginTransform->Add<Image>()->SetAlpha(0);
    SetDynamicOriginRange(dynamicOriginRange);
    ShowImages(isAlwaysShowUI);
}

void UIScreenStick::OnUpdate() {
    if (!isUseIsolatedInputActions) return;
    // The press is polled before the move, so that pointerDownPos and followsIsolatedPointer are
    // up to date when a move in the same frame is measured.
    pointerDownAction.Poll(ControlScheme::Any, [this](const InputContext& context) { OnIsolatedPress(context); });
    pointerMoveAction.Poll(ControlScheme::Any, [this](const InputContext& context) {
        if (followsIsolatedPointer && context.Performed()) MoveStick(context.value);
    });
}

void UIScreenStick::OnDisable() {
    // MoveStick writes the control only when the pointer moves, so a stick disabled in mid-drag
    // would otherwise leave its last tilt standing.
    if (Global<VirtualGamepad>().controls[controlPath] != Vec2(0)) EndInteraction();
}

void UIScreenStick::OnIsolatedPress(const InputContext& context) {
    if (context.Canceled()) EndInteraction();
    if (!context.Started()) return;
    const bool isPointer = context.device == InputDevice::Mouse || context.device == InputDevice::Touchscreen;
    const Vec2 position = isPointer ? Global<Input>().Position() : Vec2(0);
    // A press that misses the stick leaves this false, and the moves that follow it are then
    // ignored until a later press hits.
    followsIsolatedPointer = std::ranges::count(Global<Ui>().HitTestAll(position), Ref(Object())) > 0;
    if (followsIsolatedPointer) BeginInteraction(position);
}

void UIScreenStick::OnPointerDown(const PointerEvent& event) {
    if (!isUseIsolatedInputActions) BeginInteraction(event.position);
}

void UIScreenStick::OnDrag(const PointerEvent& event) {
    if (!isUseIsolatedInputActions) MoveStick(event.position);
}

void UIScreenStick::OnPointerUp(const PointerEvent&) {
    if (!isUseIsolatedInputActions) EndInteraction();
}

std::optional<Vec2> UIScreenStick::ToParent(Vec2 screen) const {
    const Ref<GameObject> parent = Object().Parent();
    if (!parent || !parent->HasRect()) return std::nullopt;
    // Local position minus anchored position is the anchor's place in the parent. With local (30,
    // 20) and anchored (10, 5) the anchor is (20, 15), so a touch at (50, 40) in the parent
    // becomes (30, 25). Moving the stick changes both positions alike, so the result does not
    // depend on where the stick has jumped.
    const Vec2 anchor = Vec2(Object().LocalPosition()) - Object().Rect().AnchoredPosition();
    return ScreenToLocal(*parent, screen) - anchor;
}

void UIScreenStick::BeginInteraction(Vec2 screen) {
    const auto point = ToParent(screen);
    if (!point) {
        return NDebug::LogError("DvOnScreenStick needs to be attached as a child to a UI Canvas to function properly.");
    }
    pointerDownPos = *point;
    // Here the tilt counts from the rest position, so the press alone can already mean a tilt. The
    // other two behaviours measure from the press itself and start at zero.
    if (stickBehaviourType == StickBehaviour::ExactPositionWithStaticOrigin) MoveStick(screen);
    if (!HasDynamicOrigin()) return;
    Object().Rect().SetAnchoredPosition(*point);
    ShowImages(true);
}

void UIScreenStick::MoveStick(Vec2 screen) {
    const auto point = ToParent(screen);
    if (!point) {
        return NDebug::LogError(
            "[UIScreenStick] UIScreenStick needs to be attached as a child to a UI Canvas to function properly.");
    }
    const bool fromRest = stickBehaviourType == StickBehaviour::ExactPositionWithStaticOrigin;
    Vec2 offset = *point - (fromRest ? startPos : pointerDownPos);
    // Shortens the offset but keeps its direction: with a range of 50, (60, 80) has length 100 and
    // becomes (30, 40), which the gamepad receives as (0.6, 0.8). Shorter offsets pass unchanged.
    if (const float length = glm::length(offset); length > movementRange) offset *= movementRange / length;
    // With a dynamic origin the stick's own object already stands at the touch, so the knob needs
    // just the offset.
    imgStick->Object().Rect().SetAnchoredPosition(HasDynamicOrigin() ? offset : startPos + offset);
    Global<VirtualGamepad>().controls[controlPath] = offset / movementRange;
}

void UIScreenStick::EndInteraction() {
    followsIsolatedPointer = false;
    Global<VirtualGamepad>().controls[controlPath] = Vec2(0);
    ResetStick();
    if (!isAlwaysShowUI) ShowImages(false);
}

}  // namespace hexfief
