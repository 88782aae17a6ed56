#pragma once

#include "engine/physics/Collider.h"
#include "engine/scene/Prefab.h"
#include "game/battle/UnitDirectorData.h"
#include "game/combat/CombatUnitInfo.h"
#include "game/framework/AnimationCurveAsset.h"

namespace hexfief {

class BehaviorTree;
class CombatUnitTargetIndicator;
class Skeleton;

/// One fighter of a combat. Its tree chooses a target and a state; the unit walks, strikes and animates by those.
class CombatUnit final : public Component, public MarkerReceiver, public ContactListener {
public:
    static void Describe(Schema<CombatUnit>& schema);
    /// The `Collider::team` of a side.
    static int TeamOf(bool isPlayer) { return isPlayer ? 1 : 2; }

    void Initialize(const CombatUnitDataRow& row, bool isPlayer);

    bool IsAlive() const { return info.liveState == CombatUnitLiveState::Alive; }
    bool IsActionPlaying(std::string_view evtName) const { return unitDirectorDatas.IsPlaying(evtName); }
    void Flip(bool lookRight);

    void TakeDamage(float damage);
    /// Revives nobody.
    void TakeHeal(float heal);
    /// Throws it to that point, or as near as the field allows, over a height of `maxY`.
    void TakeKnockBack(Vec3 endPos, float maxY, float duration);

    CombatUnitInfo info;
    /// The figure, and the points on it where blows land and shots start. All three are in the drawn space.
    Ref<GameObject> trModel, trHit, trAttack;
    /// What its blows show on their target.
    Prefab goHitEfx;
    Ref<Skeleton> skeletonRenderer;
    Ref<CombatUnitTargetIndicator> targetIndicator;

    /// With `CombatUnitInfo::HealthRatio`.
    Signal<float> OnHealthChanged;

private:
    void OnUpdate() override;
    void OnNotify(const Marker& marker) override;
    void OnCollisionEnter(Collider& other) override;

    void PlayDirector(std::string_view evtName, Action callback = {});
    void Act();
    void Walk(Vec3 direction);
    void Attack();
    void Shoot(const Prefab& projectile);
    void Die();
    /// A body that is not solid is neither pushed, nor hit, nor found by a search.
    void SetSolid(bool solid);

    Ref<Rigidbody> rb;
    Ref<Collider> col;
    Ref<BehaviorTree> bt;
    Asset<AnimationCurveAsset> knockBackCurveXZ, knockBackCurveY;
    UnitDirectors unitDirectorDatas;
    double nextFlashTime = 0;
};

}  // namespace hexfief
