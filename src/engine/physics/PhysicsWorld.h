#pragma once

#include <btBulletDynamicsCommon.h>

#include <map>

#include "engine/physics/Physics.h"

namespace hexfief {

/// An enabled collider as Bullet knows it.
struct Body {
    /// Fixed bodies sleep; driven ones follow their transforms and push; free ones are moved by the step.
    enum class Motion { Fixed, Driven, Free };

    /// How far the point lies outside the shape; 0 inside.
    float DistanceTo(Vec3 point) const;

    Collider* collider = nullptr;
    Ref<Rigidbody> rigidbody;
    /// Counts the enablings of all colliders, so it orders bodies and is never reused.
    uint64_t serial = 0;
    int layer = 0;
    LayerMask touches;
    Motion motion = Motion::Fixed;
    /// Among its like it is pushed by `Jostle`, and not by Bullet.
    bool isDisc = false;
    /// It leant on something solid in the last step.
    bool isPressed = false;
    /// The way to the fixed body that it then touched; zero for none.
    Vec3 wall{0};

    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btRigidBody> bullet;
    Vec3 scale{0};
    /// The shape's, scaled.
    Vec3 halfSize{0};
    Vec3 offset{0};
    Quat rotation = kNoRotation;

    /// The object's transform as last read or written.
    uint32_t version = 0;
    Vec3 shown{0};
    /// The object's positions before and after the last step.
    Vec3 before{0};
    Vec3 after{0};
};

/// Bullet's world and the bodies in it. Private to this folder.
class PhysicsWorld final : btOverlapFilterCallback {
public:
    /// What an overlap query reads, packed tightly: it runs through a whole crowd for every unit.
    struct Bound {
        Vec3 center;
        float radius;
        Vec2 ground;
        const Body* body;
    };
    /// The bounds of one team, for a search to spread through from its own x.
    struct Crowd {
        std::vector<Bound> alongX;
        /// How far from its object, on the ground plane, any of them extends.
        float reach = 0;
    };
    static constexpr int kLayerCount = 32;

    PhysicsWorld();
    ~PhysicsWorld() override;

    int LayerIndex(std::string_view name);
    void Add(Collider& collider);
    void Remove(const Collider& collider);

    void Step();
    void Interpolate();

    /// Brings the bodies and `bounds` up to date, once a frame and after any change of the cast.
    void PrepareQuery();
    const std::vector<Bound>& BoundsOn(int layer) const { return bounds[layer]; }
    /// Up to date; sorted on first use after each `PrepareQuery`.
    const Crowd& CrowdOf(LayerMask mask, int team);
    int LayersInUse() const { return int(layers.size()); }
    const btCollisionWorld& Bullet() const { return world; }

private:
    struct Contact {
        auto operator<=>(const Contact& other) const { return serials <=> other.serials; }

        std::pair<uint64_t, uint64_t> serials;
        Ref<Collider> first, second;
        bool isTrigger;
    };

    bool needBroadphaseCollision(btBroadphaseProxy* first, btBroadphaseProxy* second) const override;
    void Sync(Body& body);
    void Rebuild(Body& body);
    /// Adds the pairs that Bullet has found to those given.
    std::vector<Contact> FindContacts(std::vector<std::pair<Body*, Body*>> pairs);
    void Tell(const Contact& contact, void (ContactListener::*hook)(Collider&)) const;
    bool IsPresent(const Ref<Collider>& collider, uint64_t serial) const;

    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};

    /// By serial.
    std::vector<std::unique_ptr<Body>> bodies;
    std::unordered_map<const Collider*, Body*> bodyOf;
    uint64_t enablings = 0;
    std::vector<std::string> layers;
    std::array<std::vector<Bound>, kLayerCount> bounds;
    std::map<std::pair<uint32_t, int>, Crowd> crowds;
    int64_t preparedFrame = -1;
    /// Those of the last step, sorted.
    std::vector<Contact> contacts;
};

inline btVector3 ToBullet(Vec3 v) { return {v.x, v.y, v.z}; }
inline Vec3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }

}  // namespace hexfief
