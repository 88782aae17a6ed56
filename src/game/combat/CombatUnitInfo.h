#pragma once

#include "engine/core/Math.h"
#include "game/combat/CombatInfo.h"
#include "game/tables/CombatRows.h"

namespace hexfief {

HEXFIEF_ENUM(BehaviourState, NotInitialized, Idle, MoveForward, MoveToAttackTarget, AttackTarget, MoveToCloseTarget,
             KnockBack, ChargeAttack);
HEXFIEF_ENUM(CombatUnitLiveState, NotInitialized, Alive, Dying, Dead);

/// What a spell has laid on a unit.
struct CombatStatusEffect {
    SpellValueType valueType = SpellValueType::None;
    /// A percentage.
    float effectValue = 0;
    /// Seconds left.
    float duration = 0;
};

/// One fighter's state, and its stats after spells and the lord's bonuses.
struct CombatUnitInfo {
    CombatUnitInfo() = default;
    /// Alive and at full health. Only the player's units take anything from the lord.
    CombatUnitInfo(const CombatUnitDataRow& row, bool isPlayer, const LordPassiveValues& lordPassiveValues);

    float MoveSpeed() const;
    /// Attacks per second.
    float AttackSpeed() const;
    float AttackRange() const;
    /// Rolled afresh at each call.
    float Damage() const;
    float ArmorFlat() const;
    /// `ArmorFlat` with the lord's defence against that kind of attack.
    float ArmorFlatAgainst(CombatAttackType attack) const;
    float CritChance() const;
    /// The percentage that a critical blow adds.
    float CritMult() const;
    /// What it starts with, and can be healed to.
    float Health() const;
    float KnockbackChance() const;
    /// Above 1 when the lord adds health.
    float HealthRatio() const { return remainHealth / base->health; }

    /// Runs down the spells and the wait for the next attack.
    void Elapse(float seconds);

    std::string id;
    /// The stats before any bonus.
    const CombatUnitDataRow* base = nullptr;
    bool isPlayer = false;
    BehaviourState behaviourState = BehaviourState::NotInitialized;
    CombatUnitLiveState liveState = CombatUnitLiveState::NotInitialized;
    Vec3 moveDir{0};
    /// The last search's find, the unit it walks to, and the one it strikes.
    Ref<CombatUnit> tempTarget, moveTarget, attackTarget;
    float remainHealth = 0;
    float attackCooltime = 0;
    std::vector<CombatStatusEffect> efxs;

private:
    float SpellMultiplier(SpellValueType increase, SpellValueType decrease) const;
    float LordMultiplier(PassiveSkillType type) const;

    LordPassiveValues valueDic;
};

}  // namespace hexfief
