#pragma once

#include "game/framework/Singleton.h"
#include "game/legacy/input/StateDrivenCamera.h"

namespace hexfief {

/// One way of looking at a scene. The lens and the offset apply to a plain virtual camera only.
struct CameraSettingData {
    static void Describe(Schema<CameraSettingData>& schema);

    void VirtualCameraSetting() const;
    /// Adds to the size.
    void ChangeOrthographicSize(float size) const;
    void ResetOrthographicSize() const;
    /// Nothing for a state-driven camera.
    Ref<VirtualCamera> Plain() const { return VirtualCameraBase ? VirtualCameraBase->Get<VirtualCamera>() : nullptr; }

    /// An object with a `VirtualCamera` or a `StateDrivenCamera`.
    Ref<GameObject> VirtualCameraBase;
    float Fov = 20;
    float FogStartDistance = 0;
    float FogEndDistance = 100;
    Vec3 CameraAngle{0};
    Vec3 FollowOffset{0};
};

/// Applies camera settings, steers a state-driven camera, picks what to follow, and shakes the picture.
class CameraManager final : public PersistMonoSingleton<CameraManager> {
public:
    static void Describe(Schema<CameraManager>& schema);
    static std::optional<CameraSettingData>& CurrentCameraSetting();

    Ref<Camera> Cam() const { return cam; }
    Ref<GameObject> CamTransform() const { return cam ? &cam->Object() : nullptr; }
    Quat CamLocalAngle() const { return cam ? cam->Object().LocalRotation() : kNoRotation; }
    /// Each from 0 to 360.
    Vec3 CamLocalEulerAngle() const { return glm::mod(ToEuler(CamLocalAngle()) + 360.0f, 360.0f); }

    void SetCameraSetting(const std::optional<CameraSettingData>& data);
    /// Sets the animator's parameter to an int, a bool or a float; without a value it is a trigger.
    void SetState(const std::string& stateName, const Value& value = {});
    void SetBackColor(Color color) const { cam->backgroundColor = color; }

    // With a position constraint on the real camera, all three move that and turn the virtual camera to the target.
    void SetFollowAndLookAt(Ref<GameObject> target) const { Aim(target, true); }
    void SetFollowTarget(Ref<GameObject> target) const { Aim(target, false); }
    /// Without a constraint it follows nothing.
    void SetFollowDefaultTarget() const { Aim(vCamPosContraint ? defaultFollowTarget : nullptr, false); }

    /// Shakes until told otherwise: `duration` only becomes that of `ShakeDefault`. False without a camera to shake.
    bool Shake(float amplitude, float frequency, float duration);
    void ShakeDefault();
    void ResetShake() { Shake(0, 0, 0); }

private:
    void OnCreate() override;
    void Aim(Ref<GameObject> target, bool looksAt) const;

    Ref<Camera> cam;
    Ref<GameObject> defaultFollowTarget;
    float shakeDefaultDuration = 0.3f;
    float shakeDefaultAmplitude = 2;
    float shakeDefaultFrequency = 10;
    Ref<GameObject> vCamBase;
    Ref<PositionConstraint> vCamPosContraint;
    std::vector<Ref<GameObject>> vChildCamList;
    Ref<Animator> vCamAnimator;
    /// The camera whose noise shakes.
    Ref<VirtualCamera> vCamPerlin;
};

}  // namespace hexfief
