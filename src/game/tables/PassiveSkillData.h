#pragma once

#include <map>

#include "engine/core/Enum.h"

namespace hexfief {

HEXFIEF_ENUM(StatModType, None = 0, HealthInc = 1000, HealthMult = 1001, ArmorInc = 1010, ArmorMult = 1011,
             DamageResistInc = 1020, DamageResistMult = 1021, PowerKnockBackForceInc = 2000,
             PowerKnockBackForceMult = 2001, PowerKnockBackChanceInc = 2002, PowerKnockBackChanceMult = 2003,
             LifeStealPercentInc = 2010, LifeStealPercentMult = 2011, HealAfterBattlePercentIc = 3000,
             HealAfterBattlePercentMult = 3001);

/// A skill as a set of stat modifiers. The lord's skills are PassiveSkillDataRow rows instead.
struct PassiveSkillData {
    std::string SkillName;
    std::string SkillDescription;
    std::map<StatModType, float> modifiers;

    /// 0 when the skill has no such modifier.
    float GetModifier(StatModType tag) const {
        const auto found = modifiers.find(tag);
        return found == modifiers.end() ? 0.0f : found->second;
    }
};

}  // namespace hexfief
