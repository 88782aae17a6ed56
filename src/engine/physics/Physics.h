#pragma once

#include <limits>

#include "engine/physics/Collider.h"

namespace hexfief {

/// A set of layers: `~LayerMask::Of({"InteractionObject", "Combat_Wall"})`. The default layer's name is empty.
struct LayerMask {
    /// Good for this run of the app; worth keeping in a field where it is used often.
    static LayerMask Of(std::initializer_list<std::string_view> layers);

    LayerMask operator~() const { return {~bits}; }

    uint32_t bits = ~0u;
};

struct RaycastHit {
    Ref<Collider> collider;
    Vec3 point{0};
    float distance = 0;
};

/// Queries meet triggers too, and work at time scale 0. They see the colliders where these stood at the frame's first
/// query, or the first since a collider was enabled.
namespace Physics {

std::optional<RaycastHit> Raycast(const Ray& ray, LayerMask mask = {},
                                  float maxDistance = std::numeric_limits<float>::infinity());

/// The colliders that reach into the sphere, if only by an edge; within a layer, in the order they were enabled.
std::vector<Ref<Collider>> OverlapSphere(Vec3 center, float radius, LayerMask mask = {});

/// Of `OverlapSphere`, the first collider of that team among those whose objects are nearest on the ground plane.
/// Far cheaper in a crowd: it looks no farther along x than its best find.
Ref<Collider> NearestInSphere(Vec3 center, float radius, LayerMask mask, int team);

/// For the app: one fixed step, and placing the bodies between two steps.
void Step();
void Interpolate();

}  // namespace Physics
}  // namespace hexfief
