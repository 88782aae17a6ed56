/*
 * Enters colliders in the global `PhysicsWorld` while they are enabled, and describes the fields
 * of both components. A `Rigidbody` does not register itself: the world looks for it beside the
 * collider at the moment that is added, so one that comes later goes unnoticed until the collider
 * is enabled again.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/PhysicsWorld.h"

namespace hexfief {

HEXFIEF_COMPONENT(Collider);
HEXFIEF_COMPONENT(Rigidbody);

void Collider::Describe(Schema<Collider>& schema) {
    schema.Field("shape", &Collider::shape);
    schema.Field("center", &Collider::center);
    schema.Field("radius", &Collider::radius);
    schema.Field("size", &Collider::size);
    schema.Field("isTrigger", &Collider::isTrigger);
    schema.Field("touches", &Collider::touches);
}

void Collider::OnEnable() { Global<PhysicsWorld>().Add(*this); }
void Collider::OnDisable() { Global<PhysicsWorld>().Remove(*this); }

void Rigidbody::Describe(Schema<Rigidbody>& schema) {
    schema.Field("velocity", &Rigidbody::velocity);
    schema.Field("mass", &Rigidbody::mass);
    schema.Field("shove", &Rigidbody::shove);
    schema.Field("drag", &Rigidbody::drag);
    schema.Field("isKinematic", &Rigidbody::isKinematic);
    schema.Field("freezeY", &Rigidbody::freezeY);
}

}  // namespace hexfief
