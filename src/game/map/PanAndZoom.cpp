/*
 * Reads the pointers once a frame and sorts them into a drag, a pinch or the end of a touch, then
 * adds the wheel as a pinch of its own. Swipes and pinches are announced to listeners first and
 * move a camera only afterwards, if control is allowed. A perspective view is held to its bounds
 * while it is dragged, an orthographic one in the late update, after zoom and position have
 * changed.
 */
#include "game/map/PanAndZoom.h"

#include "engine/platform/Screen.h"
#include "engine/ui/Ui.h"
#include "game/framework/EventManager.h"
#include "game/map/MapCameraManager.h"
#include "game/map/TilemapManager.h"
#include "game/player/GamePlayManager.h"
#include "game/player/PlayInfo.h"

namespace hexfief {

HEXFIEF_COMPONENT(PanAndZoom);

namespace {

constexpr float kStartFieldOfView = 12.4f;
constexpr float kMinFieldOfView = 8;
constexpr float kMaxFieldOfView = 19;
constexpr float kMinOrthographicSize = 0.1f;
constexpr float kZoomSeconds = 0.3f;

}  // namespace

void PanAndZoom::Describe(Schema<PanAndZoom>& schema) {
    schema.Field("cam", &PanAndZoom::cam).Required();
    schema.Field("vCam", &PanAndZoom::vCam).Required();
    schema.Field("maxDistanceForTap", &PanAndZoom::maxDistanceForTap);
    schema.Field("maxDurationForTap", &PanAndZoom::maxDurationForTap);
    schema.Field("useMouse", &PanAndZoom::useMouse);
    schema.Field("mouseScrollSpeed", &PanAndZoom::mouseScrollSpeed);
    schema.Field("controlCamera", &PanAndZoom::controlCamera);
    schema.Field("ignoreUI", &PanAndZoom::ignoreUI);
    schema.Field("useBounds", &PanAndZoom::useBounds);
    schema.Field("boundMin", &PanAndZoom::boundMin);
    schema.Field("boundMax", &PanAndZoom::boundMax);
    schema.Action("CancelCamera", &PanAndZoom::CancelCamera);
}

void PanAndZoom::OnStart() {
    vCam->lens.fieldOfView = kStartFieldOfView;
    EventManager::AddEventListener(this, &PanAndZoom::OnGameEvent);
}

void PanAndZoom::OnGameEvent(GameEvent gameEvent, const Values& values) {
    if (gameEvent == GameEvent::ZoomCamera) ZoomCamera(values[0].As<float>(), kZoomSeconds);
    if (gameEvent == GameEvent::MAP_EnterField) SetBound();
}

void PanAndZoom::SetBound() {
    Bounds field;
    for (const auto& tile : TilemapManager::Inst()->GetTilesWithFieldIdx(PlayInfo::Inst()->ClearFieldIdx() + 1)) {
        field.Enclose(tile->Object().Position());
    }
    // Without tiles the bounds taken from the empty box mean nothing, so `useBounds` must be false
    // then; both places that read the bounds check it first.
    useBounds = !field.IsEmpty();
    boundMin = {field.min.x, field.min.z};
    boundMax = {field.max.x, field.max.z};
}

void PanAndZoom::ZoomCamera(float fieldOfView, float duration) {
    TweenValue(*this, vCam->lens.fieldOfView, fieldOfView, duration,
               [this](float value) { vCam->lens.fieldOfView = value; });
}

bool PanAndZoom::IsBlockedByUi() const { return !ignoreUI && Global<Ui>().IsPointerOverUi(); }

void PanAndZoom::OnUpdate() {
    const Input& input = Global<Input>();
    const auto touches = input.Pointers();
    if (touches.size() == 1) {
        FollowTouch(touches[0]);
    } else if (touches.size() == 2 && std::ranges::none_of(touches, &Pointer::IsOver)) {
        // Marks the touch as begun even if no single finger was seen first, so that its end is
        // announced. When one finger lifts, the other carries on as a drag.
        isTouching = true;
        const Pointer &a = touches[0], &b = touches[1];
        // Each finger's place in the last frame is its present place less its delta, so no
        // distance has to be kept between frames.
        const float oldDistance = glm::distance(a.position - a.delta, b.position - b.delta);
        const float newDistance = glm::distance(a.position, b.position);
        if (oldDistance != newDistance) Pinch((a.position + b.position) / 2.0f, oldDistance, newDistance);
    } else {
        EndTouch();
    }
    if (useMouse && input.Wheel() != 0) {
        // The wheel passes a ratio in place of distances. With a speed of 2, a step in halves a
        // field of view of 12.4 to 6.2, which the clamp raises to 8; a step out doubles it to
        // 24.8, cut to 19.
        Pinch(input.Position(), 1, input.Wheel() > 0 ? mouseScrollSpeed : 1 / mouseScrollSpeed);
    }
}

void PanAndZoom::FollowTouch(const Pointer& touch) {
    // The press may select a tile, whose button then comes up under the finger: the drag is still the map's.
    if (touch.phase == PointerPhase::Began && (ignoreUI || !Global<Ui>().WasPointerOverUi())) {
        touch0StartPosition = touch0LastPosition = touch.position;
        touch0StartTime = Time::Now();
        isTouching = true;
        onStartTouch.Emit(touch.position);
    } else if (touch.phase == PointerPhase::Moved) {
        touch0LastPosition = touch.position;
        if (isTouching && touch.delta != Vec2(0)) Swipe(touch.delta);
    } else if (touch.phase == PointerPhase::Ended) {
        touch0LastPosition = touch.position;
        const bool isTap = float(Time::Now() - touch0StartTime) <= maxDurationForTap &&
                           glm::distance(touch.position, touch0StartPosition) <= maxDistanceForTap;
        // The tap must be judged before `EndTouch`, which clears `isTouching`. Listeners thus get
        // the tap ahead of the end of the touch.
        if (isTouching && isTap && !IsBlockedByUi()) onTap.Emit(touch.position);
        EndTouch();
    }
}

void PanAndZoom::EndTouch() {
    // This also runs in each frame without a touch, so the flag is cleared as it is read and the
    // end is announced once per touch. Control comes back here, which limits `CancelCamera` to the
    // present touch.
    if (std::exchange(isTouching, false)) onEndTouch.Emit(touch0LastPosition);
    cameraControlEnabled = true;
}

void PanAndZoom::Swipe(Vec2 delta) {
    onSwipe.Emit(delta);
    const auto cameras = MapCameraManager::Inst();
    const auto view = cameras->ActiveHighPriorityVCam();
    if (!controlCamera || !cameraControlEnabled || !view) return;

    const float fieldOfView = view->lens.fieldOfView;
    // Both axes are divided by the screen's height, so a drag pans equally fast sideways and
    // upwards. The move is subtracted below: the camera goes against the finger, and the ground
    // seems to go with it.
    const Vec2 move = delta * (100 / fieldOfView) / float(Screen::Size().y);
    Vec3 position = view->Object().Position() - Vec3(move.x, 0, move.y);
    if (view == cameras->vCam_focus) {
        // A view that still followed its target would be drawn back to it after the drag.
        view->follow = nullptr;
        // The finger takes over from a framing glide.
        KillTweens(view->Object());
    } else if (useBounds && GamePlayManager::Inst()->sceneState == SceneStateType::Field) {
        // The wider the view, the sooner it stops.
        const Vec2 inset = Vec2(3, 2) * (0.1f * fieldOfView);
        // The camera stands this far back along z from the ground it looks at, so limits meant for
        // that ground are shifted before they are applied to the camera. At a field of view of 10
        // the inset is 3 by 2: a field from x 0 to 20 lets the camera go from 3 to 17.
        const Vec2 behind(0, MapCameraManager::kViewDistance);
        const Vec2 low = boundMin + inset - behind, high = boundMax - inset - behind;
        position.x = Clamp(position.x, low.x, high.x);
        position.z = Clamp(position.z, low.y, high.y);
    }
    view->Object().SetPosition(position);
}

void PanAndZoom::Pinch(Vec2 center, float oldDistance, float newDistance) {
    onPinch.Emit(oldDistance, newDistance);
    if (!controlCamera || !cameraControlEnabled || newDistance == 0) return;
    if (cam->orthographic) {
        // The world point under the fingers is taken before the size changes and again after it;
        // moving the camera by the difference keeps that point under the fingers.
        const Vec3 before = PointUnder(center);
        float& size = cam->lens.orthographicSize;
        size = std::max(kMinOrthographicSize, size * oldDistance / newDistance);
        cam->Object().SetPosition(cam->Object().Position() + before - PointUnder(center));
    } else {
        // The view that is shown, also the close-up of a squad.
        const auto cameras = MapCameraManager::Inst();
        const auto live = cameras ? cameras->ActiveHighPriorityVCam() : nullptr;
        float& fieldOfView = (live ? live : vCam)->lens.fieldOfView;
        fieldOfView = Clamp(fieldOfView * oldDistance / newDistance, kMinFieldOfView, kMaxFieldOfView);
        // `Player` answers this event by dropping its path, so zooming a perspective view also
        // cancels a planned or running walk.
        EventManager::RequestEvent(GameEvent::MAP_OnNoTileClick);
    }
}

void PanAndZoom::OnLateUpdate() {
    if (!controlCamera || !useBounds || !cam->orthographic) return;
    const Vec2 screen(Screen::Size());
    const Vec2 room = (boundMax - boundMin) / 2.0f;
    float& size = cam->lens.orthographicSize;
    // The view may be no larger than the bounds, or the clamp below would have its low end above
    // its high one. With bounds of 300 by 300 on a 1920 by 1080 screen the width decides: 150 *
    // 1080 / 1920 gives about 84.37.
    size = std::min({size, room.y - 0.001f, room.x * screen.y / screen.x - 0.001f});

    // Measured after the size is cut, since it must be half of the view as it now is.
    const Vec2 half(PointUnder(screen / 2.0f) - PointUnder(Vec2(0)));
    Vec3 position = cam->Object().Position();
    for (const int axis : {0, 1}) {
        position[axis] = Clamp(position[axis], boundMin[axis] + half[axis], boundMax[axis] - half[axis]);
    }
    cam->Object().SetPosition(position);
}

}  // namespace hexfief
