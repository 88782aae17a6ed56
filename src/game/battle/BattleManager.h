#pragma once

#include <map>

#include "engine/render/VirtualCamera.h"
#include "game/battle/FieldUnit.h"
#include "game/field/BattleInfo.h"
#include "game/framework/Singleton.h"
#include "game/tables/GameEvent.h"

namespace hexfief {

HEXFIEF_ENUM(BattleWin, Win, Lose, Draw);
HEXFIEF_ENUM(FieldEffectType, None, SwordDmgInc, AxeDmgInc, SpearDmgInc, HeroDmgInc, RangeDmgInc, MoveSpeedInc,
             AffinityReverse);

/// Runs one side-view battle, between the squads of the game's `battleInfo`, while the map is hidden. It goes with its
/// scene when the player leaves the result.
class BattleManager final : public MonoSingleton<BattleManager> {
public:
    /// In spawn order: heroes, then soldiers. The dead stay in it.
    using UnitList = std::vector<Ref<FieldUnit>>;

    static void Describe(Schema<BattleManager>& schema);
    /// Heroes included.
    static float TotalHealth(const UnitList& units);
    static int LivingSoldiers(const UnitList& units);

    const BattleInfo& Info() const { return *battleInfo; }
    const UnitList& Team(int teamNumber) const {
        return teamNumber == FieldUnit::kPlayerTeam ? PlayerUnits : EnemyUnits;
    }
    /// The nearest point within the depth of the ground: beyond it a unit could neither move nor be reached.
    Vec3 KeepOnGround(Vec3 point) const;
    /// How much more health the enemy has lost than the player.
    float Advantage() const;
    float GameTime() const { return gameTime; }
    bool IsGameOver() const { return result.has_value(); }
    bool IsAttackable(const FieldUnit&) const { return !IsGamePause; }
    /// The earlier of two that are equally near.
    Ref<FieldUnit> FindClosestOpponentInRange(const FieldUnit& owner, float range) const;

    const std::string& GetTacticId(int teamNumber) const {
        return teamNumber == FieldUnit::kPlayerTeam ? playerTacticId : enemyTacticId;
    }
    /// Only says whether there is such a tactic: the sides keep those that the scene gives them.
    bool TryChangeTacticId(bool isPlayer, const std::string& id) const;
    float GetFieldEffect(bool isPlayer, FieldEffectType type) const;

    /// Resolves one blow: spread, affinity, reduction and armour, in that order.
    void FieldUnitDamaged(const FieldUnit& attacker, FieldUnit& victim, DamageInfo damageInfo);
    void FieldUnitHeal(FieldUnit& target, int healValue);

    /// Follows the hero of that slot, or a random unit when it has none in the battle.
    void SetCamToHero(int idx, bool isPlayer);
    void SetCamRandomUnit();

    /// Brings the map back and writes the result into the field or the player. Acts once, and only after the end.
    void Exit();

    UnitList PlayerUnits, EnemyUnits, Units;
    std::string playerTacticId, enemyTacticId;
    std::optional<BattleWin> result;
    bool IsGamePause = true;
    /// From when the front lines first come near; until then the units march.
    bool isBattleEngage = false;
    /// A unit seeks its way once in so many ticks; the count of units staggers them.
    int activeBTCycle = 0;
    int unitCount = 0;

    /// The victim, the blow, and where the attacker and the victim stand.
    Signal<Ref<FieldUnit>, DamageInfo, Vec3, Vec3> OnMakeDamage;
    Signal<Ref<FieldUnit>, float> OnMakeHeal;
    Signal<> OnTeamHpChanged;
    Signal<Ref<FieldUnit>> OnDeadUnit;
    /// The time is up, or a whole side is dead.
    Signal<> OnBattleEnd;
    Signal<BattleWin> OnBattleFinish;
    /// These two are for widgets to hear; no rule of the battle raises them.
    Signal<Ref<HeroUnit>> OnFocusHeroChange;
    Signal<bool, const std::string&> OnChangeTacticId;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnGameEvent(GameEvent gameEvent, const Values& values);

    void SetMap(const TileObject& tile);
    void SpawnTeam(const SquadInfo& squad, int teamNumber);
    void CheckEngagement();
    void OnUnitDied(Ref<FieldUnit> unit);
    void SetBattleEnd();
    BattleWin Judge() const;

    void ShowMap();
    void ExitToField();
    void ExitToMap();

    Ref<GameObject> trMapParent, trPlayerParent, trEnemyParent;
    Ref<VirtualCamera> vCam;
    Ref<NavMesh> ground;
    std::shared_ptr<BattleInfo> battleInfo;
    /// Those top objects of the map that were shown.
    std::vector<Ref<GameObject>> mapSceneGameObjects;
    bool mapHadFog = false;
    std::map<FieldEffectType, float> playerFieldEffects, enemyFieldEffects;
    float gameTime = 0;
    float maxGameTime = 0;
    bool hasExited = false;
};

}  // namespace hexfief
