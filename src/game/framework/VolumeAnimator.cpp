#include "game/framework/VolumeAnimator.h"

#include "engine/core/Time.h"

namespace hexfief {

HEXFIEF_COMPONENT(VolumeAnimator);

void VolumeAnimator::Describe(Schema<VolumeAnimator>& schema) {
    schema.Field("duration", &VolumeAnimator::duration);
    schema.Field("animationCurve", &VolumeAnimator::animationCurve);
    schema.Field("volumeA", &VolumeAnimator::volumeA);
    schema.Field("volumeB", &VolumeAnimator::volumeB);
    schema.Field("blendVolume", &VolumeAnimator::blendVolume);
}

void VolumeAnimator::OnEnable() {
    if (!volumeA) volumeA = Get<Volume>();
    anim = 0;
}

void VolumeAnimator::OnUpdate() {
    anim += Time::Delta();
    // A duration of 0 goes straight to the end, where a division by it would set no weight that a volume can use.
    const float t = duration > 0 ? anim / duration : 1;
    volumeA->weight = animationCurve.Evaluate(blendVolume ? 1 - t : t);
    if (blendVolume) volumeB->weight = animationCurve.Evaluate(t);
    if (anim >= duration) SetEnabled(false);
}

}  // namespace hexfief
