#pragma once

#include "engine/scene/Component.h"

namespace hexfief {

/// How a camera projects.
struct Lens {
    static void Describe(Schema<Lens>& schema);

    /// Vertical, in degrees.
    float fieldOfView = 60;
    /// Half the height seen by an orthographic camera.
    float orthographicSize = 5;
};

/// Looks along its object's z axis. Screen positions are pixels from the bottom left.
/// One camera draws the frame: the enabled one of the greatest `depth`, and of those the last enabled.
class Camera final : public Component {
public:
    static void Describe(Schema<Camera>& schema);

    /// The camera that draws; null when none is enabled.
    static Camera* Main();

    /// x and y in pixels; z is the distance in front of the camera, negative behind it.
    Vec3 WorldToScreenPoint(const Vec3& world) const;
    Vec3 ScreenToWorldPoint(const Vec3& screen) const;
    Ray ScreenPointToRay(Vec2 screen) const;

    /// False for a component that `ownSceneOnly` hides from it.
    bool SharesWorldWith(const Component& other) const;

    Mat4 CameraToWorldMatrix() const;
    Mat4 ProjectionMatrix() const;
    Mat4 ViewProjectionMatrix() const;

    Lens lens;
    bool orthographic = false;
    float nearClip = 1;
    float farClip = 300;
    Color backgroundColor{0.153f, 0.204f, 0.361f, 1};
    int depth = 0;
    /// Sees only the renderers, lights and virtual cameras of its own scene, for a scene that is loaded beside another.
    bool ownSceneOnly = false;
    /// Whether volumes and the effects they drive act on its picture.
    bool postProcessing = true;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace hexfief
