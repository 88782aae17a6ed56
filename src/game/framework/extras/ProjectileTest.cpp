/*
 * Drives a projectile through an endless round of flights. Aim picks a target, turns the object
 * towards it and sets the speed to zero; the update then speeds it up until it arrives, aims again
 * and leaves a timed hit effect behind.
 */
#include "engine/animation/Tween.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/Prefab.h"

namespace hexfief {

/// Shows a projectile off: it darts from one random point around the origin to the next, with a hit at each.
class ProjectileTest final : public Component {
public:
    static void Describe(Schema<ProjectileTest>& schema) {
        schema.Field("areaSize", &ProjectileTest::areaSize);
        schema.Field("accelerationAmount", &ProjectileTest::accelerationAmount);
        schema.Field("hitVFXPrefab", &ProjectileTest::hitVFXPrefab).Required();
        schema.Field("hitVFXDuration", &ProjectileTest::hitVFXDuration);
    }

private:
    void OnStart() override { Aim(); }

    void OnUpdate() override {
        // The speed grows from zero on each flight, so accelerationAmount has to be above zero for
        // the projectile to move at all.
        currentSpeed += accelerationAmount * Time::Delta();
        const Vec3 position = MoveTowards(Object().Position(), targetPosition, currentSpeed * Time::Delta());
        Object().SetPosition(position);
        if (glm::distance(position, targetPosition) >= 1e-5f) return;
        Aim();
        // Uses the position reached in this frame; Aim has changed only the target, the rotation
        // and the speed.
        const auto hit = InstantiateAt(hitVFXPrefab, position);
        hit->SetRotation(kNoRotation);
        DelayedCall(*hit, hitVFXDuration, [hit] { Destroy(hit); });
    }

    void Aim() {
        targetPosition = GetRandomPosition();
        Object().SetRotation(LookRotation(targetPosition - Object().Position()));
        currentSpeed = 0;
    }

    Vec3 GetRandomPosition() const {
        // areaSize holds full edge lengths: with 10 on an axis, a random value of 0.2 gives (0.2 -
        // 0.5) * 10 = -3.
        return (Vec3{Random::Value(), Random::Value(), Random::Value()} - 0.5f) * areaSize;
    }

    Vec3 areaSize{0};
    float accelerationAmount = 0;
    Prefab hitVFXPrefab;
    float hitVFXDuration = 0;
    Vec3 targetPosition{0};
    float currentSpeed = 0;
};

HEXFIEF_COMPONENT(ProjectileTest);

}  // namespace hexfief
