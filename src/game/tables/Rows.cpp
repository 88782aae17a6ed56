/*
 * Lets callers reach numbered or per-type columns of hero, building and quest rows by an index or
 * enumerator instead of naming each column. The hero and quest accessors answer input outside
 * their range with an empty or zero value rather than an error.
 */
#include "game/tables/Rows.h"

#include "engine/core/Math.h"

namespace hexfief {

// Returns a reference, either into the row or to the shared kNoText, so nothing is copied.
const std::string& HeroDataRow::Anim(int index) const {
    return index >= 0 && index < std::ssize(nameAnims) ? nameAnims[index] : kNoText;
}

int HeroDataRow::DomainSkillLevel(DomainSkillType skill) const {
    // The enumerator's number is the position in the list. A negative one would become a huge
    // size_t, so the single comparison below covers both ends.
    const auto index = static_cast<size_t>(skill);
    return index < domainSkillValues.size() ? ToInt(domainSkillValues[index]) : 0;
}

int HeroDataRow::TalentLevel(UnitType type) const {
    switch (type) {
        case UnitType::Axe: return unitTalentAxe;
        case UnitType::Spear: return unitTalentSpear;
        case UnitType::Sword: return unitTalentSword;
        case UnitType::Hammer: return unitTalentHammer;
        case UnitType::Cavalry: return unitTalentCavalry;
        default: return 0;
    }
}

std::array<BuildingDataRow::Condition, 4> BuildingDataRow::Conditions() const {
    return {{{upgradeCond1, upgradeCond1Value},
             {upgradeCond2, upgradeCond2Value},
             {upgradeCond3, upgradeCond3Value},
             {upgradeCond4, upgradeCond4Value}}};
}

QuestCondition QuestDataRow::Condition(int index) const {
    switch (index) {
        case 0: return {completionConditionType, completionConditionFigure};
        case 1: return {questStartCondition_1Type, questStartCondition_1Figure};
        case 2: return {questStartCondition_2Type, questStartCondition_2Figure};
        default: return {};
    }
}

QuestResult QuestDataRow::Result(int answer, int result) const {
    // Must come before the switch: answer 1 with result 11 would also add up to 21 and pass for
    // answer 2, result 1.
    if (answer < 1 || answer > 3 || result < 1 || result > 3) return {};
    // The tens digit is the answer and the units digit the result, so answer 2, result 3 is case
    // 23. After the check above, only 33 is left for the default.
    switch (answer * 10 + result) {
        case 11: return {questAnswer_1Result_1Type, questAnswer_1Result_1Figure, questAnswer_1Result_1Figure_1};
        case 12: return {questAnswer_1Result_2Type, questAnswer_1Result_2Figure, {}};
        case 13: return {questAnswer_1Result_3Type, questAnswer_1Result_3Figure, {}};
        case 21: return {questAnswer_2Result_1Type, questAnswer_2Result_1Figure, questAnswer_2Result_1Figure_1};
        case 22: return {questAnswer_2Result_2Type, questAnswer_2Result_2Figure, {}};
        case 23: return {questAnswer_2Result_3Type, questAnswer_2Result_3Figure, {}};
        case 31: return {questAnswer_3Result_1Type, questAnswer_3Result_1Figure, questAnswer_3Result_1Figure_1};
        case 32: return {questAnswer_3Result_2Type, questAnswer_3Result_2Figure, {}};
        default: return {questAnswer_3Result_3Type, questAnswer_3Result_3Figure, {}};
    }
}

}  // namespace hexfief
