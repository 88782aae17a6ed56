#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/PointerEvents.h"
#include "game/legacy/input/InputAction.h"

namespace hexfief {

/// Whether the tilt counts from the first touch, from the stick's middle, or from a stick that jumps to the touch.
HEXFIEF_ENUM(StickBehaviour, RelativePositionWithStaticOrigin, ExactPositionWithStaticOrigin,
             ExactPositionWithDynamicOrigin);

/// A joystick on the canvas that feeds a control of the virtual gamepad. With a static origin the knob is placed from
/// the stick's rest position, so such a stick rests at zero inside a holder.
class UIScreenStick final : public Component, public PressHandler, public DragHandler {
public:
    static constexpr const char* NAME_DYNAMIC_ORIGIN_CLICKABLE_IMAGE = "DynamicOriginClickableImage";

    static void Describe(Schema<UIScreenStick>& schema);

    /// Takes the present position as the one to rest at.
    UIScreenStick& Initialize();
    UIScreenStick& ResetStick();
    UIScreenStick& SetAlwaysShowUI(bool isShow);
    bool IsAlwaysShowUI() const { return isAlwaysShowUI; }
    float DynamicOriginRange() const { return dynamicOriginRange; }
    void SetDynamicOriginRange(float range);

    /// How far the knob goes for a full tilt.
    float movementRange = 50;
    std::string controlPath = "<Gamepad>/leftStick";
    StickBehaviour stickBehaviourType = StickBehaviour::RelativePositionWithStaticOrigin;
    /// Listens to its own two actions instead of the UI's events, and so works beneath other widgets too.
    bool isUseIsolatedInputActions = false;

private:
    void OnStart() override;
    void OnUpdate() override;
    /// Hidden under the finger, it lets go.
    void OnDisable() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnIsolatedPress(const InputContext& context);

    void BeginInteraction(Vec2 screen);
    void MoveStick(Vec2 screen);
    void EndInteraction();
    /// In the parent's units from the stick's anchor, as `startPos` is. Nothing when the stick is not on a canvas.
    std::optional<Vec2> ToParent(Vec2 screen) const;
    bool HasDynamicOrigin() const { return stickBehaviourType == StickBehaviour::ExactPositionWithDynamicOrigin; }
    void ShowImages(bool isShow) const;

    Ref<Image> imgStick, imgBg;
    float dynamicOriginRange = 100;
    InputAction pointerDownAction, pointerMoveAction;
    bool isAlwaysShowUI = false;
    bool followsIsolatedPointer = false;
    Vec2 startPos{0}, pointerDownPos{0};
    Ref<GameObject> dynamicOriginTransform;
};

}  // namespace hexfief
