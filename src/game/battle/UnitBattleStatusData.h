#pragma once

#include "game/tables/Enums.h"

namespace hexfief {

/// What a unit of the side-view battle fights with. An id without a row leaves it as it was.
struct UnitBattleStatusData {
    /// At the player's level of that hero, or else at the level at which it appears.
    void Set_Hero(const std::string& id);
    void Set_Unit(const std::string& id);

    float health = 0;
    /// Taken off every blow, after the reduction, which is a percentage.
    float armor = 0;
    float damageReduction = 0;
    ArmorType armorType{};
    float damage = 0;
    /// Blows a second.
    float attackRate = 0;
    float attackRange = 0;
    AttackType attackType{};
    float weight = 0;
    float knockBackForce = 0;
    /// In percent.
    float knockBackChance = 0;
    bool useGlobalKnockBackChance = true;
    float moveSpeed = 0;
    float sightRange = 0;
    int passiveSkillID = 0;
    int activeSkillID = 0;
};

}  // namespace hexfief
