#pragma once

#include "game/battle/FieldUnit.h"
#include "game/legacy/units/BuffDebuffInfo.h"
#include "game/legacy/units/IAttacker.h"
#include "game/legacy/units/NUnit.h"

namespace hexfief {

HEXFIEF_ENUM(FUnitState, Neutral, Awake, Respawn, Alive, Dying, Dead);

/// Each name is also that of the unit's timeline for the event.
HEXFIEF_ENUM(BattleUnitFxEvent, NONE, Attack1, Attack2, Attack3, Death, TeleportIn, Levelup, TeleportOut, Damaged,
             Skill1 = 100, Skill2, TreeFelling = 200);

/// What a unit shows at an event: any of a timeline, an object and a flash of colour.
struct BattleUnitFxData {
    static void Describe(Schema<BattleUnitFxData>& schema);

    BattleUnitFxEvent evt = BattleUnitFxEvent::NONE;
    Ref<Director> fxDirector;
    /// When there is none, it is cloned from `fxRefer`.
    Ref<GameObject> fxObject;
    Prefab fxRefer;
    float fxStartDelay = 0;
    /// The object shows for twice as long: once while the effect plays, and once more to let it die away.
    float fxDuration = 0;
    /// Each play has its own object, which is destroyed afterwards. Otherwise a play cuts the last one short.
    bool useAsync = false;
    bool useColorCurve = false;
    std::string colorShaderKeyward;
    /// The flash's alpha, over times from 0 to 1.
    Curve colorCurve;
    Color colorTarget;
};

/// A unit with timelines, effects and debuffs. How it fights is left to a subclass: the answers here are fixed.
class BattleUnit : public NUnit, public MarkerReceiver, public IAttacker, public IVictim {
public:
    /// Told whether it was `StopDirector` that ended the timeline.
    using Completion = std::function<void(bool)>;
    /// Objects for a timeline's tracks to drive, by the names that it gives them.
    using Bindings = std::map<std::string, Ref<GameObject>>;

    static void Describe(Schema<BattleUnit>& schema);

    virtual int Damage() const { return 1; }
    float AttackRange() const override { return 1; }
    float SightRange() const override { return 1; }
    bool CanAttack() const override { return IsAlive() && !IsDead(); }
    float AngularSpeed() const override { return 360; }
    virtual float AttackRate() const { return 1; }
    float MoveSpeed() const override { return 1; }
    float ChaseTime() const override { return 1; }
    bool IsAlive() const override { return unitState == FUnitState::Alive; }
    bool IsDead() const override { return unitState > FUnitState::Alive; }
    bool IsDied() const { return unitState == FUnitState::Dead; }
    virtual bool IsActing() const { return false; }
    bool IsInvincible() const { return isInvincible; }
    Vec3 Position() const final { return Object().Position(); }
    Vec3 ProjectileInitPos() const { return projectileInitPos->Position(); }
    Quat ProjectileInitRot() const { return projectileInitPos->Rotation(); }
    /// The renderers whose materials a flash colours.
    virtual const std::vector<Ref<Renderer>>& Materials() = 0;

    virtual DamageInfo MakeDamage(Ref<BattleUnit> /*attacker*/) { return {}; }
    virtual void OnEventDamaged(const DamageInfo& dmg) = 0;
    virtual void OnEventDead() = 0;
    virtual void OnAttackNotify(bool /*isProjectile*/) {}
    virtual std::vector<Vec3> GetPatrolWaypointsAction() const { return {}; }
    Vec3 ReturnPosition() const override { return Vec3(0); }
    float AttackAction(Ref<NUnit> /*victim*/, Completion /*onComplete*/) override { return 1; }
    void OnNotify(const Marker&) final {}

    /// Plays that timeline in place of the one playing. False, with nothing changed, when the unit has none so named.
    bool PlayDirectorCB(std::string_view evtName, Completion callback = {}, const Bindings& binding = {});
    /// The effects play whether or not the event has a timeline.
    void PlayDirectorWithFx(BattleUnitFxEvent evt, Completion onComplete = {}, const Bindings& binding = {});
    void StopDirector();
    void PlayUnitFx(BattleUnitFxEvent evt);

    /// When the unit has one of that type already, only its end moves.
    void AddBuffDebuff(BuffDebuffInfo::BuffDebuffType type, float duration, std::vector<float> values = {});

protected:
    void CachedSkins() override {}
    void OnStateEnter(const AnimatorStateInfo&) override {}
    void OnStateExit(const AnimatorStateInfo&) override {}
    void OnStateUpdate(const AnimatorStateInfo&) override {}
    void Move() override {}
    void UpdateAnimator() override {}

    virtual void OnBuffDebuffProc(BuffDebuffInfo& /*info*/) {}
    /// Takes it off the list, so an override calls this too.
    virtual void OnBuffDebuffEnd(BuffDebuffInfo& info);
    void ClearBuffDebuff();
    void ResetFxColor() { SetFxColor(kClear); }

    FUnitState unitState = FUnitState::Neutral;
    /// In the order added.
    std::vector<std::shared_ptr<BuffDebuffInfo>> buffDebuffInfo;

private:
    Ref<GameObject> CreateFxObject(const BattleUnitFxData& entry) const;
    Sequence CoActiveUnitFx(BattleUnitFxData entry, Ref<GameObject> fxObject);
    void SetFxColor(Color color);

    std::vector<UnitDirectorData> unitDirectors;
    Ref<GameObject> fxRoot;
    bool isInvincible = false;
    Ref<GameObject> projectileInitPos;
    std::vector<BattleUnitFxData> battleUnitFxDatas;
    std::map<BattleUnitFxEvent, SequenceHandle> managedFxCoroutine;
    Ref<Director> playingDirector;
    bool isStoppedByUser = false;
};

}  // namespace hexfief
