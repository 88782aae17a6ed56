/*
 * Answers ray and sphere queries and passes the app's steps on to `PhysicsWorld`. Rays go through
 * Bullet, while sphere queries scan the world's own lists of bounds; both first bring those up to
 * date with `PrepareQuery`, directly or through `CrowdOf`. `Step` and `Interpolate` do nothing
 * until something has made the world.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/PhysicsWorld.h"

namespace hexfief {
namespace {

using Bound = PhysicsWorld::Bound;

/// Bullet needs a ray to end, and loses precision along a very long one.
constexpr float kLongestRay = 1000;

struct MaskedRay final : btCollisionWorld::ClosestRayResultCallback {
    using ClosestRayResultCallback::ClosestRayResultCallback;

    // Takes the place of Bullet's own group filter, so the layer mask alone decides, and triggers
    // are hit as well.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        return mask.bits >> static_cast<const Body*>(object->getUserPointer())->layer & 1;
    }

    LayerMask mask;
};

// Compares bounding spheres first, and measures the exact shape only for those that pass.
bool Reaches(const Bound& bound, Vec3 center, float radius) {
    const float x = bound.center.x - center.x, y = bound.center.y - center.y, z = bound.center.z - center.z;
    if (x * x + y * y + z * z > (radius + bound.radius) * (radius + bound.radius)) return false;
    // A sphere is its own bound.
    return bound.body->collider->shape == ColliderShape::Sphere || bound.body->DistanceTo(center) <= radius;
}

}  // namespace

LayerMask LayerMask::Of(std::initializer_list<std::string_view> layers) {
    LayerMask mask{0};
    // A name that is new gets its index here, so a mask may be made before any collider uses the
    // layer.
    for (const std::string_view layer : layers) mask.bits |= 1u << Global<PhysicsWorld>().LayerIndex(layer);
    return mask;
}

namespace Physics {

std::optional<RaycastHit> Raycast(const Ray& ray, LayerMask mask, float maxDistance) {
    const float length = std::min(maxDistance, kLongestRay);
    const Vec3 span = Normalized(ray.direction) * length;
    // Written as a negation so that a NaN length is turned away too.
    if (!(glm::length(span) > 0)) return std::nullopt;
    PhysicsWorld& world = Global<PhysicsWorld>();
    world.PrepareQuery();
    MaskedRay result(ToBullet(ray.origin), ToBullet(ray.origin + span));
    result.mask = mask;
    world.Bullet().rayTest(result.m_rayFromWorld, result.m_rayToWorld, result);
    if (!result.hasHit()) return std::nullopt;
    return RaycastHit{static_cast<const Body*>(result.m_collisionObject->getUserPointer())->collider,
                      FromBullet(result.m_hitPointWorld), result.m_closestHitFraction * length};
}

std::vector<Ref<Collider>> OverlapSphere(Vec3 center, float radius, LayerMask mask) {
    PhysicsWorld& world = Global<PhysicsWorld>();
    world.PrepareQuery();
    std::vector<Ref<Collider>> found;
    for (int layer = 0; layer < world.LayersInUse(); ++layer) {
        if (!(mask.bits >> layer & 1)) continue;
        for (const Bound& bound : world.BoundsOn(layer)) {
            if (Reaches(bound, center, radius)) found.push_back(bound.body->collider);
        }
    }
    return found;
}

// Walks outwards from the centre's x in both directions through a list sorted by x, and drops a
// side once it can hold nothing nearer.
Ref<Collider> NearestInSphere(Vec3 center, float radius, LayerMask mask, int team) {
    const PhysicsWorld::Crowd& crowd = Global<PhysicsWorld>().CrowdOf(mask, team);
    const Body* nearest = nullptr;
    // An object may stand outside the sphere while its shape reaches in. With a radius of 5 and a
    // reach of 1, objects up to 6 away are considered.
    float best = (radius + crowd.reach) * (radius + crowd.reach);
    // False when this one, and so every one beyond it, lies too far along x.
    const auto consider = [&](const Bound& bound) {
        const float x = bound.ground.x - center.x, z = bound.ground.y - center.z, distance = x * x + z * z;
        // On a tie the collider enabled first wins, whichever side it is met on.
        const bool isNearer =
            distance < best || (distance == best && (!nearest || bound.body->serial < nearest->serial));
        if (isNearer && Reaches(bound, center, radius)) {
            nearest = bound.body;
            best = distance;
        }
        // With a best squared distance of 4, an object 3 away along x has 9 and ends its side.
        return x * x <= best;
    };
    const Bound* const first = crowd.alongX.data();
    const Bound* const last = first + crowd.alongX.size();
    const Bound* right =
        std::partition_point(first, last, [&](const Bound& bound) { return bound.ground.x < center.x; });
    for (const Bound* left = right; left != first || right != last;) {
        if (right != last && !consider(*right++)) right = last;
        if (left != first && !consider(*--left)) left = first;
    }
    return nearest ? nearest->collider : nullptr;
}

void Step() {
    if (auto* world = GlobalIfMade<PhysicsWorld>()) world->Step();
}

void Interpolate() {
    if (auto* world = GlobalIfMade<PhysicsWorld>()) world->Interpolate();
}

}  // namespace Physics
}  // namespace hexfief
