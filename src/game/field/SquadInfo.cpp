/*
 * Builds squads from a player's team, a monster row or a spawn row, and works out their health,
 * leadership and power. The builders share `AddHero` and `SetSoldiers`, which start everyone at
 * full health. The sums afterwards read the current `hp` values, so they follow the losses of a
 * battle without any stored total.
 */
#include "game/field/SquadInfo.h"

#include "game/framework/NDebug.h"
#include "game/player/Formulas.h"
#include "game/player/PlayInfo.h"
#include "game/tables/RowOf.h"
#include "game/tables/TD.h"

namespace hexfief {

// Only the lower end is held: -20 of 400 gives 0, not -0.05.
float SquadHeroInfo::HpRatio() const { return std::max(0.0f, hp / KQFormula::GetHeroHp_ByLevel(id, level)); }

// The first hero added becomes the leader, so the order of the ids matters. Heroes are appended,
// so a builder needs an info that has none yet; otherwise its first hero would not lead.
void SquadInfo::AddHero(const std::string& id, int level) {
    const int slot = int(heroInfos.size());
    heroInfos.push_back({id, level, KQFormula::GetHeroHp_ByLevel(id, level), slot == 0, slot});
}

void SquadInfo::SetSoldiers(const std::string& id, int count) {
    unitId = id;
    // A team without soldiers names no row.
    if (count > 0) unitHps.assign(count, RowOf<UnitDataRow>(id).health);
}

// Hero levels come from `PlayInfo`, while the soldiers' kind and number come from the team itself.
void SquadInfo::InitFromUnitTeam(const UnitTeam& team) {
    factionType = FactionType::Player;
    stamina = TD::Config_Int(TD::ID_field_stamina_max);
    for (const std::string& id : team.HeroIds) AddHero(id, PlayInfo::Inst()->GetHeroLevel(id));
    SetSoldiers(team.UnitId, team.UnitCount);
    selectedIdx = team.TeamIndex;
}

void SquadInfo::InitFromMonsterId(const std::string& monsterId) {
    const auto& monster = RowOf<MonsterDataRow>(monsterId);
    factionType = FactionType::Enemy;
    AddHero(monster.heroId, monster.heroLevel);
    SetSoldiers(monster.unitId, monster.unitCount);
    selectedIdx = -1;
}

std::shared_ptr<SquadInfo> SquadInfo::FromSpawnId(const std::string& spawnDataId) {
    const auto* spawn = TD::Spawn(spawnDataId);
    if (!spawn) {
        NDebug::LogError("SpawnData is null. id: " + spawnDataId);
        return nullptr;
    }
    const auto info = std::make_shared<SquadInfo>();
    info->factionType = FactionType::Enemy;
    info->stamina = TD::Config_Int(TD::ID_field_stamina_max);
    // The level of a spawned hero comes from his own row, not from the spawn.
    for (const std::string& id : spawn->heroIds) info->AddHero(id, RowOf<HeroDataRow>(id).levelAppearance);
    info->SetSoldiers(spawn->unitId, spawn->unitCount);
    // This lookup is made whatever the count, so a spawn row must name a kind of soldier even with
    // a `unitCount` of 0.
    info->unitType = RowOf<UnitDataRow>(spawn->unitId).unitType;
    info->selectedIdx = -1;
    return info;
}

float SquadInfo::GetTotalHp() const {
    float total = 0;
    // Health below 0 counts as 0, so that overkill on one soldier does not lower the total of the
    // others. With 50, -10 and 30 this adds 80, where `GetCurrentUnitHp` gives 70.
    for (const float hp : unitHps) total += std::max(hp, 0.0f);
    for (const SquadHeroInfo& hero : heroInfos) total += std::max(hero.hp, 0.0f);
    return total;
}

int SquadInfo::GetLiveUnitCount() const {
    return int(std::ranges::count_if(unitHps, [](float hp) { return hp > 0; }));
}

std::string SquadInfo::GetUnitConditionString() const {
    return Format("{0}/{1}", GetLiveUnitCount(), GetTotalUnitCount());
}

float SquadInfo::GetCurrentUnitHp() const {
    float total = 0;
    for (const float hp : unitHps) {
        if (hp < 0) NDebug::LogWarningFormat("unit hp is less than 0. hp : {0}", hp);
        total += hp;
    }
    return total;
}

float SquadInfo::GetCurrentHeroHp() const {
    float total = 0;
    for (const SquadHeroInfo& hero : heroInfos) total += hero.hp;
    return total;
}

float SquadInfo::GetSquadLeadership() const {
    // Without this check the mean would divide by zero. Two heroes with 80 and 40 give 60.
    if (heroInfos.empty()) {
        NDebug::LogWarning("this squad has no hero.");
        return 0;
    }
    float total = 0;
    for (const SquadHeroInfo& hero : heroInfos) total += KQFormula::GetHeroLeadership_ByLevel(hero.id, hero.level);
    return total / float(heroInfos.size());
}

std::string SquadInfo::GetLeaderIdOrFirst() const {
    // Takes the first hero marked as leader. The fallback to the first hero matters only for a
    // squad in which none is marked.
    const auto leader = std::ranges::find(heroInfos, true, &SquadHeroInfo::isLeader);
    if (leader != heroInfos.end()) return leader->id;
    return heroInfos.empty() ? "" : heroInfos.front().id;
}

namespace KQFormula {

float GetSquadPower(const SquadInfo& info) {
    // The soldiers count as a group, by their summed health and the number alive, and each hero's
    // power is added on top. A fallen hero is still passed on, with the `hp` he has.
    float power = GetUnitPower(info.GetCurrentUnitHp(), info.GetLiveUnitCount());
    for (const SquadHeroInfo& hero : info.heroInfos) power += GetHeroPower(hero.id, hero.hp, hero.level);
    return power;
}

// Both squads must have a `unitId` with a row, since attack and armour types are read from each.
// Swapping the arguments asks the question from the other side.
float GetAffinityDiff_Squad(const SquadInfo& a, const SquadInfo& b) {
    const auto &ours = RowOf<UnitDataRow>(a.unitId), &theirs = RowOf<UnitDataRow>(b.unitId);
    return GetAffinityDiff(ours.attackType, ours.armorType, theirs.attackType, theirs.armorType);
}

}  // namespace KQFormula

}  // namespace hexfief
