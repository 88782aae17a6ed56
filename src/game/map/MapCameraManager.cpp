#include "game/map/MapCameraManager.h"

#include "engine/render/Camera.h"
#include "game/ui/NPanel.h"

namespace hexfief {

HEXFIEF_COMPONENT(MapCameraManager);

namespace {

constexpr float kGlideSeconds = 1;
constexpr int kShownPriority = 20;
constexpr int kHiddenPriority = 10;
/// What the camera goes to is a tile, or someone standing on one, with a badge above: the middle of that is shown.
constexpr float kSeenHeight = 0.75f;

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
    const Vec3 seen = pos + Vec3(0, kSeenHeight, 0);
    // The view keeps its height and its angle, and stops where `seen` lies in the middle of what the panels leave
    // clear.
    Vec3 goal(pos.x, view.Position().y, pos.z - kViewDistance);
    const Ref<Camera> camera = brain->Get<Camera>();
    if (const Vec3 ray = camera ? camera->ScreenPointToRay(ClearView::Center()).direction : Vec3(0); ray.y < 0) {
        goal = seen - ray * ((seen.y - goal.y) / ray.y);
    }
    glide.Kill();
    glide = TweenMove(view, goal, kGlideSeconds);
    if (callback) DelayedCall(*this, kGlideSeconds, std::move(callback));
}

Ref<VirtualCamera> MapCameraManager::ActiveHighPriorityVCam() const {
    const bool world = vCam_world->Object().ActiveInHierarchy();
    const bool focus = vCam_focus->Object().ActiveInHierarchy();
    if (focus && (!world || vCam_focus->priority >= vCam_world->priority)) return vCam_focus;
    return world ? vCam_world : nullptr;
}

}  // namespace hexfief
