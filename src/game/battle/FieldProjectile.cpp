/*
 * Flies a projectile from its shooter to a target and deals the blow on arrival.
 * `Init_TargetFieldUnit` must come before `HomingTween`, which starts from the position and target
 * set there. The flight runs in the local space of the target's hit point, towards zero, so it
 * follows a target that moves.
 */
#include "game/battle/FieldProjectile.h"

#include "game/battle/BattleManager.h"
#include "game/framework/ORVAMathUtil.h"

namespace hexfief {

HEXFIEF_COMPONENT(FieldProjectile);

void FieldProjectile::Describe(Schema<FieldProjectile>& schema) {
    schema.Field("projectileLifeTime", &FieldProjectile::projectileLifeTime);
    schema.Field("velocity", &FieldProjectile::velocity);
    schema.Field("xzInsertTime", &FieldProjectile::xzInsertTime);
    schema.Field("xzCurve", &FieldProjectile::xzCurve);
    schema.Field("yMovementTypeType", &FieldProjectile::yMovementTypeType);
    schema.Field("yInsertTime", &FieldProjectile::yInsertTime);
    schema.Field("parabolicUpCurve", &FieldProjectile::parabolicUpCurve);
    schema.Field("parabolicDownCurve", &FieldProjectile::parabolicDownCurve);
    schema.Field("maxYTimeRatio", &FieldProjectile::maxYTimeRatio);
    schema.Field("altitudeCoef", &FieldProjectile::altitudeCoef);
    schema.Field("straightCurve", &FieldProjectile::straightCurve);
    schema.Field("scaleAble", &FieldProjectile::scaleAble);
    schema.Field("scaleTime", &FieldProjectile::scaleTime);
    schema.Field("scaleFrom", &FieldProjectile::scaleFrom);
    schema.Field("scaleTo", &FieldProjectile::scaleTo);
    schema.Field("scaleCurve", &FieldProjectile::scaleCurve);
}

void FieldProjectile::OnEnable() {
    // Removal by this timer deals no damage; only `Land` does. The lifetime therefore has to
    // outlast the insert time plus the flight.
    After(projectileLifeTime, [this] { HideGameObject(); });
}

void FieldProjectile::HideGameObject() {
    Object().SetActive(false);
    Destroy(Object());
}

void FieldProjectile::Init_TargetFieldUnit(Ref<FieldUnit> owner, Ref<FieldUnit> target) {
    ownerUnit = owner;
    targetUnit = target;
    Object().SetPosition(owner->trProjectileInitPos->Position());
    // Turned about when the target lies to the left; `PointAlongFlight` replaces this once the
    // projectile moves.
    Object().SetRotation(FromEuler({0, target->Position().x < owner->Position().x ? 180 : 0, 0}));
}

void FieldProjectile::HomingTween() {
    GameObject& self = Object();
    self.SetParent(targetUnit->trHit);
    prevPos = self.Position();
    const float distance = ORVAMathUtil::DistanceXZ(prevPos, targetUnit->trHit->Position());
    // The distance leaves out height, so 12 units at a velocity of 8 take 1.5 seconds however high
    // the target is. `velocity` must not be 0.
    const float seconds = distance / velocity;

    Tween flight = TweenSequence(*this);
    for (const Axis axis : {Axis::X, Axis::Z}) {
        flight.Insert(xzInsertTime, TweenLocalMove(self, axis, 0, seconds).SetEase(xzCurve));
    }
    AddHeight(flight, distance, seconds);
    if (scaleAble) {
        self.SetLocalScale(Vec3(scaleFrom));
        flight.Insert(0, TweenScale(self, scaleTo, scaleTime).SetEase(scaleCurve));
    }
    flight.OnUpdate([this] { PointAlongFlight(); }).OnComplete([this] { Land(); });
}

// Heights are local to the hit point, and `start` counts from `yInsertTime`. For a parabola over a
// distance of 10 in 2 seconds, with a `maxYTimeRatio` of 0.4 and an `altitudeCoef` of 0.3, it
// rises to 3 in 0.8 seconds and comes down to 0 in the other 1.2.
void FieldProjectile::AddHeight(Tween& flight, float distance, float seconds) {
    const auto move = [&](float start, float height, float length, const Curve& curve) {
        flight.Insert(yInsertTime + start, TweenLocalMove(Object(), Axis::Y, height, length).SetEase(curve));
    };
    if (yMovementTypeType == ProjectileYMovementType::Straight) {
        move(0, 0, seconds, straightCurve);
    } else if (yMovementTypeType == ProjectileYMovementType::Parabolic) {
        const float rising = seconds * maxYTimeRatio;
        move(0, distance * altitudeCoef, rising, parabolicUpCurve);
        move(rising, 0, seconds - rising, parabolicDownCurve);
    }
}

void FieldProjectile::PointAlongFlight() {
    const Vec3 step = Object().Position() - prevPos;
    // Without movement there is no direction: `atan2(0, 0)` would turn the projectile level for
    // that frame.
    if (step == Vec3(0)) return;
    prevPos = Object().Position();
    // Only x and y count, as the battle is seen from the side. A step of (1, 1) gives 45 degrees,
    // and one straight to the left gives 180.
    Object().SetRotation(FromEuler({0, 0, glm::degrees(std::atan2(step.y, step.x))}));
}

void FieldProjectile::Land() {
    // Either unit may be gone by now, and then the projectile vanishes without a blow. The damage
    // is the shooter's at landing, not at launch.
    if (ownerUnit && targetUnit)
        BattleManager::Inst()->FieldUnitDamaged(*ownerUnit, *targetUnit, {ownerUnit->Damage()});
    HideGameObject();
}

}  // namespace hexfief
