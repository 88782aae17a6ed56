#pragma once

#include "engine/animation/Tween.h"
#include "engine/render/Volume.h"

namespace hexfief {

/// Covers and uncovers the screen by fading the weight of a volume, on scaled time. A new fade ends the running one.
class TransitionVolume final : public Component {
public:
    static void Describe(Schema<TransitionVolume>& schema);

    /// Without `isKillTween` a running fade goes on, and overwrites the weight in its next frame.
    void SetWeight(float weight, bool isKillTween);
    /// Along `animCurve`. The weight jumps to `weightFrom` in the next frame.
    void Play(float weightFrom, float weightTo, float duration);
    /// The volume holds `weightFrom` during a delay.
    void Play(float weightFrom, float weightTo, float duration, Ease ease, float delay);
    /// From 0 up to `weightTo`, along `animCurve`.
    void Play(float weightTo, float duration) { Play(0, weightTo, duration); }

    Ref<Volume> volume;
    Curve animCurve{{{0, 0}, {1, 1}}};

private:
    Tween Fade(float weightFrom, float weightTo, float duration);
};

}  // namespace hexfief
