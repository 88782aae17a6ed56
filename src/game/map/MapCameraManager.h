#pragma once

#include "engine/animation/Tween.h"
#include "engine/render/VirtualCamera.h"
#include "game/framework/Singleton.h"

namespace hexfief {

/// The map's camera rig: a free view, and a close-up that field play points at a squad.
class MapCameraManager final : public MonoSingleton<MapCameraManager> {
public:
    /// How far, along z, the free view stands in front of the point at the middle of the picture.
    static constexpr float kViewDistance = 40;

    static void Describe(Schema<MapCameraManager>& schema);

    void SetCamerasActive(bool active);
    /// Glides the free view there in a second. The callback comes at the end of that second even when a later move has
    /// taken the camera elsewhere.
    void MoveCameraToPosition(Vec3 pos, Action callback = {});
    /// The close-up lets go of its squad and takes in both ends of a march, widening as far as it must; without `to`,
    /// it goes back to the squad.
    void FrameMarch(Ref<GameObject> squad, std::optional<Vec3> to);
    /// The one of the two that leads; the close-up wins a tie. Empty when both are hidden.
    Ref<VirtualCamera> ActiveHighPriorityVCam() const;

    Ref<VirtualCamera> vCam_world;
    Ref<VirtualCamera> vCam_focus;
    /// On the object of the real `Camera`.
    Ref<CameraBrain> brain;

private:
    /// Lends the real camera to the resource fly effect.
    void OnCreate() override;

    /// Where a view keeps its height and angle, and with that field of view shows `pos` in the middle of what the
    /// panels leave clear.
    static Vec3 Aim(const GameObject& view, Vec3 pos, float fieldOfView);

    Tween glide;
    Tween frame, widen;
    std::optional<float> closeUp;
};

}  // namespace hexfief
