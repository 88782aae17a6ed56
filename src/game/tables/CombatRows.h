#pragma once

#include "game/tables/Enums.h"
#include "game/tables/Row.h"

namespace hexfief {

/// A fighter of the combat scene, of draws and of enemy troops. Its name is the Language row id + "_name".
struct CombatUnitDataRow : IRow {
    HEXFIEF_ROW(CombatUnitData);
    HEXFIEF_FIELD(int, tier);
    HEXFIEF_FIELD(CombatUnitType, combatUnitType);
    HEXFIEF_FIELD(CombatPosType, combatPosType);
    HEXFIEF_FIELD(float, mapScale);
    HEXFIEF_FIELD(float, combatModelScale);
    HEXFIEF_FIELD(std::string, addressPrefab);
    HEXFIEF_FIELD(std::string, addressTypeIcon);
    HEXFIEF_FIELD(std::string, addressPortraitCg);
    HEXFIEF_FIELD(std::string, addressPortraitDot);
    HEXFIEF_FIELD(std::string, addressDot);
    HEXFIEF_FIELD(int, power);    ///< A troop's power divided by this gives its count.
    HEXFIEF_FIELD(int, unitExp);  ///< The lord's experience for one of them.
    HEXFIEF_FIELD(float, health);
    HEXFIEF_FIELD(float, armorFlat);
    HEXFIEF_FIELD(float, armorRatio);  ///< Percent, taken off before the flat armour.
    HEXFIEF_FIELD(float, damage);
    HEXFIEF_FIELD(float, damageRange);
    HEXFIEF_FIELD(float, critChance);
    HEXFIEF_FIELD(float, critMult);  ///< Percent added to a critical blow.
    HEXFIEF_FIELD(CombatAttackType, attackType);
    HEXFIEF_FIELD(float, attackRange);
    HEXFIEF_FIELD(float, attackSpeed);  ///< Attacks per second.
    HEXFIEF_FIELD(float, moveSpeed);
    HEXFIEF_FIELD(float, weight);
    HEXFIEF_FIELD(float, knockbackPower);
    HEXFIEF_FIELD(float, knockbackChance);
    HEXFIEF_FIELD(float, sightRange);
};

/// An army on the map. A member is a CombatUnit id, "none" or "random" (a Monster of the troop's tier).
struct EnemyTroopDataRow : IRow {
    HEXFIEF_ROW(EnemyTroopData);
    HEXFIEF_FIELD(int, tier);
    HEXFIEF_FIELD(int, randomSquad);  ///< 1 if a map object of its tier may draw it.
    HEXFIEF_FIELD(int, power);
    HEXFIEF_FIELD(std::string, unit_1Id);
    HEXFIEF_FIELD(float, unit_1Ratio);  ///< The first member's percentage of the power.
    HEXFIEF_FIELD(std::string, unit_2Id);
    HEXFIEF_FIELD(std::string, unit_3Id);
};

/// A spell card. Its texts are the Language rows id + "_name" and "_desc".
struct SpellcardDataRow : IRow {
    HEXFIEF_ROW(SpellcardData);
    HEXFIEF_FIELD(GradeType, grade);
    HEXFIEF_FIELD(SpellGoalType, goal);
    HEXFIEF_FIELD(SpellTargetType, target);
    HEXFIEF_FIELD(float, effectArea);
    HEXFIEF_FIELD(SpellValueType, valueType_1);
    HEXFIEF_FIELD(float, value_1);    ///< Strength.
    HEXFIEF_FIELD(float, value_1_1);  ///< Seconds.
    HEXFIEF_FIELD(SpellValueType, valueType_2);
    HEXFIEF_FIELD(float, value_2);
    HEXFIEF_FIELD(float, value_2_1);
    HEXFIEF_FIELD(std::string, addressCg);
    HEXFIEF_FIELD(std::string, addressEfx);
    HEXFIEF_FIELD(int, efxLocation);  ///< 1 if the effect follows its target.
};

/// A battlefield; the id ends in "_day" or "_night".
struct CombatMapDataRow : IRow {
    HEXFIEF_ROW(CombatMapData);
    HEXFIEF_FIELD(std::string, address);
};

/// The odds and price of one grade of draw at one lord level.
struct GachaDataRow : IRow {
    HEXFIEF_ROW(GachaData);
    HEXFIEF_FIELD(GachaGrade, gachaGrade);
    HEXFIEF_FIELD(int, userLevel);
    HEXFIEF_FIELD(float, tier1Prob);
    HEXFIEF_FIELD(float, tier2Prob);
    HEXFIEF_FIELD(float, tier3Prob);
    HEXFIEF_FIELD(float, tier4Prob);
    HEXFIEF_FIELD(float, tier5Prob);
    HEXFIEF_FIELD(float, tier6Prob);
    HEXFIEF_FIELD(float, tier7Prob);
    HEXFIEF_FIELD(float, eliteWeight);  ///< Of an elite candidate, a normal one weighing 1.
    HEXFIEF_FIELD(int, gachaEffect);
    HEXFIEF_FIELD(int, goldUse);
    HEXFIEF_FIELD(int, woodUse);
    HEXFIEF_FIELD(int, ironUse);
    HEXFIEF_FIELD(int, gemUse);
};

/// What disbanding one unit yields. The `...Prob` fields are widths of a roll from 1 to 99; jewels take the rest.
struct UnitDestroyGachaDataRow : IRow {
    HEXFIEF_ROW(UnitDestroyGachaData);
    HEXFIEF_FIELD(int, unitTier);
    HEXFIEF_FIELD(int, elite);
    HEXFIEF_FIELD(int, goldProb);
    HEXFIEF_FIELD(int, woodProb);
    HEXFIEF_FIELD(int, ironProb);
    HEXFIEF_FIELD(int, spellProb);
    HEXFIEF_FIELD(int, gemProb);
    HEXFIEF_FIELD(int, goldGet);
    HEXFIEF_FIELD(int, woodGet);
    HEXFIEF_FIELD(int, ironGet);
    HEXFIEF_FIELD(std::string, spellGrade);  ///< A GradeType name.
    HEXFIEF_FIELD(int, gemGet);
};

}  // namespace hexfief
