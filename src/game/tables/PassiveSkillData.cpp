/*
 * Binds a passive skill document's fields to members, matching "skillName" to SkillName, and looks
 * up single modifiers in the map that the "modifiers" field names.
 */
#include "game/tables/PassiveSkillData.h"

namespace hexfief {

HEXFIEF_DATA(PassiveSkillData);

void PassiveSkillData::Describe(Schema<PassiveSkillData>& schema) {
    schema.Field("skillName", &PassiveSkillData::SkillName);
    schema.Field("skillDescription", &PassiveSkillData::SkillDescription);
    schema.Field("modifiers", &PassiveSkillData::modifiers);
}

float PassiveSkillData::GetModifier(StatModType tag) const {
    const auto found = modifiers.find(tag);
    return found == modifiers.end() ? 0.0f : found->second;
}

}  // namespace hexfief
