#pragma once

#include "engine/render/Volume.h"

namespace hexfief {

/// Each time it is enabled, fades `volumeA` in, or with `blendVolume` fades from `volumeA` over to `volumeB`. Then it
/// disables itself.
class VolumeAnimator final : public Component {
public:
    static void Describe(Schema<VolumeAnimator>& schema);

    float duration = 2;
    Curve animationCurve{{{0, 0}, {1, 1}}};
    /// The volume on the same object unless set.
    Ref<Volume> volumeA;
    Ref<Volume> volumeB;
    bool blendVolume = false;

private:
    void OnEnable() override;
    void OnUpdate() override;

    float anim = 0;
};

}  // namespace hexfief
