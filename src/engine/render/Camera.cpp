/*
 * Maps between world space, screen pixels and clip space for a camera that takes its pose from its
 * object. The point and ray conversions and the projection matrix share one helper for the extent
 * of the view, so that picking agrees with what is drawn. Enabling and disabling keep up the
 * roster from which the drawing camera is chosen by depth.
 */
#include "engine/render/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Roster.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Scenes.h"

namespace hexfief {
namespace {

/// Half the width and height that the camera sees at a distance.
Vec2 HalfView(const Camera& camera, float distance) {
    const Vec2 screen(Screen::Size());
    // An orthographic view has the same size at every distance. In perspective, 60 degrees at
    // distance 10 give 10 * tan(30°) = 5.77, and a 1920 by 1080 screen widens that to 10.26.
    const float height = camera.orthographic ? camera.lens.orthographicSize
                                             : distance * std::tan(glm::radians(camera.lens.fieldOfView) / 2);
    return {height * screen.x / screen.y, height};
}

}  // namespace

HEXFIEF_COMPONENT(Camera);

void Lens::Describe(Schema<Lens>& schema) {
    schema.Field("fieldOfView", &Lens::fieldOfView);
    schema.Field("orthographicSize", &Lens::orthographicSize);
}

void Camera::Describe(Schema<Camera>& schema) {
    schema.Field("lens", &Camera::lens);
    schema.Field("orthographic", &Camera::orthographic);
    schema.Field("nearClip", &Camera::nearClip);
    schema.Field("farClip", &Camera::farClip);
    schema.Field("backgroundColor", &Camera::backgroundColor);
    schema.Field("depth", &Camera::depth);
    schema.Field("ownSceneOnly", &Camera::ownSceneOnly);
    schema.Field("postProcessing", &Camera::postProcessing);
}

void Camera::OnEnable() { Roster<Camera>::Add(this); }

void Camera::OnDisable() { Roster<Camera>::Remove(this); }

Camera* Camera::Main() { return Roster<Camera>::Top(&Camera::depth); }

bool Camera::SharesWorldWith(const Component& other) const {
    return !ownSceneOnly || Scenes::Of(other.Object()) == Scenes::Of(Object());
}

Vec3 Camera::WorldToScreenPoint(const Vec3& world) const {
    const Vec3 local = glm::inverse(Object().Rotation()) * (world - Object().Position());
    const Vec2 half = HalfView(*this, local.z);
    // In perspective the view shrinks to nothing at the camera's own plane, so a point there goes
    // to the middle of the screen instead of dividing by zero.
    const Vec2 fromCenter = half.y == 0 ? Vec2(0) : Vec2(local) / half;
    return {(fromCenter + 1.0f) / 2.0f * Vec2(Screen::Size()), local.z};
}

Vec3 Camera::ScreenToWorldPoint(const Vec3& screen) const {
    const Vec2 fromCenter = Vec2(screen) / Vec2(Screen::Size()) * 2.0f - 1.0f;
    return Object().Position() + Object().Rotation() * Vec3(fromCenter * HalfView(*this, screen.z), screen.z);
}

Ray Camera::ScreenPointToRay(Vec2 screen) const {
    // Starts on the near plane, not at the camera: orthographic rays are parallel and each needs
    // an origin of its own.
    const Vec3 origin = ScreenToWorldPoint({screen, nearClip});
    return {origin, Normalized(ScreenToWorldPoint({screen, farClip}) - origin)};
}

Mat4 Camera::CameraToWorldMatrix() const {
    return glm::translate(Mat4(1), Object().Position()) * glm::mat4_cast(Object().Rotation());
}

Mat4 Camera::ProjectionMatrix() const {
    // The frustum is given by its extent at the near plane; the orthographic one ignores the
    // distance.
    const Vec2 half = HalfView(*this, nearClip);
    return orthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip)
                        : glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip);
}

Mat4 Camera::ViewProjectionMatrix() const { return ProjectionMatrix() * glm::inverse(CameraToWorldMatrix()); }

}  // namespace hexfief
