/*
 * Keeps a Bullet body for each enabled collider and carries positions and velocities between the
 * two. A step syncs the bodies with their objects, settles overlapping discs with `Jostle`, lets
 * Bullet do the rest, and compares the contacts with those of the step before to tell listeners
 * what began or ended. Between steps, `Interpolate` places free objects between their last two
 * positions, and `PrepareQuery` lists bounds for queries. `Sync` recognises moves from outside by
 * the object's transform version and by the position last shown, so whatever writes a position
 * here must update both.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/core/Time.h"
#include "engine/physics/Jostle.h"

namespace hexfief {
namespace {

constexpr int kSolverIterations = 4;
constexpr float kMinSize = 0.001f;
constexpr float kMinMass = 0.001f;
/// A hexagon's corner radius, for a radius of 1 to its sides.
constexpr float kHexagonCorner = 1.1547005f;

Body& BodyOf(const void* object) {
    return *static_cast<Body*>(static_cast<const btCollisionObject*>(object)->getUserPointer());
}

// A trigger without a rigid body counts as driven, which keeps it awake and the step running.
Body::Motion MotionOf(const Body& body) {
    if (body.rigidbody) return body.rigidbody->isKinematic ? Body::Motion::Driven : Body::Motion::Free;
    return body.collider->isTrigger ? Body::Motion::Driven : Body::Motion::Fixed;
}

// A sphere takes the largest scale: a radius of 0.5 at scale (1, 2, 1) becomes 1. A hexagon uses
// its x for z as well. Mirroring scales count as positive, and the minimum keeps a flat shape from
// vanishing.
Vec3 HalfSizeOf(const Collider& collider, Vec3 scale) {
    const Vec3 k = glm::abs(scale);
    const Vec3 half = collider.shape == ColliderShape::Sphere ? Vec3(collider.radius * std::max({k.x, k.y, k.z}))
                                                              : collider.size * k * 0.5f;
    return glm::max(collider.shape == ColliderShape::Hexagon ? Vec3(half.x, half.y, half.x) : half, kMinSize);
}

std::unique_ptr<btCollisionShape> MakeShape(ColliderShape kind, Vec3 half) {
    if (kind == ColliderShape::Sphere) return std::make_unique<btSphereShape>(half.x);
    if (kind == ColliderShape::Box) return std::make_unique<btBoxShape>(ToBullet(half));
    auto prism = std::make_unique<btConvexHullShape>();
    // Bullet would otherwise pad the hull by its default margin.
    prism->setMargin(0);
    for (int corner = 0; corner < 6; ++corner) {
        // The first corner lies along +z, so that flat sides face along x. For a half width of 1
        // it is at z = 1.155, and the next at (1, 0.577).
        const Vec2 at = Vec2(std::sin(corner * kPi / 3), std::cos(corner * kPi / 3)) * half.x * kHexagonCorner;
        for (const float y : {-half.y, half.y}) prism->addPoint({at.x, y, at.y});
    }
    return prism;
}

// Bullet also keeps points that are close but still apart; those have a positive distance and do
// not count.
bool Touches(const btPersistentManifold& manifold) {
    for (int i = 0; i < manifold.getNumContacts(); ++i) {
        if (manifold.getContactPoint(i).getDistance() <= 0) return true;
    }
    return false;
}

}  // namespace

float Body::DistanceTo(Vec3 point) const {
    // Measured from where the object is shown, not from where the simulation has it. Taking
    // absolute values folds the symmetric shape into one corner.
    const Vec3 local = glm::abs(glm::inverse(rotation) * (point - shown - offset));
    if (collider->shape == ColliderShape::Sphere) return std::max(glm::length(local) - halfSize.x, 0.0f);
    if (collider->shape == ColliderShape::Box) return glm::length(glm::max(local - halfSize, 0.0f));
    // The larger of the distances towards the side facing x and the side 60 degrees round from it.
    // A corner at (0, 1.155) gives 1, just as the middle of a side does.
    const float acrossSides = std::max(local.x, local.x * 0.5f + local.z / kHexagonCorner);
    return glm::length(glm::max(Vec2(acrossSides - halfSize.x, local.y - halfSize.y), 0.0f));
}

PhysicsWorld::PhysicsWorld() {
    world.setGravity({0, 0, 0});
    // One pass over all that has moved, in place of a search for each.
    broadphase.m_deferedcollide = true;
    world.setForceUpdateAllAabbs(false);
    world.getSolverInfo().m_numIterations = kSolverIterations;
    world.getPairCache()->setOverlapFilterCallback(this);
}

PhysicsWorld::~PhysicsWorld() {
    // Bullet holds plain pointers to the bodies, so they must leave its world before they are
    // destroyed.
    for (const auto& body : bodies) world.removeCollisionObject(body->bullet.get());
}

int PhysicsWorld::LayerIndex(std::string_view name) {
    // A name that is not found gives `layers.size()`, so this one index tells both that the name
    // is new and, at the limit, that there is no room for it.
    const int index = int(std::ranges::find(layers, name) - layers.begin());
    if (index == kLayerCount) throw std::logic_error("too many physics layers");
    if (index == int(layers.size())) layers.emplace_back(name);
    return index;
}

void PhysicsWorld::Add(Collider& collider) {
    auto body = std::make_unique<Body>();
    body->collider = &collider;
    body->rigidbody = collider.Get<Rigidbody>();
    // Serials only rise, so `bodies` stays sorted by them; `Remove` relies on that for its binary
    // search, and queries for their order.
    body->serial = ++enablings;
    body->layer = LayerIndex(collider.Object().Layer());
    if (!collider.touches.empty()) body->touches.bits = 0;
    for (const std::string& layer : collider.touches) body->touches.bits |= 1u << LayerIndex(layer);
    bodyOf[&collider] = body.get();
    Sync(*bodies.emplace_back(std::move(body)));
    // Makes the next query rebuild its bounds. After a removal this is vital, because bounds and
    // crowds hold plain pointers to bodies.
    preparedFrame = -1;
}

void PhysicsWorld::Remove(const Collider& collider) {
    const auto entry = bodyOf.extract(&collider);
    // A collider that was never added, or is already gone, is ignored.
    if (!entry) return;
    world.removeCollisionObject(entry.mapped()->bullet.get());
    bodies.erase(
        std::ranges::lower_bound(bodies, entry.mapped()->serial, {}, [](const auto& body) { return body->serial; }));
    preparedFrame = -1;
}

bool PhysicsWorld::needBroadphaseCollision(btBroadphaseProxy* first, btBroadphaseProxy* second) const {
    const Body& a = BodyOf(first->m_clientObject);
    const Body& b = BodyOf(second->m_clientObject);
    // `Jostle` handles pairs of discs; letting Bullet have them too would resolve them twice.
    if (a.isDisc && b.isDisc) return false;
    const auto reacts = [](const Body& body) { return body.motion == Body::Motion::Free || body.collider->isTrigger; };
    // Walls and driven bodies have nothing to say to one another, unless one of them is a trigger.
    return (reacts(a) || reacts(b)) && (a.touches.bits >> b.layer & 1) && (b.touches.bits >> a.layer & 1);
}

// Leaves the new body outside the world; `Sync` adds it once its transform is set.
void PhysicsWorld::Rebuild(Body& body) {
    if (body.bullet) world.removeCollisionObject(body.bullet.get());
    body.halfSize = HalfSizeOf(*body.collider, body.scale);
    body.isDisc = body.motion == Body::Motion::Free && body.rigidbody->freezeY && !body.collider->isTrigger &&
                  body.collider->shape == ColliderShape::Sphere;
    body.shape = MakeShape(body.collider->shape, body.halfSize);
    // Only whether the mass is zero matters here, as that decides if Bullet may move the body.
    // `Step` sets the real one.
    body.bullet = std::make_unique<btRigidBody>(body.motion == Body::Motion::Free ? 1 : 0, nullptr, body.shape.get());
    btRigidBody& bullet = *body.bullet;
    bullet.setUserPointer(&body);
    bullet.setFriction(0);
    bullet.setFlags(0);  // No gyroscopic forces.
    if (body.collider->isTrigger)
        bullet.setCollisionFlags(bullet.getCollisionFlags() | btRigidBody::CF_NO_CONTACT_RESPONSE);
    bullet.forceActivationState(body.motion == Body::Motion::Fixed ? ISLAND_SLEEPING : DISABLE_DEACTIVATION);
}

void PhysicsWorld::Sync(Body& body) {
    const GameObject& object = body.collider->Object();
    const Body::Motion motion = MotionOf(body);
    // The motion is part of how the body is built, so a rigid body that turns kinematic, for one,
    // needs a new one. A missing bullet marks the first sync.
    const bool reborn = std::exchange(body.motion, motion) != motion || !body.bullet;
    const uint32_t version = object.TransformVersion();
    // The exchange stands first so that the version is stored even when the body is rebuilt
    // anyway.
    if (std::exchange(body.version, version) == version && !reborn) return;

    const Vec3 scale = object.WorldScale();
    const bool reshaped = std::exchange(body.scale, scale) != scale || reborn;
    if (reshaped) Rebuild(body);
    const Vec3 position = object.Position();
    // A position other than the one last shown was set from outside: the body jumps there and does
    // not glide. Turning or scaling alone leaves the interpolation as it was.
    if (std::exchange(body.shown, position) != position || reborn) body.before = body.after = position;
    body.offset = object.TransformPoint(body.collider->center) - position;
    body.rotation = object.Rotation();
    const btQuaternion rotation(body.rotation.x, body.rotation.y, body.rotation.z, body.rotation.w);
    body.bullet->setCenterOfMassTransform(btTransform(rotation, ToBullet(body.after + body.offset)));
    // Bullet refreshes the bounds of active bodies only, so a sleeping wall that was moved needs
    // this. Adding a body works out its bounds from the transform set above.
    reshaped ? world.addRigidBody(body.bullet.get()) : world.updateSingleAabb(body.bullet.get());
}

void PhysicsWorld::Step() {
    bool anyAwake = false;
    std::vector<Disc> discs;
    for (const auto& body : bodies) {
        Sync(*body);
        anyAwake |= body->motion != Body::Motion::Fixed;
        if (body->motion != Body::Motion::Free) continue;
        const Rigidbody& settings = *body->rigidbody;
        const Vec3 freedom(1, settings.freezeY ? 0 : 1, 1);
        // Zero inertia is what keeps bodies from turning.
        body->bullet->setMassProps(std::max(settings.mass, kMinMass), {0, 0, 0});
        body->bullet->setLinearFactor(ToBullet(freedom));
        const Vec3 had = FromBullet(body->bullet->getLinearVelocity());
        // Dividing slows the body without ever reversing it, however great the drag.
        Vec3 velocity = settings.velocity * freedom / (1 + settings.drag * Time::kFixedDelta);
        // Only a gain in speed is limited; a pressed body may slow down at once. From rest, with a
        // `shove` of 10 and a step of 0.02 s, it gets 0.2 of the 3 it asks for. The flag lasts one
        // step, and `FindContacts` sets it again.
        if (std::exchange(body->isPressed, false) && glm::length(velocity) > glm::length(had)) {
            velocity = MoveTowards(had, velocity, settings.shove * Time::kFixedDelta);
        }
        body->bullet->setLinearVelocity(ToBullet(velocity));
        if (!body->isDisc) continue;
        // The wall was found in the step before. `Jostle` needs it because it knows nothing of
        // Bullet's contacts and would press discs into it.
        discs.push_back({body->after + body->offset, body->halfSize.x, velocity, body->bullet->getInvMass(),
                         std::exchange(body->wall, Vec3(0)), 1u << body->layer, body->touches.bits, body.get()});
    }
    if (!anyAwake) return contacts.clear();

    auto jostled = Jostle(discs, Time::kFixedDelta);
    // `Jostle` has reordered the discs, so each result finds its way back through the disc's own
    // pointer.
    for (const Disc& disc : discs) disc.body->bullet->setLinearVelocity(ToBullet(disc.velocity));
    // With 0 substeps Bullet takes exactly one step of the given length and does no interpolation
    // of its own.
    world.stepSimulation(Time::kFixedDelta, 0);
    for (const auto& body : bodies) {
        if (body->motion != Body::Motion::Free) continue;
        // Bullet's centre includes the collider's offset; `before` and `after` are positions of
        // the object.
        body->before = std::exchange(body->after, FromBullet(body->bullet->getCenterOfMassPosition()) - body->offset);
        body->rigidbody->velocity = FromBullet(body->bullet->getLinearVelocity());
    }

    // The new contacts are in place before any listener runs. What follows works on local lists,
    // so listeners may enable and disable colliders.
    const std::vector<Contact> earlier = std::exchange(contacts, FindContacts(std::move(jostled)));
    std::vector<Contact> begun, ended;
    // Both lists must be sorted, which `FindContacts` sees to.
    std::set_difference(contacts.begin(), contacts.end(), earlier.begin(), earlier.end(), std::back_inserter(begun));
    std::set_difference(earlier.begin(), earlier.end(), contacts.begin(), contacts.end(), std::back_inserter(ended));
    for (const Contact& contact : ended) {
        if (contact.isTrigger) Tell(contact, &ContactListener::OnTriggerExit);
    }
    for (const Contact& contact : begun) {
        Tell(contact, contact.isTrigger ? &ContactListener::OnTriggerEnter : &ContactListener::OnCollisionEnter);
    }
}

std::vector<PhysicsWorld::Contact> PhysicsWorld::FindContacts(std::vector<std::pair<Body*, Body*>> pairs) {
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
        if (!Touches(manifold)) continue;
        const auto [a, b] = pairs.emplace_back(&BodyOf(manifold.getBody0()), &BodyOf(manifold.getBody1()));
        // Bullet's normal points from the second body to the first, so it is the way to the wall
        // for the second, and its opposite is for the first.
        const Vec3 towardsA = FromBullet(manifold.getContactPoint(0).m_normalWorldOnB);
        if (a->motion == Body::Motion::Fixed && !a->collider->isTrigger) b->wall = towardsA;
        if (b->motion == Body::Motion::Fixed && !b->collider->isTrigger) a->wall = -towardsA;
    }
    std::vector<Contact> found;
    for (auto [a, b] : pairs) {
        // Bullet and `Jostle` may give a pair in either order. Sorting by serial makes it the same
        // contact from step to step, so that it does not end and begin again.
        if (a->serial > b->serial) std::swap(a, b);
        const bool isTrigger = a->collider->isTrigger || b->collider->isTrigger;
        if (!isTrigger) a->isPressed = b->isPressed = true;
        found.push_back({{a->serial, b->serial}, a->collider, b->collider, isTrigger});
    }
    std::sort(found.begin(), found.end());
    return found;
}

bool PhysicsWorld::IsPresent(const Ref<Collider>& collider, uint64_t serial) const {
    const auto entry = bodyOf.find(collider.Ptr());
    // A collider that was switched off and on again has a new serial, and no longer belongs to the
    // old contact.
    return entry != bodyOf.end() && entry->second->serial == serial;
}

void PhysicsWorld::Tell(const Contact& contact, void (ContactListener::*hook)(Collider&)) const {
    for (const auto& [own, other] :
         {std::pair(contact.first, contact.second), std::pair(contact.second, contact.first)}) {
        // Any listener may have switched either side off.
        if (!IsPresent(contact.first, contact.serials.first) || !IsPresent(contact.second, contact.serials.second))
            return;
        own->Object().ForEach<ContactListener>(
            [&](ContactListener& listener) { Guard([&] { (listener.*hook)(*other); }); });
    }
}

void PhysicsWorld::Interpolate() {
    for (const auto& body : bodies) {
        if (!body->rigidbody) continue;
        // Picks up a move from outside first, which the interpolated position would otherwise
        // overwrite.
        Sync(*body);
        // A body that went from x = 2 to x = 4 stands at 2.5 when a quarter of the next step has
        // passed.
        const Vec3 position = Lerp(body->before, body->after, Time::FixedBlend());
        if (body->motion != Body::Motion::Free || position == body->shown) continue;
        GameObject& object = body->collider->Object();
        object.SetPosition(position);
        // Both are read back from the object, so that the next `Sync` does not take this move for
        // one from outside.
        body->shown = object.Position();
        body->version = object.TransformVersion();
    }
    preparedFrame = -1;
}

void PhysicsWorld::PrepareQuery() {
    // Later queries in the same frame reuse the lists, unless something has set `preparedFrame`
    // back to -1.
    if (std::exchange(preparedFrame, Time::FrameCount()) == Time::FrameCount()) return;
    for (auto& layer : bounds) layer.clear();
    crowds.clear();
    for (const auto& body : bodies) {
        Sync(*body);
        const Vec3 half = body->halfSize;
        // Half the diagonal covers a hexagon's corners too: half sizes of (1, 1, 1) give 1.73, and
        // its corners are 1.53 away.
        const float radius = body->collider->shape == ColliderShape::Sphere ? half.x : glm::length(half);
        bounds[body->layer].push_back({body->shown + body->offset, radius, {body->shown.x, body->shown.z}, body.get()});
    }
}

// Builds the list for a mask and team on first use and keeps it until the bounds are next rebuilt,
// which also ends the life of the returned reference.
const PhysicsWorld::Crowd& PhysicsWorld::CrowdOf(LayerMask mask, int team) {
    PrepareQuery();
    const auto [entry, isNew] = crowds.try_emplace({mask.bits, team});
    Crowd& crowd = entry->second;
    if (!isNew) return crowd;
    for (int layer = 0; layer < LayersInUse(); ++layer) {
        if (!(mask.bits >> layer & 1)) continue;
        for (const Bound& bound : bounds[layer]) {
            if (bound.body->collider->team != team) continue;
            crowd.alongX.push_back(bound);
            const float offset = glm::distance(Vec2(bound.center.x, bound.center.z), bound.ground);
            // How far a shape can stretch from its object on the ground: a centre 1 unit off with
            // a radius of 0.5 gives 1.5. `NearestInSphere` widens its search by the largest of
            // these.
            crowd.reach = std::max(crowd.reach, offset + bound.radius);
        }
    }
    std::ranges::sort(crowd.alongX, {}, [](const Bound& bound) { return bound.ground.x; });
    return crowd;
}

}  // namespace hexfief
