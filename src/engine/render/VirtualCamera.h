#pragma once

#include "engine/render/Camera.h"

namespace hexfief {

/// A point of view that a `CameraBrain` may show: its object's position and rotation, a lens, and a shake.
class VirtualCamera final : public Component {
public:
    static void Describe(Schema<VirtualCamera>& schema);

    /// The brain shows the enabled camera of the highest priority, and of those the last enabled.
    int priority = 10;
    Lens lens;

    /// While set, the object keeps `followOffset` (in world axes) from it.
    Ref<GameObject> follow;
    Vec3 followOffset{0, 0, -10};
    /// How much of its position counts on each axis: a side view follows along x alone.
    Vec3 followAxes{1};
    /// About how many seconds it takes to catch up; 0 follows rigidly.
    float followDamping = 0;
    /// While set, the object turns to it.
    Ref<GameObject> lookAt;

    /// The shake moves the picture, not the object. At gains of 1 it sways by `noiseDegrees` about ten times a second.
    float amplitudeGain = 0;
    float frequencyGain = 1;
    float noiseDegrees = 0.4f;

private:
    friend class CameraBrain;
    void OnEnable() override;
    void OnDisable() override;
    void Track(bool isLive);
    Quat ShakenRotation() const;

    float noiseTime = 0;
};

/// Moves the `Camera` on its object to the leading virtual camera, after all late updates. A change of leader is
/// blended, on unscaled time.
class CameraBrain final : public Component {
public:
    static void Describe(Schema<CameraBrain>& schema);

    /// Updates every enabled brain; the app calls it once a frame.
    static void UpdateAll();

    Ref<VirtualCamera> ActiveVirtualCamera() const { return live; }
    /// True from the moment another camera leads until the picture has arrived there.
    bool IsBlending() const;

    float blendSeconds = 0.5f;

private:
    struct Pose {
        Vec3 position{0, 0, 0};
        Quat rotation{1, 0, 0, 0};
        Lens lens;
    };

    void OnEnable() override;
    void OnDisable() override;
    VirtualCamera* Leader() const;
    void Drive();

    Ref<VirtualCamera> live;
    Pose shown;
    Pose blendStart;
    float blendLeft = 0;
};

}  // namespace hexfief
