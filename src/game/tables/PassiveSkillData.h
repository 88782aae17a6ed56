#pragma once

#include "engine/core/Enum.h"
#include "engine/scene/DataAsset.h"

namespace hexfief {

HEXFIEF_ENUM(StatModType, None = 0, HealthInc = 1000, HealthMult = 1001, ArmorInc = 1010, ArmorMult = 1011,
             DamageResistInc = 1020, DamageResistMult = 1021, PowerKnockBackForceInc = 2000,
             PowerKnockBackForceMult = 2001, PowerKnockBackChanceInc = 2002, PowerKnockBackChanceMult = 2003,
             LifeStealPercentInc = 2010, LifeStealPercentMult = 2011, HealAfterBattlePercentIc = 3000,
             HealAfterBattlePercentMult = 3001);

/// A skill as a set of stat modifiers: a document of `type: PassiveSkillData`. The lord's skills are table rows
/// instead.
struct PassiveSkillData : DataAsset<PassiveSkillData> {
    static constexpr std::string_view kKind = "passiveSkill";
    static void Describe(Schema<PassiveSkillData>& schema);

    std::string SkillName;
    std::string SkillDescription;
    OrderedMap<StatModType, float> modifiers;

    /// 0 when the skill has no such modifier.
    float GetModifier(StatModType tag) const;
};

}  // namespace hexfief
