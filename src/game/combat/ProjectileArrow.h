#pragma once

#include "engine/animation/Tween.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Prefab.h"
#include "game/combat/CombatInfo.h"

namespace hexfief {

struct ProjectileInfo {
    bool isPlayer = false;
    Ref<CombatUnit> owner;
    /// On the field, not in the drawn space.
    Vec3 targetPos{0};
};

/// An arrow or a bolt of magic. It flies an arc to a fixed point, and strikes whichever enemy it meets first.
class ProjectileArrow final : public Component, public ContactListener {
public:
    static void Describe(Schema<ProjectileArrow>& schema);

    void StartTravel() { StartTravel(info.targetPos); }
    void StartTravel(Vec3 targetPos);
    /// It stays where it is meanwhile.
    void DestroyWithDelay(float delay);

    ProjectileInfo info;

private:
    void OnLateUpdate() override;
    void OnTriggerEnter(Collider& other) override;

    Ref<Collider> collider;
    /// Its x axis points the way it flies.
    Ref<GameObject> trModel;
    int remainTriggerCount = 1;
    float speed = 12;
    float maxYDegree = 20;
    PathType pathType = PathType::CatmullRom;
    /// The least movement that turns the model.
    float turnDamping = 0.05f;
    Curve curve{{{0, 0, 1, 1}, {1, 1, 1, 1}}};
    float destroyDelay = 1;
    Prefab onHitEfxPrefab;
    float onHitEfxDestroyDelay = 0.5f;

    Vec3 prevModelPos{0};
    CombatUnits hitUnits;
};

}  // namespace hexfief
