/*
 * Works out a fighter's current stats from its table row, the spells on it and the lord's passive
 * bonuses. Most stats are computed at each call instead of stored, so an effect counts as soon as
 * it is in efxs and stops once Elapse removes it. Remaining health and the attack cooldown are
 * kept as running values.
 */
#include "game/combat/CombatUnitInfo.h"

#include "engine/core/Random.h"
#include "game/combat/CombatUnit.h"
#include "game/player/Formulas.h"

namespace hexfief {
namespace {

using enum SpellValueType;
using Skill = PassiveSkillType;

/// No debuff takes a stat below this share of itself.
constexpr float kLeastMultiplier = 0.1f;

// Any type other than melee and physical projectile counts as magic.
Skill AttackSkillOf(CombatAttackType type) {
    if (type == CombatAttackType::Melee) return Skill::CloseRangeAttack;
    return type == CombatAttackType::PhysicProjectile ? Skill::LongRangeAttack : Skill::MagicAttack;
}

}  // namespace

CombatUnitInfo::CombatUnitInfo(const CombatUnitDataRow& row, bool isPlayer, const LordPassiveValues& lordPassiveValues)
    : id(row.id),
      base(&row),
      isPlayer(isPlayer),
      behaviourState(BehaviourState::Idle),
      liveState(CombatUnitLiveState::Alive),
      valueDic(lordPassiveValues) {
    // Health reads base, isPlayer and valueDic, so it can only be called once those are set.
    remainHealth = Health();
}

// The strongest and the weakest increase add up, so a lone one counts twice. Of decreases only the strongest counts.
float CombatUnitInfo::SpellMultiplier(SpellValueType increase, SpellValueType decrease) const {
    // Empty until an increase is met, so that the first value sets both ends and zero does not
    // pass for the weakest.
    std::optional<float> most, least;
    float loss = 0;
    for (const auto& [type, value, duration] : efxs) {
        // The absolute value lets a decrease be stored with either sign.
        if (type == decrease) loss = std::max(loss, std::abs(value));
        if (type != increase) continue;
        most = std::max(most.value_or(value), value);
        least = std::min(least.value_or(value), value);
    }
    // Increases of 30, 20 and 10 with decreases of 15 and 5 give 30 + 10 - 15 = 25 per cent; the
    // 20 and the 5 have no effect.
    return std::max(KQFormula::GetIncPct_MultFast(most.value_or(0) + least.value_or(0) - loss), kLeastMultiplier);
}

// Gives 1 for enemies, so a stat can multiply by it without asking for the side.
float CombatUnitInfo::LordMultiplier(PassiveSkillType type) const {
    return isPlayer ? KQFormula::GetIncPct_MultFast(valueDic[type]) : 1;
}

float CombatUnitInfo::MoveSpeed() const {
    return base->moveSpeed * SpellMultiplier(IncPctMoveSpeed, DecPctMoveSpeed) * LordMultiplier(Skill::MoveSpeed);
}

float CombatUnitInfo::AttackSpeed() const {
    return base->attackSpeed * SpellMultiplier(IncPctAttackSpeed, DecPctAttackSpeed);
}

float CombatUnitInfo::AttackRange() const {
    const bool isOurArcher = isPlayer && base->attackType == CombatAttackType::PhysicProjectile;
    return base->attackRange + (isOurArcher ? LordMultiplier(Skill::LongRangeDistance) : 0);
}

float CombatUnitInfo::Damage() const {
    return Random::Range(base->damage - base->attackRange, base->damage + base->attackRange) *
           SpellMultiplier(IncPctDamage, DecPctDamage) * LordMultiplier(Skill::LordAttack) *
           LordMultiplier(AttackSkillOf(base->attackType));
}

float CombatUnitInfo::ArmorFlat() const {
    return base->armorFlat * SpellMultiplier(IncPctArmorFlat, DecPctArmorFlat) * LordMultiplier(Skill::LordDefense);
}

// Magic falls under the long-range defence too, since only melee is singled out.
float CombatUnitInfo::ArmorFlatAgainst(CombatAttackType attack) const {
    return ArmorFlat() *
           LordMultiplier(attack == CombatAttackType::Melee ? Skill::CloseRangeDefense : Skill::LongRangeDefense);
}

float CombatUnitInfo::CritChance() const { return base->critChance + (isPlayer ? valueDic[Skill::LordLuck] : 0); }

float CombatUnitInfo::CritMult() const {
    return base->critMult + (isPlayer ? LordMultiplier(Skill::CritMagnification) : 0);
}

// Spells do not enter here, so the limit for healing stays put while effects come and go.
float CombatUnitInfo::Health() const { return base->health * LordMultiplier(Skill::HP); }

// A fixed chance replaces the base value instead of adding to it. With several, the first in the
// list counts.
float CombatUnitInfo::KnockbackChance() const {
    const auto fixed = std::ranges::find(efxs, FixKnockbackChance, &CombatStatusEffect::valueType);
    return fixed == efxs.end() ? base->knockbackChance : fixed->effectValue;
}

void CombatUnitInfo::Elapse(float seconds) {
    for (CombatStatusEffect& effect : efxs) effect.duration -= seconds;
    // An effect that reaches exactly zero goes in the same call.
    std::erase_if(efxs, [](const CombatStatusEffect& effect) { return effect.duration <= 0; });
    // It may fall below zero while no attack comes; the unit tests for zero or less.
    attackCooltime -= seconds;
}

}  // namespace hexfief
