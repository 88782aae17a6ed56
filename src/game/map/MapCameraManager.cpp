#include "game/map/MapCameraManager.h"

#include "engine/platform/Screen.h"
#include "game/ui/NPanel.h"
#include "game/ui/UIManager.h"

namespace hexfief {

HEXFIEF_COMPONENT(MapCameraManager);

namespace {

constexpr float kGlideSeconds = 1;
constexpr int kShownPriority = 20;
constexpr int kHiddenPriority = 10;
/// What the camera goes to is a tile, or someone standing on one, with a badge above: the middle of that is shown.
constexpr float kSeenHeight = 0.75f;
/// A march is framed in this long, and at most this wide; the game stands still meanwhile.
constexpr float kFrameSeconds = 0.4f;
constexpr float kWidestMarchView = 19;
/// In world units, beside each end of a march.
constexpr float kSquadRoom = 4;
/// How much of a stretch of ground along the view shows across it, at the view's pitch of 40 degrees.
constexpr float kGroundToView = 0.643f;

}  // namespace

void MapCameraManager::Describe(Schema<MapCameraManager>& schema) {
    schema.Field("vCam_world", &MapCameraManager::vCam_world).Required();
    schema.Field("vCam_focus", &MapCameraManager::vCam_focus).Required();
    schema.Field("brain", &MapCameraManager::brain).Required();
}

void MapCameraManager::OnCreate() {
    MonoSingleton::OnCreate();
    Global<UIManager::MapCamera>().camera = []() -> const Camera* {
        return Exists() ? Inst()->brain->Get<Camera>().Ptr() : nullptr;
    };
}

void MapCameraManager::SetCamerasActive(bool active) {
    brain->Object().SetActive(active);
    vCam_world->Object().SetActive(active);
    vCam_focus->Object().SetActive(active);
    vCam_world->priority = active ? kShownPriority : kHiddenPriority;
}

Vec3 MapCameraManager::Aim(const GameObject& view, Vec3 pos, float fieldOfView) {
    const Vec2 screen(Screen::Size());
    const Vec2 fromCenter = ClearView::Center() / screen * 2.0f - 1.0f;
    const float slope = std::tan(glm::radians(fieldOfView) / 2);
    const Vec3 ray = view.Rotation() * Vec3(fromCenter.x * slope * screen.x / screen.y, fromCenter.y * slope, 1);
    const Vec3 seen = pos + Vec3(0, kSeenHeight, 0);
    const float height = view.Position().y;
    if (ray.y >= 0) return {pos.x, height, pos.z - kViewDistance};
    return seen - ray * ((seen.y - height) / ray.y);
}

void MapCameraManager::MoveCameraToPosition(Vec3 pos, Action callback) {
    GameObject& view = vCam_world->Object();
    glide.Kill();
    glide = TweenMove(view, Aim(view, pos, vCam_world->lens.fieldOfView), kGlideSeconds);
    if (callback) DelayedCall(*this, kGlideSeconds, std::move(callback));
}

void MapCameraManager::FrameMarch(Ref<GameObject> squad, std::optional<Vec3> to) {
    VirtualCamera& focus = *vCam_focus;
    frame.Kill();
    widen.Kill();
    if (!closeUp) closeUp = focus.lens.fieldOfView;
    if (!to || !squad) {
        focus.follow = squad;
        focus.lens.fieldOfView = *std::exchange(closeUp, std::nullopt);
        return;
    }
    const Vec3 from = squad->Position();
    const Vec2 screen(Screen::Size());
    const Rect clear = ClearView::Area();
    // What the two ends need of the clear part, seen from as far as the view stands, with room for a squad about each.
    const float distance = glm::length(focus.followOffset);
    const Vec2 spread(std::abs(to->x - from.x) + kSquadRoom, std::abs(to->z - from.z) * kGroundToView + kSquadRoom);
    const Vec2 slopes = spread * screen.y / (2 * distance * clear.Size());
    const float wanted = glm::degrees(2 * std::atan(std::max(slopes.x, slopes.y)));
    const float fieldOfView = Clamp(std::max(*closeUp, wanted), *closeUp, kWidestMarchView);

    focus.follow = nullptr;
    GameObject& view = focus.Object();
    frame = TweenMove(view, Aim(view, (from + *to) / 2.0f, fieldOfView), kFrameSeconds).Unscaled();
    widen = TweenValue(*this, focus.lens.fieldOfView, fieldOfView, kFrameSeconds, [this](float value) {
                vCam_focus->lens.fieldOfView = value;
            }).Unscaled();
}

Ref<VirtualCamera> MapCameraManager::ActiveHighPriorityVCam() const {
    const bool world = vCam_world->Object().ActiveInHierarchy();
    const bool focus = vCam_focus->Object().ActiveInHierarchy();
    if (focus && (!world || vCam_focus->priority >= vCam_world->priority)) return vCam_focus;
    return world ? vCam_world : nullptr;
}

}  // namespace hexfief
