#pragma once

#include "engine/render/VirtualCamera.h"

namespace hexfief {

/// Keeps every living unit in the picture, and shakes it on request.
class CombatCameraController final : public Component {
public:
    static void Describe(Schema<CombatCameraController>& schema);

    /// The place that frames the units; a factor above 1 pulls back from there.
    Vec3 GetDynamicCamPos(float distSecondaryMult) const;
    void Zoom(Vec3 zoomPos, bool isTween, Ease ease, float duration);
    void SetActive_CamGroup();
    void SetInactive_CamGroup() { goCamGroup->SetActive(false); }
    /// Of shakes that overlap, the first to end stills the picture.
    void ShakeCam(float duration, float amplitude, float frequency) { Run(Shake(duration, amplitude, frequency)); }

    // For setting the camera up.
    void SaveSlope() { slope = vCam->Object().Position().y / vCam->Object().Position().z; }
    void SaveZoomInPos() { zoomInPos = vCam->Object().Position(); }
    void SaveZoomOutPos() { zoomOutPos = vCam->Object().Position(); }
    void ApplySlopeToPos() const;

    Vec3 zoomInPos{0}, zoomOutPos{0};
    Ref<Camera> mainCam;
    Ref<VirtualCamera> vCam;

private:
    void OnUpdate() override;
    void OnLateUpdate() override;
    Sequence Shake(float duration, float amplitude, float frequency);

    Ref<GameObject> goCamGroup;
    /// Of the arrow keys.
    float posChangeSpeed = 0;
    /// The camera's y for each unit of its z.
    float slope = 0;
    float zPosMultiplier = 1;
    /// On a screen narrower than this, width to height, the camera stands farther back.
    float framedAspect = 0;
    float dynamicZDistMult = 1, dynamicMaxDist = 0, dynamicMinDist = 0, dynamicLerpSpeedMult = 1;
};

}  // namespace hexfief
