#pragma once

#include "game/legacy/animation/ClipSampler.h"

namespace hexfief {

/// Plays a timeline on its object forwards or backwards, and stops at that end.
class ClipPlayer final : public Component {
public:
    /// From the start, or at a negative speed from the end. The first pose shows at once.
    void Play(Asset<Timeline> timeline, float playSpeed = 1);
    void Pause() { speed = 0; }
    bool IsPlaying() const { return speed != 0; }

private:
    void OnUpdate() override;

    Asset<Timeline> clip;
    ClipSampler sampler;
    float time = 0;
    float speed = 0;
};

}  // namespace hexfief
