/*
 * Sets or fades the weight of one volume. Both forms of Play defined here get their tween from
 * Fade and then add their own easing.
 */
#include "game/framework/TransitionVolume.h"

namespace hexfief {

HEXFIEF_COMPONENT(TransitionVolume);

void TransitionVolume::Describe(Schema<TransitionVolume>& schema) {
    schema.Field("volume", &TransitionVolume::volume).Required();
    schema.Field("animCurve", &TransitionVolume::animCurve);
}

void TransitionVolume::SetWeight(float weight, bool isKillTween) {
    if (isKillTween) KillTweens(*volume);
    volume->weight = weight;
}

void TransitionVolume::Play(float weightFrom, float weightTo, float duration) {
    Fade(weightFrom, weightTo, duration).SetEase(animCurve);
}

void TransitionVolume::Play(float weightFrom, float weightTo, float duration, Ease ease, float delay) {
    Fade(weightFrom, weightTo, duration).SetEase(ease).SetDelay(delay);
    // Without this the volume would keep its old weight until the delay is over.
    if (delay != 0) volume->weight = weightFrom;
}

Tween TransitionVolume::Fade(float weightFrom, float weightTo, float duration) {
    // Has to come before the new tween, which is tied to the same volume and would be ended as
    // well.
    KillTweens(*volume);
    return TweenValue(*volume, weightFrom, weightTo, duration,
                      [target = volume](float weight) { target->weight = weight; });
}

}  // namespace hexfief
