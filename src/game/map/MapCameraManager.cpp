#include "game/map/MapCameraManager.h"

namespace hexfief {

HEXFIEF_COMPONENT(MapCameraManager);

namespace {

constexpr float kGlideSeconds = 1;
constexpr int kShownPriority = 20;
constexpr int kHiddenPriority = 10;

}  // namespace

void MapCameraManager::Describe(Schema<MapCameraManager>& schema) {
    schema.Field("vCam_world", &MapCameraManager::vCam_world).Required();
    schema.Field("vCam_focus", &MapCameraManager::vCam_focus).Required();
    schema.Field("brain", &MapCameraManager::brain).Required();
}

void MapCameraManager::SetCamerasActive(bool active) {
    brain->Object().SetActive(active);
    vCam_world->Object().SetActive(active);
    vCam_focus->Object().SetActive(active);
    vCam_world->priority = active ? kShownPriority : kHiddenPriority;
}

void MapCameraManager::MoveCameraToPosition(Vec3 pos, Action callback) {
    GameObject& view = vCam_world->Object();
    glide.Kill();
    glide = TweenMove(view, {pos.x, view.Position().y, pos.z - kViewDistance}, kGlideSeconds);
    if (callback) DelayedCall(*this, kGlideSeconds, std::move(callback));
}

Ref<VirtualCamera> MapCameraManager::ActiveHighPriorityVCam() const {
    const bool world = vCam_world->Object().ActiveInHierarchy();
    const bool focus = vCam_focus->Object().ActiveInHierarchy();
    if (focus && (!world || vCam_focus->priority >= vCam_world->priority)) return vCam_focus;
    return world ? vCam_world : nullptr;
}

}  // namespace hexfief
