#pragma once

#include "engine/scene/Component.h"

namespace hexfief {

class Collider;

/// Sphere: `radius`. Box: `size`. Hexagon: an upright prism `size.x` across its flat sides, which face along x, and
/// `size.y` high.
HEXFIEF_ENUM(ColliderShape, Sphere, Box, Hexagon);

/// A shape that rays, overlaps, triggers and rigid bodies meet, on its object's layer. It follows the object's
/// transform, scale included, and takes part while it is enabled. Fields are read when it is enabled.
class Collider final : public Component {
public:
    static void Describe(Schema<Collider>& schema);

    ColliderShape shape = ColliderShape::Sphere;
    Vec3 center{0};
    float radius = 0.5f;
    Vec3 size{1};
    /// Stops nothing, and reports whatever enters it, other triggers too.
    bool isTrigger = false;
    /// The layers that it collides and triggers with; all when empty. Both sides of a pair must agree.
    std::vector<std::string> touches;
    /// Code sets it to split a crowd on one layer for `Physics::NearestInSphere`.
    int team = 0;

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// Lets the physics step move its object, which has a `Collider`. It slides and pushes without friction, and never
/// turns. Between steps its position is interpolated; setting the object's position moves it there.
class Rigidbody final : public Component {
public:
    static void Describe(Schema<Rigidbody>& schema);

    Vec3 velocity{0};
    float mass = 1;
    /// The share of its velocity that it loses in a second, roughly.
    float drag = 0;
    /// While it touches another body, the most speed it gains in a second, whatever `velocity` asks for. That bounds
    /// its push, so that the back of a crowd does not squash the front.
    float shove = std::numeric_limits<float>::infinity();
    /// Moved by its transform alone: it pushes and is not pushed.
    bool isKinematic = false;
    /// Keeps its height.
    bool freezeY = true;
};

/// For an enabled component beside a `Collider`. Both sides of a pair are told, after the physics step. A collider that
/// is enabled inside a trigger, or around a body, enters; one that is disabled or hidden leaves without an exit.
class ContactListener {
public:
    virtual void OnCollisionEnter(Collider& /*other*/) {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}

protected:
    ~ContactListener() = default;
};

}  // namespace hexfief
