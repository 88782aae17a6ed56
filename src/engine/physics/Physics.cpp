#include "engine/physics/Physics.h"

#include "engine/physics/PhysicsWorld.h"

namespace hexfief {
namespace {

using Bound = PhysicsWorld::Bound;

/// Bullet needs a ray to end, and loses precision along a very long one.
constexpr float kLongestRay = 1000;

struct MaskedRay final : btCollisionWorld::ClosestRayResultCallback {
    using ClosestRayResultCallback::ClosestRayResultCallback;

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        return mask.bits >> static_cast<const Body*>(object->getUserPointer())->layer & 1;
    }

    LayerMask mask;
};

/// Visits the bounds on the mask's layers that reach into the sphere.
template <class Visit>
void ForEachNear(Vec3 center, float radius, LayerMask mask, Visit visit) {
    PhysicsWorld& world = Global<PhysicsWorld>();
    world.PrepareQuery();
    for (int layer = 0; layer < world.LayersInUse(); ++layer) {
        if (!(mask.bits >> layer & 1)) continue;
        for (const Bound& bound : world.BoundsOn(layer)) {
            const float x = bound.center.x - center.x, y = bound.center.y - center.y, z = bound.center.z - center.z;
            if (x * x + y * y + z * z <= (radius + bound.radius) * (radius + bound.radius)) visit(bound);
        }
    }
}

/// A sphere is its own bound.
bool Reaches(const Body& body, Vec3 center, float radius) {
    return body.collider->shape == ColliderShape::Sphere || body.DistanceTo(center) <= radius;
}

}  // namespace

LayerMask LayerMask::Of(std::initializer_list<std::string_view> layers) {
    LayerMask mask{0};
    for (const std::string_view layer : layers) mask.bits |= 1u << Global<PhysicsWorld>().LayerIndex(layer);
    return mask;
}

namespace Physics {

std::optional<RaycastHit> Raycast(const Ray& ray, LayerMask mask, float maxDistance) {
    const float length = std::min(maxDistance, kLongestRay);
    const Vec3 span = Normalized(ray.direction) * length;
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
    std::vector<Ref<Collider>> found;
    ForEachNear(center, radius, mask, [&](const Bound& bound) {
        if (Reaches(*bound.body, center, radius)) found.push_back(bound.body->collider);
    });
    return found;
}

Ref<Collider> NearestInSphere(Vec3 center, float radius, LayerMask mask, const std::function<bool(Collider&)>& accept) {
    Collider* nearest = nullptr;
    float best = std::numeric_limits<float>::infinity();
    ForEachNear(center, radius, mask, [&](const Bound& bound) {
        const float x = bound.ground.x - center.x, z = bound.ground.y - center.z, distance = x * x + z * z;
        if (distance >= best || !Reaches(*bound.body, center, radius) || !accept(*bound.body->collider)) return;
        nearest = bound.body->collider;
        best = distance;
    });
    return nearest;
}

void Step() {
    if (auto* world = GlobalIfMade<PhysicsWorld>()) world->Step();
}

void Interpolate() {
    if (auto* world = GlobalIfMade<PhysicsWorld>()) world->Interpolate();
}

}  // namespace Physics
}  // namespace hexfief
