#pragma once

#include "engine/core/Signal.h"
#include "engine/input/Input.h"
#include "engine/render/VirtualCamera.h"
#include "game/tables/GameEvent.h"

namespace hexfief {

/// Turns drags into pans of the map's camera, and pinches and the wheel into zoom. During field play a pan stays over
/// the field being played. Positions are screen pixels.
class PanAndZoom final : public Component {
public:
    static void Describe(Schema<PanAndZoom>& schema);

    bool IsTouching() const { return isTouching; }
    Vec2 TouchPosition() const { return touch0LastPosition; }

    /// Takes the bounds from the tiles of the next field to be won; without any there are none.
    void SetBound();
    /// Whatever the limits of a pinch.
    void ZoomCamera(float fieldOfView, float duration);
    /// The present touch no longer moves the camera.
    void CancelCamera() { cameraControlEnabled = false; }

    Signal<Vec2> onStartTouch, onEndTouch, onTap;
    /// The way covered in this frame.
    Signal<Vec2> onSwipe;
    /// The old and the new distance between the fingers.
    Signal<float, float> onPinch;

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnLateUpdate() override;
    void OnGameEvent(GameEvent gameEvent, const Values& values);

    bool IsBlockedByUi() const;
    void FollowTouch(const Pointer& touch);
    void EndTouch();
    void Swipe(Vec2 delta);
    void Pinch(Vec2 center, float oldDistance, float newDistance);
    Vec3 PointUnder(Vec2 screen) const { return cam->ScreenToWorldPoint(Vec3(screen, 0)); }

    Ref<Camera> cam;
    Ref<VirtualCamera> vCam;
    float maxDistanceForTap = 40;
    float maxDurationForTap = 0.4f;
    /// Whether the wheel zooms, and by what factor a step.
    bool useMouse = true;
    float mouseScrollSpeed = 2;
    bool controlCamera = true;
    /// Whether a touch that starts over the UI counts too.
    bool ignoreUI = false;
    /// On the ground: x and z for a perspective camera, x and y for an orthographic one.
    bool useBounds = false;
    Vec2 boundMin{-150};
    Vec2 boundMax{150};

    Vec2 touch0StartPosition{0};
    Vec2 touch0LastPosition{0};
    double touch0StartTime = 0;
    bool cameraControlEnabled = true;
    bool isTouching = false;
};

}  // namespace hexfief
