/*
 * Walks the objects under a canvas, building up a CanvasState on the way down, and draws each
 * object with it. Walk starts from the state of the canvas's own object and WalkFrom copies it for
 * each child, so siblings do not affect one another; Draw is one visitor of that walk. Groups,
 * masks and the appearing effect only write to this state. Enabled canvases are listed in the
 * shared Ui, and conversions between world and screen use the same Facing turn as the drawing.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/Time.h"
#include "engine/platform/Screen.h"
#include "engine/render/Batch.h"
#include "engine/render/Camera.h"
#include "engine/scene/Theme.h"
#include "engine/ui/Ui.h"

namespace hexfief {
namespace {

using Visit = std::function<void(GameObject&, const CanvasState&)>;

void WalkFrom(GameObject& object, const CanvasState& state, const Visit& visit) {
    visit(object, state);
    for (int i = 0; i < object.ChildCount(); ++i) {
        GameObject& child = *object.Child(i);
        // A nested canvas is a renderer of its own, so walking into it here would draw its
        // contents twice.
        if (!child.ActiveSelf() || child.Get<Canvas>()) continue;
        CanvasState inner = state;
        inner.Enter(child);
        WalkFrom(child, inner, visit);
    }
}

Ref<Canvas> OuterCanvas(const Canvas& canvas) {
    const Ref<GameObject> parent = canvas.Object().Parent();
    return parent ? parent->GetInParent<Canvas>() : nullptr;
}

/// Generous, as pictures may stick out of their rectangles.
bool IsFarOutside(const Rect& box, const Rect& clip) {
    // Positive on an axis where the two are apart: a box 150 pixels to the right of the clip gives
    // 150, which is dropped at a scale factor of 1 but kept at 2, where the margin is 200.
    const Vec2 gap = glm::max(box.min - clip.max, clip.min - box.max);
    return std::max(gap.x, gap.y) > 100 * Canvas::ScaleFactor();
}

}  // namespace

HEXFIEF_COMPONENT(Canvas);
HEXFIEF_COMPONENT(CanvasGroup);
HEXFIEF_COMPONENT(Mask);
HEXFIEF_COMPONENT(Appear);

void Canvas::Describe(Schema<Canvas>& schema) {
    schema.Base<Renderer>();
    schema.Field("takesPresses", &Canvas::takesPresses);
}

float Canvas::ScaleFactor() {
    const Vec2 ratio = Vec2(Screen::Size()) / kReferenceSize;
    return std::min(ratio.x, ratio.y);
}

Rect Canvas::SafeArea() {
    // Only screens wider than the reference have notches, so the reference size always fits between the insets.
    const Vec2 screen(Screen::Size());
    // At 2400 x 1080 each side has 240 pixels to spare, which caps the notch inset. At 4:3 nothing
    // is spare, so the inset is 0.
    const float spare = (screen.x - kReferenceSize.x * ScaleFactor()) / 2;
    const Vec2 inset(std::min(spare, Theme::Section("screen").at("notch").get<float>() * ScaleFactor()), 0);
    return {inset, screen - inset};
}

void Canvas::OnEnable() {
    Renderer::OnEnable();
    Global<Ui>().canvases.push_back(this);
    Fit();
}

void Canvas::OnDisable() {
    Renderer::OnDisable();
    std::erase(Global<Ui>().canvases, this);
}

void Canvas::Fit() {
    if (!IsOverlay() || OuterCanvas(*this)) return;
    const Vec2 screen(Screen::Size());
    const Vec3 scale(ScaleFactor());
    // A 1024 x 768 screen has a factor of 0.533, so the rectangle becomes 1920 x 1440 units and
    // covers the screen once scaled.
    Object().Rect().SetLayout({.anchoredPosition = screen / 2.0f, .sizeDelta = screen / scale.x});
    if (Object().LocalScale() != scale) Object().SetLocalScale(scale);
}

void Canvas::Walk(const Visit& visit) const {
    // Disabling an outer canvas does not disable the renderers nested in it, so each one checks
    // its ancestors.
    for (Ref<Canvas> outer = OuterCanvas(*this); outer; outer = OuterCanvas(*outer)) {
        if (!outer->Enabled()) return;
    }
    CanvasState state = CanvasState::Of(Object());
    // Multiplied from the left, so the turn acts after every nudge, including those that objects
    // further down add on the right.
    state.nudge = Facing() * state.nudge;
    WalkFrom(Object(), state, visit);
}

void Canvas::Draw(Batch& batch) {
    Walk([&](GameObject& object, const CanvasState& state) {
        // Returning skips this object alone; the walk still goes on to its children.
        if (state.tint.a <= 0 || object.Components().empty()) return;
        const bool isClipped = state.clip && IsOverlay();
        if (isClipped && object.HasRect() && IsFarOutside(object.Rect().WorldRect(), *state.clip)) return;

        if (isClipped) batch.PushClip(*state.clip);
        object.ForEach<Graphic>([&](const Graphic& graphic) { graphic.Draw(batch, state); });
        object.ForEach<Renderer>([&](Renderer& renderer) {
            // The canvas is among its object's renderers and would otherwise draw itself without
            // end if its pass were Canvas.
            if (renderer.pass != RenderPass::Canvas || &renderer == this) return;
            batch.SetTint(state.tint);
            renderer.Draw(batch);
            batch.SetTint(kWhite);
        });
        if (isClipped) batch.PopClip();
    });
}

Bounds Canvas::WorldBounds() const {
    if (IsOverlay() || Object().Rect().Size() == Vec2(0)) return {};
    // Twice the rectangle's reach: the contents often stick out of it.
    const float reach = 2 * glm::length(Object().Rect().Size() * Vec2(Object().WorldScale()));
    return {Object().Position() - reach, Object().Position() + reach};
}

Mat4 Canvas::Facing() const {
    const Camera* camera = Camera::Main();
    if (!billboard || IsOverlay() || !camera) return Mat4(1);
    // The turn that takes the canvas's own rotation to the camera's; the next line applies it
    // about the canvas's position.
    const Quat turn = camera->Object().Rotation() * glm::inverse(Object().Rotation());
    return glm::translate(glm::translate(Mat4(1), Object().Position()) * glm::mat4_cast(turn), -Object().Position());
}

Vec2 Canvas::WorldToScreen(Vec3 point) const {
    if (IsOverlay() || !Camera::Main()) return point;
    return Camera::Main()->WorldToScreenPoint(Vec3(Facing() * Vec4(point, 1)));
}

std::optional<Vec3> Canvas::ScreenToWorld(Vec2 point) const {
    if (IsOverlay()) return Vec3(point, Object().Position().z);
    const Camera* camera = Camera::Main();
    if (!camera || !camera->SharesWorldWith(*this)) return std::nullopt;
    // The ray is turned back instead of turning the plane, so the result matches the objects'
    // positions at rest.
    const Mat4 unturn = glm::inverse(Facing());
    const Ray seen = camera->ScreenPointToRay(point);
    const Ray ray{Vec3(unturn * Vec4(seen.origin, 1)), Vec3(unturn * Vec4(seen.direction, 0))};
    const Vec3 normal = Object().Forward();
    const float distance = glm::dot(Object().Position() - ray.origin, normal) / glm::dot(ray.direction, normal);
    // A ray parallel to the plane divides by zero and fails the finite test; a plane behind the
    // ray's origin gives a negative distance.
    return std::isfinite(distance) && distance > 0 ? std::optional(ray.At(distance)) : std::nullopt;
}

void CanvasGroup::Describe(Schema<CanvasGroup>& schema) {
    schema.Field("alpha", &CanvasGroup::alpha);
    schema.Field("interactable", &CanvasGroup::interactable);
    schema.Field("blocksPresses", &CanvasGroup::blocksPresses);
}

void CanvasGroup::Modify(CanvasState& state) const {
    // Nested groups multiply: 0.5 inside 0.5 shows at 0.25. The flags are and-ed, so an inner
    // group cannot turn back on what an outer one turned off.
    state.tint.a *= Clamp01(alpha);
    state.interactable &= interactable;
    state.blocksPresses &= blocksPresses;
}

void Mask::Modify(CanvasState& state) const {
    const Rect box = Object().Rect().WorldRect();
    Rect clip{Vec2(state.nudge * Vec4(box.min, 0, 1)), Vec2(state.nudge * Vec4(box.max, 0, 1))};
    // A mask inside another can only narrow the clip.
    if (state.clip) clip = clip.Intersection(*state.clip);
    state.clip = clip;
}

void Appear::Describe(Schema<Appear>& schema) {
    schema.Field("seconds", &Appear::seconds);
    schema.Field("fromScale", &Appear::fromScale);
    schema.Field("fromOffset", &Appear::fromOffset);
}

void Appear::OnEnable() { began = Time::UnscaledNow(); }

void Appear::Modify(CanvasState& state) const {
    const float elapsed = float(Time::UnscaledNow() - began);
    // Also keeps a duration of zero from reaching the division.
    if (elapsed >= seconds) return;
    const float progress = elapsed / seconds;
    const float swing = Evaluate(Ease::OutBack, progress);
    // Fully opaque halfway through, while the movement goes on.
    state.tint.a *= Clamp01(progress * 2);
    state.nudge = glm::translate(state.nudge, Vec3(fromOffset * (1 - swing), 0) * Object().WorldScale());
    // OutBack swings past 1 before it settles, hence the unclamped blend: from 0.8, a swing of 1.1
    // gives 1.02.
    state.NudgeScale(Object().Position(), LerpUnclamped(fromScale, 1.0f, swing));
}

}  // namespace hexfief
