#pragma once

#include "engine/core/Signal.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEvents.h"

namespace hexfief {

/// Base of the widgets that a player works. Its whole rectangle takes presses, with or without a picture, and so does
/// a rim that brings it up to the least touch area.
class Control : public Component, public PressHandler, public CanvasModifier {
public:
    static constexpr float kMinTouchSize = 120;
    static void Describe(Schema<Control>& schema);

    /// Also heeds the canvas groups above it.
    bool IsInteractable() const;
    /// In the object's own space.
    Rect TouchRect() const;
    void Modify(CanvasState& state) const override;

    /// False greys it and everything under it. It still stops presses.
    bool interactable = true;
};

class Button final : public Control {
public:
    static void Describe(Schema<Button>& schema);

    /// Does what a tap does; nothing unless it is shown and interactable.
    void Click();
    void Modify(CanvasState& state) const override;

    /// Emitted after the content's `onClick`: `button->clicked.Connect(this, &Shop::OnClickBuy)`.
    Signal<> clicked;
    /// Unset: the theme's click. Empty: none.
    std::optional<std::string> sound;

private:
    void OnDisable() override { held = false; }
    void OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override;
    void OnPointerClick(const PointerEvent&) override { Click(); }

    Binding onClick;
    /// Whether it sinks and darkens under the finger.
    bool sinks = true;
    bool held = false;
    double releasedAt = -1;
};

}  // namespace hexfief
