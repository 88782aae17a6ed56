#pragma once

#include "game/tables/Enums.h"
#include "game/tables/Row.h"

namespace hexfief {

/// A hero, the player's or (numbered from 1000) the enemy's.
struct HeroDataRow : IRow {
    HEXFIEF_ROW(HeroData);
    HEXFIEF_FIELD(std::string, nameEng);
    HEXFIEF_FIELD(std::string, nameKor);
    HEXFIEF_FIELD(std::string, descEng);
    HEXFIEF_FIELD(std::string, descKor);
    HEXFIEF_FIELD(std::string, addressPrefab);      ///< Name in the battle's registry of hero templates.
    HEXFIEF_FIELD(std::string, nameSkeletionData);  ///< Figure of the squad on the field.
    HEXFIEF_FIELD(std::string, nameMat);
    HEXFIEF_FIELD(float, fieldScale);
    HEXFIEF_FIELD(std::string, nameSkin);
    HEXFIEF_FIELD(std::vector<std::string>, nameAnims);  ///< Idle, run, walk, attack, die. Read through Anim.
    HEXFIEF_FIELD(std::string, addressPortrait);
    HEXFIEF_FIELD(std::string, addressPortraitDot);
    HEXFIEF_FIELD(std::string, addressTypeIcon);
    HEXFIEF_FIELD(std::string, addressPrefabTactician);  ///< Template shown on a building the hero works at.
    HEXFIEF_FIELD(std::string, passiveSkillId);          ///< Shown as it stands.
    HEXFIEF_FIELD(int, passiveSkillLevel);
    HEXFIEF_FIELD(std::string, activeSkillId);  ///< Shown as it stands.
    HEXFIEF_FIELD(std::string, tacticSkillId);
    HEXFIEF_FIELD(std::string, tacticSkillLevel);
    HEXFIEF_FIELD(std::string, job);
    HEXFIEF_FIELD(int, levelAppearance);  ///< The level at which the hero joins.
    HEXFIEF_FIELD(float, leadership);
    HEXFIEF_FIELD(float, leadershipGrowth);
    HEXFIEF_FIELD(int, unitTalentAxe);  ///< The level from which the hero leads the class, 0 for never.
    HEXFIEF_FIELD(int, unitTalentSpear);
    HEXFIEF_FIELD(int, unitTalentSword);
    HEXFIEF_FIELD(int, unitTalentHammer);
    HEXFIEF_FIELD(int, unitTalentCavalry);
    HEXFIEF_FIELD(float, health);
    HEXFIEF_FIELD(float, healthLevel);  ///< Gained per level, like every `...Level` below.
    HEXFIEF_FIELD(float, armor);
    HEXFIEF_FIELD(float, armorLevel);
    HEXFIEF_FIELD(float, damgeReduction);  ///< Percent, taken off before armour.
    HEXFIEF_FIELD(ArmorType, armorType);
    HEXFIEF_FIELD(float, damage);
    HEXFIEF_FIELD(float, damageLevel);
    HEXFIEF_FIELD(float, attackRate);  ///< Attacks per second.
    HEXFIEF_FIELD(float, attackRange);
    HEXFIEF_FIELD(AttackType, attackType);
    HEXFIEF_FIELD(float, weight);
    HEXFIEF_FIELD(float, knockbackChance);
    HEXFIEF_FIELD(float, knockbackForce);
    HEXFIEF_FIELD(float, moveSpeed);
    HEXFIEF_FIELD(float, chargeSpeed);
    HEXFIEF_FIELD(float, sightRange);
    HEXFIEF_FIELD(std::vector<DomainSkillType>, domainSkillTypes);
    HEXFIEF_FIELD(std::vector<float>, domainSkillValues);  ///< Read through DomainSkillLevel.

    /// Entry `index` of `nameAnims`; empty when there is none.
    const std::string& Anim(int index) const;
    /// The hero level from which the hero has the skill; 0 or less for never.
    int DomainSkillLevel(DomainSkillType skill) const;
    /// The hero level from which the hero leads the class; 0 or less for never.
    int TalentLevel(UnitType type) const;
};

/// The price of raising a hero from the level in `id` to the next. The first level without a row is the cap.
struct HeroLevelUpDataRow : IRow {
    HEXFIEF_ROW(HeroLevelUpData);
    HEXFIEF_FIELD(int, levelGold);
    HEXFIEF_FIELD(int, levelWood);
    HEXFIEF_FIELD(int, levelIron);
    HEXFIEF_FIELD(int, levelUp_Cond);  ///< The main castle's least level.
};

/// Row "lv_n": leaving and reaching lord level n. Row "lv_1" also holds the values of a new lord.
struct LordLevelDataRow : IRow {
    HEXFIEF_ROW(LordLevelData);
    HEXFIEF_FIELD(int, reqExp);       ///< Experience from this level to the next.
    HEXFIEF_FIELD(int, lordCommand);  ///< Gained on reaching this level.
    HEXFIEF_FIELD(int, lordAttack);
    HEXFIEF_FIELD(int, lordDefence);
    HEXFIEF_FIELD(int, lordLuck);
};

/// One level of one of the lord's passive skills. Its texts are the Language rows id + "_name" and "_desc".
struct PassiveSkillDataRow : IRow {
    HEXFIEF_ROW(PassiveSkillData);
    HEXFIEF_FIELD(PassiveSkillType, passiveSkillType);
    HEXFIEF_FIELD(int, passiveSkillLevel);
    HEXFIEF_FIELD(float, passiveFigure);              ///< The bonus, and the {0} of the description.
    HEXFIEF_FIELD(std::string, passivePrefab_Big);    ///< Sprite address.
    HEXFIEF_FIELD(std::string, passivePrefab_Small);  ///< Sprite address.
};

/// Loaded with the others; no rule reads it.
struct ActiveSkillDataRow : IRow {
    HEXFIEF_ROW(ActiveSkillData);
    HEXFIEF_FIELD(std::string, name);
    HEXFIEF_FIELD(std::string, desc);
    HEXFIEF_FIELD(std::string, nameSkillIcon);
};

}  // namespace hexfief
