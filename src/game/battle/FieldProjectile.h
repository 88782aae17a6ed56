#pragma once

#include "game/battle/FieldUnit.h"

namespace hexfief {

HEXFIEF_ENUM(ProjectileYMovementType, None, Parabolic = 10, Straight = 20);

/// A shot that rides on its target, and so never misses. Its damage is judged when it lands.
class FieldProjectile final : public Component {
public:
    static void Describe(Schema<FieldProjectile>& schema);

    void Init_TargetFieldUnit(Ref<FieldUnit> owner, Ref<FieldUnit> target);
    void HomingTween();
    void HideGameObject();

private:
    void OnEnable() override;

    void AddHeight(Tween& flight, float distance, float seconds);
    void PointAlongFlight();
    void Land();

    float projectileLifeTime = 10;
    /// Over the ground.
    float velocity = 100;
    float xzInsertTime = 0;
    ProjectileYMovementType yMovementTypeType = ProjectileYMovementType::None;
    float yInsertTime = 0;
    /// The share of the flight that it rises, and its peak for each unit of distance.
    float maxYTimeRatio = 0.5f;
    float altitudeCoef = 0.5f;
    bool scaleAble = false;
    float scaleTime = 0.2f;
    float scaleFrom = 0;
    float scaleTo = 1;
    Curve xzCurve, parabolicUpCurve, parabolicDownCurve, straightCurve, scaleCurve;

    Ref<FieldUnit> ownerUnit, targetUnit;
    Vec3 prevPos{0};
};

}  // namespace hexfief
