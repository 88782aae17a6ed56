#pragma once

#include "engine/core/Math.h"
#include "game/player/PlayData.h"
#include "game/tables/Rows.h"

namespace hexfief {

/// The numbers of squads and battles. Here a hero has grown once for each level, the first included.
/// An id without a row throws.
namespace KQFormula {

/// Stretches the depth of a side-view position, or undoes that.
Vec3 GetZPosApplied(Vec3 pos, float multiplier, bool isReverse);
Vec3 GetZPosApplied(Vec3 pos, bool isReverse);
/// 25 gives 1.25.
inline float GetIncPct_MultFast(float percentage) { return (percentage + 100) * 0.01f; }

float GetHeroHp_ByLevel(std::string_view id, int level);
float GetHeroDamage_ByLevel(std::string_view id, int level);
float GetHeroLeadership_ByLevel(std::string_view id, int level);

/// `hp` is that of all the soldiers together.
float GetUnitPower(float hp, int liveCount);
float GetHeroPower(std::string_view id, float curHp, int level);
float Get_BaseCombatUnitPower(std::string_view id);

/// The percentage of its damage that the attack deals to the armour.
float GetAffinity(AttackType attack, ArmorType armor);
/// Above 0 when a does better against b than b against a.
float GetAffinityDiff(AttackType aAttack, ArmorType aArmor, AttackType bAttack, ArmorType bArmor);

}  // namespace KQFormula

/// The numbers of the domain and of teams. Here a hero of level 1 has the base values.
namespace ORVAExtension {

inline int GetHeroDomainSkillLevel(const HeroDataRow* data, DomainSkillType type) {
    return data ? data->DomainSkillLevel(type) : 0;
}
inline int GetHeroTalentLevel(const HeroDataRow* data, UnitType type) { return data ? data->TalentLevel(type) : 0; }
/// What is no gathering skill counts as Construct.
DomainSkillType ToDomainSkillType(HeroSkillType skillType);
/// Whether the hero is owned, and has reached the level that brings the skill.
bool CheckHeroHasSkill(const std::string& heroId, DomainSkillType type);

/// How many soldiers the team's heroes can lead.
int GetLeadCount(const UnitTeam& team);
int GetTeamPower(const UnitTeam& team);
/// Of the monster, or else of the garrison of the enemy level.
int GetEnemyPower(const std::string& arrangedMonsterId, int enemyLevel);
IdCounts GetMonsterSoldiers(const std::string& monsterId);
/// The soldiers of the matching Spawn rows by kind, the kind of the smallest squad first.
IdCounts GetSpawnSoldiers(const std::function<bool(const SpawnDataRow&)>& matches);
int GetSoldiersPower(const IdCounts& soldiers);

float GetUpgradeGoldCost(const BuildingDataRow* data);
float GetUpgradeWoodCost(const BuildingDataRow* data);
float GetUpgradeIronCost(const BuildingDataRow* data);

}  // namespace ORVAExtension
}  // namespace hexfief
