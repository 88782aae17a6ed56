/*
 * Fills a unit's battle numbers from its table row; a hero's health, armor and damage then grow
 * with its level.
 */
#include "game/battle/UnitBattleStatusData.h"

#include "game/player/PlayInfo.h"
#include "game/tables/TD.h"

namespace hexfief {
namespace {

/// Hero and Unit rows name these alike.
void CopyStats(const auto& row, UnitBattleStatusData& data) {
    // The skill ids and useGlobalKnockBackChance are not copied and keep their former values.
    data.health = row.health;
    data.armor = row.armor;
    data.damageReduction = row.damgeReduction;
    data.armorType = row.armorType;
    data.damage = row.damage;
    data.attackRate = row.attackRate;
    data.attackRange = row.attackRange;
    data.attackType = row.attackType;
    data.weight = row.weight;
    data.knockBackForce = row.knockbackForce;
    data.knockBackChance = row.knockbackChance;
    data.moveSpeed = row.moveSpeed;
    data.sightRange = row.sightRange;
}

}  // namespace

void UnitBattleStatusData::Set_Hero(const std::string& id) {
    const HeroDataRow* row = TD::Hero(id);
    if (!row) return;
    CopyStats(*row, *this);
    const auto level = float(ValueOr(PlayInfo::Inst()->Heroes(), id, row->levelAppearance));
    // The row holds the values of level 0: health 100 with healthLevel 10 gives 130 at level 3.
    // CopyStats has just reset the base, so calling again does not add the growth twice.
    health += row->healthLevel * level;
    armor += row->armorLevel * level;
    damage += row->damageLevel * level;
}

void UnitBattleStatusData::Set_Unit(const std::string& id) {
    if (const UnitDataRow* row = TD::Unit(id)) CopyStats(*row, *this);
}

}  // namespace hexfief
