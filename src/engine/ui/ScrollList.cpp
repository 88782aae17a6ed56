/*
 * Scrolls a list by moving its content, whose anchored position is the one record of how far it
 * has gone. Drag events write that position and set a flag, while the wheel and code go through
 * `ScrollTo`, which stays within the ends and stops a fling. The late update then either measures
 * the content's velocity during a drag, or lets it coast and springs it back from an end, and last
 * of all fits the thumb.
 */
#include "engine/ui/ScrollList.h"

#include "engine/core/Time.h"
#include "engine/ui/Layout.h"

namespace hexfief {
namespace {

constexpr float kWheelStep = 140;
/// These two are rates of exponential decay, per second.
constexpr float kFriction = 3.5f;
constexpr float kSpring = 14;
constexpr float kRestSpeed = 10;
/// How much of a pull past an end the content follows.
constexpr float kGive = 0.35f;

}  // namespace

HEXFIEF_COMPONENT(ScrollList);

void ScrollList::Describe(Schema<ScrollList>& schema) {
    schema.Field("content", &ScrollList::content).Required();
    schema.Field("horizontal", &ScrollList::horizontal);
    schema.Field("thumb", &ScrollList::thumb);
}

float ScrollList::Offset() const { return Along(content->Rect().AnchoredPosition()); }

float ScrollList::ViewLength() const { return std::abs(Along(content->Parent()->Rect().Size())); }

float ScrollList::MaxOffset() const { return std::max(0.0f, std::abs(Along(content->Rect().Size())) - ViewLength()); }

void ScrollList::SetOffset(float offset) {
    content->Rect().SetAnchoredPosition(horizontal ? Vec2(-offset, 0) : Vec2(0, offset));
}

void ScrollList::ScrollTo(float offset) {
    // Sizes must be current before the clamp, or a list just filled would be held to its old
    // length.
    LayoutRule::ApplyAll();
    velocity = 0;
    SetOffset(Clamp(offset, 0.0f, MaxOffset()));
}

void ScrollList::Reveal(Ref<GameObject> item) {
    LayoutRule::ApplyAll();
    const Rect box = item->Rect().LocalRect();
    const Rect all = content->Rect().LocalRect();
    const auto depthOf = [&](Vec2 corner) {
        return Along(Vec2(all.min.x, all.max.y) -
                     Vec2(content->InverseTransformPoint(item->TransformPoint({corner, 0}))));
    };
    const float start = depthOf({box.min.x, box.max.y});
    const float end = depthOf({box.max.x, box.min.y});
    // With a view of 600 and an offset of 0, an item from 700 to 800 gives max(0, 200) = 200. For
    // an item longer than the view the outer `min` wins, so its start is shown.
    ScrollTo(std::min(std::max(Offset(), end - ViewLength()), start));
}

bool ScrollList::WouldScroll(const PointerEvent& event) const {
    const Vec2 way = glm::abs(event.position - event.pressPosition);
    return MaxOffset() > 0 && (way.x > way.y) == horizontal;
}

void ScrollList::OnDisable() {
    // A list switched off in mid-drag would otherwise come back with the flag set, and neither
    // coast nor spring.
    dragging = false;
    velocity = 0;
}

void ScrollList::OnBeginDrag(const PointerEvent& event) {
    dragging = true;
    grip = Offset() - Along(ScreenToLocal(Object(), event.position));
}

void ScrollList::OnDrag(const PointerEvent& event) {
    const float wanted = grip + Along(ScreenToLocal(Object(), event.position));
    // Within the ends both values are the same; a pull to -100 shows as -35.
    SetOffset(Lerp(Clamp(wanted, 0.0f, MaxOffset()), wanted, kGive));
}

void ScrollList::OnWheel(float steps) { ScrollTo(Offset() - steps * kWheelStep); }

void ScrollList::OnLateUpdate() {
    const float seconds = Time::UnscaledDelta();
    float offset = Offset();
    if (dragging) {
        if (seconds > 0) velocity = Lerp(velocity, (offset - lastOffset) / seconds, 20 * seconds);
    } else {
        offset += velocity * seconds;
        const float inside = Clamp(offset, 0.0f, MaxOffset());
        // Past an end the velocity dies at a rate of 42 rather than 3.5, so the spring soon has
        // the upper hand.
        velocity *= std::exp(-(offset == inside ? kFriction : 3 * kSpring) * seconds);
        if (std::abs(velocity) < kRestSpeed) velocity = 0;
        const float overshoot = (offset - inside) * std::exp(-kSpring * seconds);
        offset = std::abs(overshoot) < 0.5f ? inside : inside + overshoot;
        SetOffset(offset);
    }
    lastOffset = offset;
    ShowThumb();
}

void ScrollList::ShowThumb() {
    if (!thumb) return;
    thumb->Parent()->SetActive(MaxOffset() > 0);
    if (MaxOffset() <= 0) return;
    const float length = MaxOffset() + ViewLength();
    const float from = Clamp01(Offset() / length);
    const float to = Clamp01((Offset() + ViewLength()) / length);
    // Anchors run upward but the offset downward, hence the reversal: 0.1 to 0.7 becomes 0.3 to
    // 0.9.
    thumb->Rect().SetAnchors(horizontal ? Vec2(from, 0) : Vec2(0, 1 - to),
                             horizontal ? Vec2(to, 1) : Vec2(1, 1 - from));
}

}  // namespace hexfief
