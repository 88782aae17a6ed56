/*
 * Turns presses into clicks and a short sinking animation. A press sets `held` and its release
 * stamps `releasedAt`; Modify works out the depth from these two whenever a canvas state is built,
 * so nothing has to tick. Both press and click ask IsInteractable, which also folds in the state
 * of the ancestors.
 */
#include "engine/ui/Button.h"

#include "engine/core/Time.h"
#include "engine/scene/Theme.h"
#include "engine/ui/Ui.h"

namespace hexfief {
namespace {

constexpr float kRiseSeconds = 0.12f;
constexpr float kSunkShade = 0.86f;
/// In units: how much shorter its longer side looks while it is held.
constexpr float kSunkBy = 14;

}  // namespace

HEXFIEF_COMPONENT(Button);

void Control::Describe(Schema<Control>& schema) { schema.Field("interactable", &Control::interactable); }

bool Control::IsInteractable() const {
    return IsActiveAndEnabled() && CanvasState::Of(Object()).interactable && interactable;
}

Rect Control::TouchRect() const {
    const Rect box = Object().Rect().LocalRect();
    // The least area is one on the screen, however the control is scaled.
    const Ref<Canvas> canvas = Object().GetInParent<Canvas>();
    // Under an overlay canvas, a control scaled to 0.5 needs 240 of its own units to measure 120.
    // The floor of 0.25 below stops this growth at 480 units and keeps a zero scale from dividing
    // by zero.
    const Vec2 scale = canvas && canvas->IsOverlay() ? Vec2(Object().WorldScale()) / Canvas::ScaleFactor() : Vec2(1);
    const Vec2 half = glm::max(box.Size(), kMinTouchSize / glm::max(glm::abs(scale), 0.25f)) / 2.0f;
    return {box.Center() - half, box.Center() + half};
}

void Control::Modify(CanvasState& state) const {
    if (!interactable && TakesPresses()) state.grey = 1;
}

void Button::Describe(Schema<Button>& schema) {
    schema.Base<Control>();
    schema.Field("onClick", &Button::onClick);
    schema.Field("sound", &Button::sound).Names("sound");
    schema.Field("sinks", &Button::sinks);
}

void Button::Click() {
    if (!IsInteractable() || Object().IsDoomed()) return;
    const std::string name = sound ? *sound : Theme::Section("sounds").at("click").get<std::string>();
    if (const auto& play = Global<Ui>().playSound; play && !name.empty()) play(name);
    onClick();
    clicked.Emit();
}

void Button::Modify(CanvasState& state) const {
    Control::Modify(state);
    // Full depth while held, then a linear rise: 0.06 s after the release it is 0.5.
    const float depth = held ? 1 : Clamp01(1 - float(Time::UnscaledNow() - releasedAt) / kRiseSeconds);
    if (!sinks || depth <= 0) return;
    const Rect box = Object().Rect().LocalRect();
    const float length = std::max({box.Size().x, box.Size().y, kMinTouchSize});
    // A button 280 units long shrinks to 1 - 14 / 280 = 0.95.
    state.NudgeScale(Object().TransformPoint(Vec3(box.Center(), 0)), 1 - depth * kSunkBy / length);
    state.tint = (state.tint * Lerp(1.0f, kSunkShade, depth)).WithAlpha(state.tint.a);
}

void Button::OnPointerDown(const PointerEvent&) { held = IsInteractable(); }

void Button::OnPointerUp(const PointerEvent&) {
    // Only the end of an accepted press starts the rise.
    if (std::exchange(held, false)) releasedAt = Time::UnscaledNow();
}

}  // namespace hexfief
