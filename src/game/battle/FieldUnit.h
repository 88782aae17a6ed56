#pragma once

#include "engine/animation/Tween.h"
#include "engine/navigation/NavMesh.h"
#include "engine/scene/Prefab.h"
#include "game/battle/UnitBattleStatusData.h"
#include "game/battle/UnitDirectorData.h"

namespace hexfief {

class BehaviorTree;
class GaugeBar;
struct TacticDataRow;

enum class FieldUnitLiveState { Neutral, Awake, Respawn, Alive, Dying, Dead };
enum class BTMoveIntendDirection { None, Right, Left };
enum class BTTargetReason { None = 0, Move_OutSignt = 10, Move_InSight = 11, Attack = 20 };

/// One blow. The striker gives `damage`; the manager tells the victim all three.
struct DamageInfo {
    float damage = 0;
    /// The part that the victim's remaining health absorbed.
    float receivedDamage = 0;
    float affirnityPercent = 0;
};

/// A soldier of the side-view battle. Its behaviour tree decides, and its attack timeline's marker strikes.
class FieldUnit : public Component, public MarkerReceiver {
public:
    static constexpr int kPlayerTeam = 1;
    static constexpr int kEnemyTeam = -1;

    static void Describe(Schema<FieldUnit>& schema);

    /// Once, after `id` is set.
    void Initialize(float hp);
    void SetHealth(float hp) { CurHealth = std::min(hp, MaxHealth); }
    float HealthRatio() const { return MaxHealth > 0 ? CurHealth / MaxHealth : 0; }

    virtual bool IsHero() const { return false; }
    bool IsPlayer() const { return TeamNumber == kPlayerTeam; }
    bool IsAlive() const { return LiveState == FieldUnitLiveState::Alive; }
    bool IsDead() const { return LiveState == FieldUnitLiveState::Dying || LiveState == FieldUnitLiveState::Dead; }
    bool CanAttack() const { return IsAlive(); }
    Vec3 Position() const { return Object().Position(); }

    // Its record's values, as its side's tactic changes them.
    float Damage() const;
    float AttackRate() const;
    float DamageReduction() const;
    float MoveSpeed() const;
    float AttackRange() const { return statusData.attackRange; }
    float Armor() const { return statusData.armor; }
    /// Whether its side runs from the start and strikes faster.
    bool IsCharging() const;

    /// False without such a timeline. It stands as an obstacle for "Attack" and "Skill", and is an agent otherwise.
    bool PlayDirector(std::string_view evtName, Action callback = {});
    bool IsActionPlaying(std::string_view evtName) const { return unitDirectorDatas.IsPlaying(evtName); }
    Ref<Director> PlayingDirector() const { return unitDirectorDatas.Playing(); }
    void ToggleAgentAndObstacle(bool isAgentOn);
    /// For art that faces left.
    void Face(bool right) const { trFlipTransform->SetLocalScale({right ? -1 : 1, 1, 1}); }
    /// At the battle's end: from now on only timelines and tweens move it.
    void StandDown();

    void OnNotify(const Marker& marker) override;
    /// After its health has changed.
    void OnEventDamaged(const DamageInfo& info);
    void OnEventDead();
    /// By the attacker's chance, pushes it away with a hop. Pushes add up; hops do not.
    void ApplyKnockBack(const FieldUnit& attacker);
    bool RollKnockBackChance() const;
    /// One frame of the strike's cooldown.
    void OnUpdate_AttackCooldown();

    /// Of its Unit or Hero row.
    std::string id;
    int TeamNumber = kPlayerTeam;
    FieldUnitLiveState LiveState = FieldUnitLiveState::Neutral;
    bool IsInvincible = false;
    float MaxHealth = 0;
    float CurHealth = 0;
    UnitBattleStatusData statusData;

    // What the tasks of its tree share.
    Ref<FieldUnit> targetUnit;
    BTTargetReason targetReason = BTTargetReason::None;
    BTMoveIntendDirection btMoveIntendDirection = BTMoveIntendDirection::None;
    float attackCoolTime = 0;
    int skipTickRemain = 0;

    Ref<NavAgent> agent;
    /// Each of these is its own object unless the template names another.
    Ref<GameObject> trProjectileInitPos, trVCamOffset, trFlipTransform, trFxRoot, trHit;

protected:
    void OnUpdate() override;

    /// Fills `statusData` and `MaxHealth`.
    virtual void LoadStats();
    virtual void ShowHealth(bool isDirectChange);

private:
    void OnCreate() override;
    void OnLateUpdate() override;

    /// The side's row when it is one that changes values.
    const TacticDataRow* Tactic() const;
    void Strike();
    void FlashFigure();
    void Push(Vec3 velocity);
    void Hop();

    Ref<BehaviorTree> bt;
    Ref<NavObstacle> obstacle;
    Ref<GaugeBar> hpGauge;
    UnitDirectors unitDirectorDatas;
    Prefab projectilePrefab, attackFxPrefab;
    /// Carries what is seen, further apart in depth than the units stand, so that a crowd can be told apart.
    Ref<GameObject> zAnchor;
    float zMultiplier = 2.5f;
    Curve yKnockBackCurve;
    bool IsSkeletonYMove = false;
    Color hitTint{1, 0, 0, 1};
    Color restTint{0.749f, 0.749f, 0.749f, 1};
    float tintSeconds = 1;
    Tween tint;
};

/// A hero, whose health shows on the battle's panel instead of over its head.
class HeroUnit final : public FieldUnit {
public:
    bool IsHero() const override { return true; }

    /// Its slot and its level in the squad.
    int idx = 0;
    int level = 0;
    float skillCoolTime = 0;

    /// One frame of the skill's cooldown.
    void OnUpdate_SkillCooldown();
    /// Plays the skill's timeline, for trying its art.
    void SKILLTEST();

private:
    void OnUpdate() override;
    void LoadStats() override;
    void ShowHealth(bool isDirectChange) override;
};

}  // namespace hexfief
