/*
 * Shrinks the object on a press and, on release, swings it past its normal size and back to 1.
 * `isAble` gates both halves, and both are timed by `duration`: the press takes all of it, and the
 * two steps of the release add up to it.
 */
#include "game/ui/SimpleTween_ScaleButton.h"

#include "engine/animation/Tween.h"

namespace hexfief {

HEXFIEF_COMPONENT(SimpleTween_ScaleButton);

void SimpleTween_ScaleButton::Describe(Schema<SimpleTween_ScaleButton>& schema) {
    schema.Field("duration", &SimpleTween_ScaleButton::duration);
    schema.Field("downScale", &SimpleTween_ScaleButton::downScale);
    schema.Field("upScale", &SimpleTween_ScaleButton::upScale);
    schema.Field("ignoreTimeScale", &SimpleTween_ScaleButton::ignoreTimeScale);
    schema.Field("isAble", &SimpleTween_ScaleButton::isAble);
}

void SimpleTween_ScaleButton::OnPointerDown(const PointerEvent&) {
    if (isAble) TweenScale(Object(), downScale, duration).Unscaled(ignoreTimeScale);
}

void SimpleTween_ScaleButton::OnPointerUp(const PointerEvent&) {
    if (!isAble) return;
    // Ends a press that is still shrinking, or two tweens would set the same scale. At 0.1 the
    // release grows for about 0.067 s and settles for 0.033 s.
    KillTweens(Object());
    TweenSequence(Object())
        .Append(TweenScale(Object(), upScale, duration * 2 / 3))
        .Append(TweenScale(Object(), 1.0f, duration / 3))
        .Unscaled(ignoreTimeScale);
}

}  // namespace hexfief
