/*
 * Runs a battle from the spawning of both squads to the verdict, and hides the map scene's objects
 * meanwhile. `OnStart` builds the field and the teams from the battle info, and `OnUpdate` counts
 * down the time. Hits go through `FieldUnitDamaged`, which works out the damage and reports a
 * death by signal; `OnUnitDied` answers it, and ends the battle when a whole team is dead. Running
 * out of time emits the same `OnBattleEnd`, so both ways lead to `SetBattleEnd`, which judges once
 * and passes the result on through `OnBattleFinish`.
 */
#include "game/battle/BattleManager.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Light.h"
#include "game/battle/BattleFormation.h"
#include "game/framework/AnalyticsManager.h"
#include "game/framework/NDebug.h"
#include "game/framework/ORVAMathUtil.h"
#include "game/framework/SoundManager.h"
#include "game/map/TileObject.h"
#include "game/player/GamePlayManager.h"
#include "game/tables/TD.h"
#include "game/ui/UIManager.h"

namespace hexfief {
namespace {

/// The rows name their templates within this folder of addresses.
constexpr std::string_view kUnitRegistry = "BattleUnits/";
constexpr float kSpawnSpacing = 3;
constexpr float kRoutDistance = 100;
constexpr float kRoutSeconds = 3;

// What is needed to spawn a unit. `hero` is null for a soldier, and otherwise points into the
// squad that was listed, so it must not outlive that squad.
struct SingleBattleSpawnInfo {
    std::string id;
    float hp = 0;
    std::string prefabName;
    const SquadHeroInfo* hero = nullptr;
};

/// The living, heroes first.
std::vector<SingleBattleSpawnInfo> ListFighters(const SquadInfo& squad) {
    std::vector<SingleBattleSpawnInfo> fighters;
    for (const SquadHeroInfo& hero : squad.heroInfos) {
        if (hero.hp > 0) fighters.push_back({hero.id, hero.hp, TD::Hero(hero.id)->addressPrefab, &hero});
    }
    const UnitDataRow* row = TD::Unit(squad.unitId);
    const bool isPlayer = squad.factionType == FactionType::Player;
    for (const float hp : squad.unitHps) {
        // The row is read only for a living soldier, so a squad with none left does not depend on
        // it.
        if (hp > 0) fighters.push_back({row->id, hp, isPlayer ? row->addressPrefabPlayer : row->addressPrefabEnemy});
    }
    return fighters;
}

/// Towards its own end of the field.
void Flee(FieldUnit& unit) {
    unit.PlayDirector("Run");
    unit.Face(!unit.IsPlayer());
    const Vec3 away = -kRight * float(unit.TeamNumber) * kRoutDistance;
    TweenMove(unit.Object(), unit.Position() + away, kRoutSeconds).SetEase(Ease::OutSine);
}

}  // namespace

HEXFIEF_COMPONENT(BattleManager);

void BattleManager::Describe(Schema<BattleManager>& schema) {
    schema.Field("trMapParent", &BattleManager::trMapParent).Required();
    schema.Field("trPlayerParent", &BattleManager::trPlayerParent).Required();
    schema.Field("trEnemyParent", &BattleManager::trEnemyParent).Required();
    schema.Field("vCam", &BattleManager::vCam).Required();
    schema.Field("ground", &BattleManager::ground).Required();
    schema.Field("playerTacticId", &BattleManager::playerTacticId).Names("Tactic row");
    schema.Field("enemyTacticId", &BattleManager::enemyTacticId).Names("Tactic row");
    schema.Field("activeBTCycle", &BattleManager::activeBTCycle);
}

void BattleManager::OnCreate() {
    MonoSingleton::OnCreate();
    for (const auto& root : Scenes::Roots("Map")) {
        // Roots that were already off are not recorded, or `ShowMap` would switch them on.
        if (root->ActiveSelf()) mapSceneGameObjects.push_back(root);
    }
    for (const auto& root : mapSceneGameObjects) root->SetActive(false);
    mapHadFog = std::exchange(Global<RenderSettings>().fog, false);
}

void BattleManager::ShowMap() {
    for (const auto& root : mapSceneGameObjects) {
        if (root) root->SetActive(true);
    }
    Global<RenderSettings>().fog = mapHadFog;
}

void BattleManager::OnEnable() { EventManager::AddEventListener(this, &BattleManager::OnGameEvent); }

void BattleManager::OnDisable() { EventManager::RemoveEventListener(this, &BattleManager::OnGameEvent); }

void BattleManager::OnGameEvent(GameEvent gameEvent, const Values& values) {
    switch (gameEvent) {
        case GameEvent::BATTLE_ExitToField: return Exit();
        case GameEvent::BATTLE_OnClick_HeroSlot: return SetCamToHero(values[1].As<int>(), values[0].As<bool>());
        case GameEvent::BATTLE_OnClick_Camera_Follow_RandomUnit: return SetCamRandomUnit();
        default: return;
    }
}

void BattleManager::OnStart() {
    battleInfo = GamePlayManager::Inst()->battleInfo;
    SetMap(*battleInfo->tile);
    SpawnTeam(*battleInfo->playerSquadInfo, FieldUnit::kPlayerTeam);
    SpawnTeam(*battleInfo->enemySquadInfo, FieldUnit::kEnemyTeam);
    maxGameTime = TD::Config_Float(TD::ID_battle_time);
    // Needs the units in place, and falls back to a random one if the player has no hero 0.
    SetCamToHero(0, true);
    // Sent once both teams stand, so listeners can find the units.
    EventManager::RequestEvent(GameEvent::BATTLE_SETUP);
    OnDeadUnit.Connect(this, &BattleManager::OnUnitDied);
    OnBattleEnd.Connect(this, &BattleManager::SetBattleEnd);
    UIManager::Open("PanelBattle");
    IsGamePause = false;
    SoundManager::Inst()->StartPlaylist("Battle", 1);
    AnalyticsManager::LogTutorialStart(Inflow::BattleBattle);
}

void BattleManager::SetMap(const TileObject& tile) {
    const bool isNight = GamePlayManager::Inst()->dayTime == DayTimeType::Night;
    // Stays for a tile that is neither terrain nor a building, by night as well.
    std::string address = "ruin_day";
    if (tile.objectType == TileObjectType::Terrain) {
        const TerrainTileDataRow* row = TD::TerrainTile(tile.id);
        // Leaves the field without a backdrop; `OnStart` carries on and spawns the teams all the
        // same.
        if (!row) return NDebug::LogError("tileData is null : " + tile.id);
        address = isNight ? row->combatMapAddressNight : row->combatMapAddressDay;
    } else if (tile.objectType == TileObjectType::Building) {
        address = isNight ? "town_night" : "town_day";
    }
    const Ref<GameObject> backdrop = LoadTemplate(address);
    if (!backdrop) return NDebug::LogError("map is null : " + address);
    InstantiateAt(backdrop, Vec3(0), trMapParent);
}

void BattleManager::SpawnTeam(const SquadInfo& squad, int teamNumber) {
    const bool isPlayer = teamNumber == FieldUnit::kPlayerTeam;
    const auto fighters = ListFighters(squad);
    // Team numbers are opposite in sign, so the two centres mirror each other about the origin.
    const Vec3 center = -kRight * float(teamNumber) * TD::Config_Float(TD::ID_battle_spawn_pos);
    const Vec2 size{TD::Config_Float(TD::ID_battle_spawn_width), TD::Config_Float(TD::ID_battle_spawn_height)};
    const auto places = BattleFormation::RandomRectangle(int(fighters.size()), center, size, kSpawnSpacing);
    for (size_t i = 0; i < fighters.size(); ++i) {
        const SingleBattleSpawnInfo& fighter = fighters[i];
        const Prefab prefab(std::string(kUnitRegistry) + fighter.prefabName);
        const auto unit = InstantiateAt(prefab, places[i], isPlayer ? trPlayerParent : trEnemyParent)->Get<FieldUnit>();
        unit->id = fighter.id;
        unit->TeamNumber = teamNumber;
        if (fighter.hero) {
            unit.Cast<HeroUnit>()->idx = fighter.hero->idx;
            unit.Cast<HeroUnit>()->level = fighter.hero->level;
        }
        unit->Initialize(fighter.hp);
        unit->Face(isPlayer);
        (isPlayer ? PlayerUnits : EnemyUnits).push_back(unit);
        Units.push_back(unit);
    }
}

void BattleManager::OnUpdate() {
    if (IsGamePause || IsGameOver()) return;
    gameTime += Time::Delta();
    const float secondsLeft = maxGameTime - gameTime;
    // The last update can be a little below zero: 0.01 seconds left and a frame of 0.02 send
    // -0.01.
    EventManager::RequestEvent(GameEvent::BATTLE_UPDATE_TIME, {secondsLeft});
    if (secondsLeft <= 0) OnBattleEnd.Emit();
    // Once the sides have met this is not asked again, so drifting apart does not undo it.
    if (!isBattleEngage) CheckEngagement();
}

void BattleManager::CheckEngagement() {
    if (PlayerUnits.empty() || EnemyUnits.empty()) return;
    const auto x = [](const Ref<FieldUnit>& unit) { return unit->Position().x; };
    // From the foremost player unit to the foremost enemy, with the player's side on the left.
    // Where they have passed each other the gap is negative, hence the `abs` below.
    const float gap = x(std::ranges::min(EnemyUnits, {}, x)) - x(std::ranges::max(PlayerUnits, {}, x));
    isBattleEngage = std::abs(gap) < TD::Config_Float(TD::ID_battle_engage_start_distance);
}

Ref<FieldUnit> BattleManager::FindClosestOpponentInRange(const FieldUnit& owner, float range) const {
    const Vec3 from = owner.Position();
    Ref<FieldUnit> nearest;
    float best = std::numeric_limits<float>::max();
    for (const auto& unit : Team(-owner.TeamNumber)) {
        if (!unit->IsAlive()) continue;
        const float sqrDistance = ORVAMathUtil::SqrDistanceXZ(from, unit->Position());
        // Squares are compared to spare a root. A unit exactly at `range` counts, and of two
        // equally near the earlier in the list wins.
        if (sqrDistance >= best || sqrDistance > range * range) continue;
        best = sqrDistance;
        nearest = unit;
    }
    return nearest;
}

Vec3 BattleManager::KeepOnGround(Vec3 point) const {
    // The ground's `size.y` is its depth along z: a depth of 40 holds z between -20 and 20. x is
    // left free.
    return {point.x, point.y, Clamp(point.z, -ground->size.y / 2, ground->size.y / 2)};
}

bool BattleManager::TryChangeTacticId(bool, const std::string& id) const { return TD::Tactic(id) != nullptr; }

float BattleManager::GetFieldEffect(bool isPlayer, FieldEffectType type) const {
    return ValueOr(isPlayer ? playerFieldEffects : enemyFieldEffects, type);
}

void BattleManager::FieldUnitDamaged(const FieldUnit& attacker, FieldUnit& victim, DamageInfo damageInfo) {
    // A hit from an attacker that has died in the meantime does nothing.
    if (attacker.IsDead() || victim.IsDead() || victim.IsInvincible) return;
    const float spread = Random::Range(TD::Config_Float(TD::ID_battle_random_damage_min_range),
                                       TD::Config_Float(TD::ID_battle_random_damage_max_range));
    // Stays 1, for full damage, where the table has no row for the attack type.
    float affinity = 1;
    if (const AffinityDataRow* row = TD::Affinity(ToLower(EnumName(attacker.statusData.attackType)))) {
        damageInfo.affirnityPercent = row->valuePercents.at(size_t(victim.statusData.armorType));
        affinity = damageInfo.affirnityPercent / 100;
    }
    // With a spread of 1, damage of 50 and an affinity of 150 percent this is 75; a reduction of
    // 20 percent leaves 60, and armour of 10 then takes off a flat 10, for 50.
    float damage = spread * damageInfo.damage * std::max(affinity, 0.0f);
    if (const float kept = (100 - victim.DamageReduction()) / 100; kept >= 0) damage *= kept;
    damageInfo.damage = damage - victim.Armor();
    // Armour that swallows the hit ends it here, with no knock back and no signal.
    if (damageInfo.damage <= 0) return;

    // A hit of 50 on a unit with 30 left counts as 30 received, so health ends at 0 and not below.
    damageInfo.receivedDamage = std::min(damageInfo.damage, victim.CurHealth);
    victim.SetHealth(victim.CurHealth - damageInfo.receivedDamage);
    victim.ApplyKnockBack(attacker);
    victim.OnEventDamaged(damageInfo);
    if (victim.CurHealth <= 0) {
        // The victim must count as dead before the signal, because `OnUnitDied` looks at the whole
        // team to see whether anyone is left.
        victim.OnEventDead();
        OnDeadUnit.Emit(&victim);
    }
    OnMakeDamage.Emit(&victim, damageInfo, attacker.Position(), victim.Position());
    OnTeamHpChanged.Emit();
}

void BattleManager::FieldUnitHeal(FieldUnit& target, int healValue) {
    target.SetHealth(target.CurHealth + float(healValue));
    OnMakeHeal.Emit(&target, float(healValue));
}

void BattleManager::SetCamToHero(int idx, bool isPlayer) {
    for (const auto& unit : isPlayer ? PlayerUnits : EnemyUnits) {
        if (const auto hero = unit.Cast<HeroUnit>(); hero && hero->idx == idx) {
            vCam->follow = hero->trVCamOffset;
            return;
        }
    }
    SetCamRandomUnit();
}

void BattleManager::SetCamRandomUnit() {
    UnitList living;
    std::ranges::copy_if(Units, std::back_inserter(living), [](const auto& unit) { return unit->IsAlive(); });
    // With nobody alive the camera keeps its last target.
    if (!living.empty()) vCam->follow = Random::Pick(living)->trVCamOffset;
}

void BattleManager::OnUnitDied(Ref<FieldUnit> unit) {
    if (vCam->follow == unit->trVCamOffset) SetCamRandomUnit();
    if (std::ranges::all_of(Team(unit->TeamNumber), [](const auto& ally) { return ally->IsDead(); }))
        OnBattleEnd.Emit();
}

float BattleManager::TotalHealth(const UnitList& units) {
    float sum = 0;
    for (const auto& unit : units) sum += unit->CurHealth;
    return sum;
}

int BattleManager::LivingSoldiers(const UnitList& units) {
    return int(std::ranges::count_if(units, [](const auto& unit) { return !unit->IsHero() && unit->CurHealth > 0; }));
}

float BattleManager::Advantage() const {
    // Each side's losses count against it: enemies down from 1000 to 400 lost 600, players down
    // from 800 to 500 lost 300, and the lead is 300.
    return (battleInfo->enemyUnitHp - TotalHealth(EnemyUnits)) - (battleInfo->playerUnitHp - TotalHealth(PlayerUnits));
}

BattleWin BattleManager::Judge() const {
    // Heroes alone hold no ground.
    const bool playerStands = LivingSoldiers(PlayerUnits) > 0, enemyStands = LivingSoldiers(EnemyUnits) > 0;
    // Health lost matters only when both sides have soldiers left. Otherwise the difference is 1,
    // -1 or, with neither standing, 0 for a draw.
    const float lead = playerStands && enemyStands ? Advantage() : float(playerStands) - float(enemyStands);
    return lead > 0 ? BattleWin::Win : lead < 0 ? BattleWin::Lose : BattleWin::Draw;
}

void BattleManager::SetBattleEnd() {
    // A shot still in the air may wipe out a side after the verdict.
    if (result) return;
    // Stored first, so that a second `OnBattleEnd`, set off by the clock or a late death, returns
    // above.
    result = Judge();
    for (const auto& unit : Units) {
        // The losers run and the winners rest; after a draw nobody is a loser, so the living on
        // both sides go idle.
        if (unit->IsAlive() && result == (unit->IsPlayer() ? BattleWin::Lose : BattleWin::Win)) {
            Flee(*unit);
        } else if (unit->IsAlive()) {
            unit->PlayDirector("Idle");
        }
        unit->StandDown();
    }
    OnBattleFinish.Emit(*result);
}

}  // namespace hexfief
