/*
 * Computes combat strength, hero stats and upgrade costs from the table rows. Power is a weighted
 * sum of health and damage, with separate config weights for heroes and soldiers, so figures for
 * teams, monsters and spawns can be compared. Functions that take a level use it as passed, while
 * the team functions look up the player's hero levels themselves. Nothing is stored between calls.
 */
#include "game/player/Formulas.h"

#include "game/player/PlayInfo.h"
#include "game/tables/RowOf.h"
#include "game/tables/TD.h"

namespace hexfief {
namespace {

float HeroHpWeight() { return TD::Config_Float(TD::ID_power_hero_hp); }
float HeroAttackWeight() { return TD::Config_Float(TD::ID_power_hero_attack); }
float SoldierHpWeight() { return TD::Config_Float(TD::ID_power_soldier_hp); }
float SoldierAttackWeight() { return TD::Config_Float(TD::ID_power_soldier_attack); }

float SoldiersPower(const std::string& unitId, int count) {
    // Health and damage are per soldier, so both are scaled by the count. With 100 health, 10
    // damage and weights of 0.1 and 1, five soldiers give 50 + 50 = 100.
    const auto& unit = RowOf<UnitDataRow>(unitId);
    return unit.health * SoldierHpWeight() * float(count) + unit.damage * SoldierAttackWeight() * float(count);
}

// Level 1 has gained nothing, so such a hero has just the base values; level 3 adds the growth
// twice.
float LevelsGained(const std::string& heroId) { return float(PlayInfo::Inst()->GetHeroLevel(heroId) - 1); }

// Only the first condition of the kind counts. A missing row and a row without that condition both
// give 0, so callers can't tell them from a free upgrade.
float FirstCost(const BuildingDataRow* data, UpgradeConditionType kind) {
    if (!data) return 0;
    for (const auto& [type, value] : data->Conditions()) {
        if (type == kind) return value;
    }
    return 0;
}

}  // namespace

namespace KQFormula {

Vec3 GetZPosApplied(Vec3 pos, float multiplier, bool isReverse) {
    // Forward and reverse undo each other: with a multiplier of 1.5, z goes from 6 to 9 and back
    // to 6. The multiplier must not be 0 in reverse.
    return {pos.x, pos.y, isReverse ? pos.z / multiplier : pos.z * multiplier};
}

Vec3 GetZPosApplied(Vec3 pos, bool isReverse) {
    return GetZPosApplied(pos, TD::Config_Float(TD::ID_battle_z_multiplier), isReverse);
}

float GetHeroHp_ByLevel(std::string_view id, int level) {
    const auto& hero = RowOf<HeroDataRow>(id);
    // The level is multiplied as passed, without the minus one of `LevelsGained`: 100 health with
    // a growth of 10 gives 100 at level 0 and 120 at level 2.
    return hero.health + hero.healthLevel * float(level);
}

float GetHeroDamage_ByLevel(std::string_view id, int level) {
    const auto& hero = RowOf<HeroDataRow>(id);
    return hero.damage + hero.damageLevel * float(level);
}

float GetHeroLeadership_ByLevel(std::string_view id, int level) {
    const auto& hero = RowOf<HeroDataRow>(id);
    return hero.leadership + hero.leadershipGrowth * float(level);
}

float GetUnitPower(float hp, int liveCount) {
    // `hp` is not multiplied by the count, so it has to be the sum over the living soldiers, not
    // the health of one.
    return SoldierAttackWeight() * float(liveCount) + SoldierHpWeight() * hp;
}

float GetHeroPower(std::string_view id, float curHp, int level) {
    // Current health goes in, so a wounded hero is worth less, while the damage part depends on
    // the level alone.
    return GetHeroDamage_ByLevel(id, level) * HeroAttackWeight() + HeroHpWeight() * curHp;
}

float Get_BaseCombatUnitPower(std::string_view id) {
    const auto& unit = RowOf<CombatUnitDataRow>(id);
    return unit.damage * SoldierAttackWeight() + unit.health * SoldierHpWeight();
}

float GetAffinity(AttackType attack, ArmorType armor) {
    // The row id is the attack type's name in lower case and the armour's enum value is the index,
    // so renaming or reordering either enum must be matched in the table. `at` throws when the row
    // is too short.
    return RowOf<AffinityDataRow>(ToLower(EnumName(attack))).valuePercents.at(size_t(armor));
}

float GetAffinityDiff(AttackType aAttack, ArmorType aArmor, AttackType bAttack, ArmorType bArmor) {
    // Each side's attack is measured against the other's armour. 150 against 100 gives 50 in
    // favour of the first side; swapping the sides flips the sign.
    return GetAffinity(aAttack, bArmor) - GetAffinity(bAttack, aArmor);
}

}  // namespace KQFormula

namespace ORVAExtension {

DomainSkillType ToDomainSkillType(HeroSkillType skillType) {
    const bool gathers = skillType >= HeroSkillType::Farm && skillType <= HeroSkillType::Collect;
    // The cast relies on both enums listing the gathering skills in the same order, with
    // `DomainSkillType` one lower. Any other skill counts as `Construct`.
    return gathers ? DomainSkillType(int(skillType) - 1) : DomainSkillType::Construct;
}

bool CheckHeroHasSkill(const std::string& heroId, DomainSkillType type) {
    const int needed = GetHeroDomainSkillLevel(TD::Hero(heroId), type);
    // A needed level below 1 means no such skill; without that check, a hero missing from
    // `Heroes()` would pass with 0 >= 0.
    return needed >= 1 && ValueOr(PlayInfo::Inst()->Heroes(), heroId) >= needed;
}

int GetLeadCount(const UnitTeam& team) {
    // An empty team would divide by zero below.
    if (team.HeroIds.empty()) return 0;
    float sum = 0;
    for (const std::string& id : team.HeroIds) {
        const auto& hero = RowOf<HeroDataRow>(id);
        sum += hero.leadership + hero.leadershipGrowth * LevelsGained(id);
    }
    // The result is the average, not the sum, rounded down: leaderships of 10 and 15 give 12.
    return FloorToInt(sum / float(team.HeroIds.size()));
}

int GetTeamPower(const UnitTeam& team) {
    float sum = 0;
    for (const std::string& id : team.HeroIds) {
        const auto& hero = RowOf<HeroDataRow>(id);
        sum += (hero.health + hero.healthLevel * LevelsGained(id)) * HeroHpWeight();
        sum += (hero.damage + hero.damageLevel * LevelsGained(id)) * HeroAttackWeight();
    }
    if (!team.UnitId.empty()) sum += SoldiersPower(team.UnitId, team.UnitCount);
    // Rounding happens once, at the end, so fractions add up: 10.6 + 10.6 gives 21, not 20.
    return FloorToInt(sum);
}

int GetEnemyPower(const std::string& arrangedMonsterId, int enemyLevel) {
    // A placed monster takes precedence, and `enemyLevel` is then ignored.
    if (!arrangedMonsterId.empty()) return GetSoldiersPower(GetMonsterSoldiers(arrangedMonsterId));
    if (enemyLevel < 1 || enemyLevel > 3) return 0;
    // A spawn belongs to the level given by the first digit of its five-character id, so level 2
    // takes "20315" but not "2031".
    return GetSoldiersPower(GetSpawnSoldiers(
        [&](const SpawnDataRow& spawn) { return spawn.id.size() == 5 && spawn.id[0] == '0' + enemyLevel; }));
}

IdCounts GetMonsterSoldiers(const std::string& monsterId) {
    const auto& monster = RowOf<MonsterDataRow>(monsterId);
    return {{monster.unitId, monster.unitCount}};
}

IdCounts GetSpawnSoldiers(const std::function<bool(const SpawnDataRow&)>& matches) {
    auto spawns = TD::Spawns();
    // This sorts a local list, smallest groups first; the stable sort keeps table order among
    // equal counts.
    std::ranges::stable_sort(spawns, {}, &SpawnDataRow::unitCount);
    IdCounts soldiers;
    for (const SpawnDataRow* spawn : spawns) {
        // Several spawns of one unit are merged: groups of 5 and 10 become 15.
        if (matches(*spawn)) soldiers[spawn->unitId] += spawn->unitCount;
    }
    return soldiers;
}

int GetSoldiersPower(const IdCounts& soldiers) {
    float sum = 0;
    for (const auto& [unitId, count] : soldiers) sum += SoldiersPower(unitId, count);
    return FloorToInt(sum);
}

float GetUpgradeGoldCost(const BuildingDataRow* data) { return FirstCost(data, UpgradeConditionType::UseGold); }
float GetUpgradeWoodCost(const BuildingDataRow* data) { return FirstCost(data, UpgradeConditionType::UseWood); }
float GetUpgradeIronCost(const BuildingDataRow* data) { return FirstCost(data, UpgradeConditionType::UseIron); }

}  // namespace ORVAExtension
}  // namespace hexfief
