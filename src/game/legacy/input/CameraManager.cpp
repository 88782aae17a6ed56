/*
 * Applies a camera setting to the real camera and the fog, and keeps hold of the virtual cameras
 * that later calls work on. `SetCameraSetting` comes first: it finds the base that `Aim` searches,
 * the animator that `SetState` steers and, for a plain camera, the one that `Shake` moves. Under a
 * state-driven camera, `SetState` picks the shaking camera from the children. The setting in force
 * is kept globally, apart from the manager.
 */
#include "game/legacy/input/CameraManager.h"

#include "engine/animation/Tween.h"
#include "engine/render/Light.h"

namespace hexfief {
namespace {

constexpr float kLeastOrthographicSize = 0.1f;
constexpr float kRestingOrthographicSize = 8;
constexpr float kResetSeconds = 2;

}  // namespace

HEXFIEF_COMPONENT(CameraManager);

void CameraSettingData::Describe(Schema<CameraSettingData>& schema) {
    schema.Field("VirtualCameraBase", &CameraSettingData::VirtualCameraBase);
    schema.Field("Fov", &CameraSettingData::Fov);
    schema.Field("FogStartDistance", &CameraSettingData::FogStartDistance);
    schema.Field("FogEndDistance", &CameraSettingData::FogEndDistance);
    schema.Field("CameraAngle", &CameraSettingData::CameraAngle);
    schema.Field("FollowOffset", &CameraSettingData::FollowOffset);
}

// `SetCameraSetting` does not call this, so the lens, the offset and the angle of the virtual
// camera change only when a caller asks for it.
void CameraSettingData::VirtualCameraSetting() const {
    if (VirtualCameraBase) VirtualCameraBase->SetLocalEuler(CameraAngle);
    if (!Plain()) return;
    Plain()->lens.fieldOfView = Fov;
    Plain()->followOffset = FollowOffset;
}

void CameraSettingData::ChangeOrthographicSize(float size) const {
    if (!Plain()) return;
    float& present = Plain()->lens.orthographicSize;
    // From 8, a change of -3 gives 5, and one of -10 stops at 0.1 instead of going below zero.
    present = std::max(present + size, kLeastOrthographicSize);
}

void CameraSettingData::ResetOrthographicSize() const {
    const Ref<VirtualCamera> camera = Plain();
    if (!camera) return;
    // The callback holds the camera itself and not this setting, which may be gone before the two
    // seconds are over.
    TweenValue(*camera, camera->lens.orthographicSize, kRestingOrthographicSize, kResetSeconds,
               [camera](float size) { camera->lens.orthographicSize = size; });
}

void CameraManager::Describe(Schema<CameraManager>& schema) {
    schema.Field("cam", &CameraManager::cam);
    schema.Field("defaultFollowTarget", &CameraManager::defaultFollowTarget);
    schema.Field("shakeDefaultDuration", &CameraManager::shakeDefaultDuration);
    schema.Field("shakeDefaultAmplitude", &CameraManager::shakeDefaultAmplitude);
    schema.Field("shakeDefaultFrequency", &CameraManager::shakeDefaultFrequency);
}

std::optional<CameraSettingData>& CameraManager::CurrentCameraSetting() {
    return Global<std::optional<CameraSettingData>>();
}

void CameraManager::OnCreate() {
    PersistMonoSingleton::OnCreate();
    // Looked up once. Whether it is there decides how `Aim` works from then on.
    if (cam) vCamPosContraint = cam->Get<PositionConstraint>();
}

void CameraManager::SetCameraSetting(const std::optional<CameraSettingData>& data) {
    // No data leaves the present setting in force.
    if (!data) return;
    CurrentCameraSetting() = data;
    vCamBase = data->VirtualCameraBase;
    vChildCamList.clear();
    if (cam) cam->Object().SetLocalEuler(data->CameraAngle);
    if (data->Plain()) {
        vCamPerlin = data->Plain();
    } else if (const auto driven = vCamBase ? vCamBase->Get<StateDrivenCamera>() : nullptr) {
        vCamAnimator = driven->animatedTarget;
        vChildCamList = vCamBase->Children();
        // Only children that are cameras stay, as `SetState` stops at the first active one.
        std::erase_if(vChildCamList, [](Ref<GameObject> child) {
            return !child->Get<VirtualCamera>() && !child->Get<StateDrivenCamera>();
        });
    }

    RenderSettings& settings = Global<RenderSettings>();
    // The two distances are set for linear fog alone; other modes keep what they have.
    if (!settings.fog || settings.fogMode != FogMode::Linear) return;
    settings.fogStartDistance = data->FogStartDistance;
    settings.fogEndDistance = data->FogEndDistance;
}

void CameraManager::SetState(const std::string& stateName, const Value& value) {
    if (!vCamAnimator) return;
    vCamAnimator->SetParameter(stateName, value);

    for (const Ref<GameObject>& child : vChildCamList) {
        if (!child || !child->ActiveInHierarchy()) continue;
        // If the first active child is itself state-driven, the camera to shake stays as it was.
        if (const auto plain = child->Get<VirtualCamera>()) vCamPerlin = plain;
        break;
    }
}

void CameraManager::Aim(Ref<GameObject> target, bool looksAt) const {
    if (vCamPosContraint) {
        vCamPosContraint->source = target;
        vCamPosContraint->weight = 1;
    }
    if (!vCamBase) return;
    for (const auto& camera : vCamBase->GetAllInChildren<VirtualCamera>(Search::All)) {
        // With a constraint, the virtual cameras keep their `follow` and only turn. Without one
        // they follow, and `lookAt` changes only if `looksAt` is set.
        if (!vCamPosContraint) camera->follow = target;
        if (vCamPosContraint || looksAt) camera->lookAt = target;
    }
}

bool CameraManager::Shake(float amplitude, float frequency, float duration) {
    if (!vCamPerlin) return false;
    // A frequency of 0 or less means stop: both gains go to zero and the duration is not stored,
    // so `ResetShake` leaves the default duration alone.
    const bool shakes = frequency > 0;
    vCamPerlin->amplitudeGain = shakes ? amplitude : 0;
    vCamPerlin->frequencyGain = shakes ? frequency : 0;
    if (shakes) shakeDefaultDuration = duration;
    return true;
}

void CameraManager::ShakeDefault() {
    if (!Shake(shakeDefaultAmplitude, shakeDefaultFrequency, shakeDefaultDuration)) return;
    // Scheduled only if there was a camera to shake. A plain `Shake` gets no such end.
    DelayedCall(*this, shakeDefaultDuration, [this] { ResetShake(); }).Unscaled();
}

}  // namespace hexfief
