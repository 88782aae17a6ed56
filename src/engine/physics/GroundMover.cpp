/*
 * Moves an object across the ground plane and eases its height towards the ground found by a ray.
 */
#include "engine/physics/GroundMover.h"

#include "engine/core/Time.h"
#include "engine/physics/Physics.h"

namespace hexfief {
namespace {

/// How far above and below itself it looks for the ground.
constexpr float kReach = 10;

}  // namespace

HEXFIEF_COMPONENT(GroundMover);

void GroundMover::Describe(Schema<GroundMover>& schema) {
    schema.Field("groundLayer", &GroundMover::groundLayer);
    schema.Field("climbSpeed", &GroundMover::climbSpeed);
}

void GroundMover::SimpleMove(Vec3 velocity) {
    Vec3 position = Object().Position() + Vec3(velocity.x, 0, velocity.z) * Time::Delta();
    // The ray starts 10 units above the new position and runs 20 down, so it also finds ground
    // that has risen above the object.
    if (const auto ground =
            Physics::Raycast({position + kUp * kReach, -kUp}, LayerMask::Of({groundLayer}), 2 * kReach)) {
        position.y = MoveTowards(position.y, ground->point.y, climbSpeed * Time::Delta());
    }
    Object().SetPosition(position);
}

}  // namespace hexfief
