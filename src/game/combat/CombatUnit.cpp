/*
 * Runs one fighter from its setup to its death. Each frame of play runs down the timers in its
 * info, then turns the state chosen by the behaviour tree into walking, waiting or an attack. An
 * attack only starts an animation; the blow or the shot comes when a marker in that animation
 * reaches OnNotify. Damage, healing and knock-back come in through the Take methods, and health
 * changes go out by signal. Whatever takes a unit out of the fight, for a while or for good, also
 * switches its body off through SetSolid.
 */
#include "game/combat/CombatUnit.h"

#include "engine/animation/Skeleton.h"
#include "engine/behavior/BehaviorTree.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/battle/Emitters.h"
#include "game/combat/CombatManager.h"
#include "game/combat/CombatSpawners.h"
#include "game/combat/CombatUnitOverlays.h"
#include "game/combat/ProjectileArrow.h"
#include "game/framework/ORVAMathUtil.h"
#include "game/player/Formulas.h"

namespace hexfief {
namespace {

/// The share of its velocity that a unit keeps when another runs into it.
constexpr float kBumpDamping = 0.1f;
constexpr float kKnockBackTilt = 25;
/// A unit that many strike would otherwise stay white.
constexpr float kSecondsBetweenFlashes = 0.6f;

}  // namespace

HEXFIEF_COMPONENT(CombatUnit);

void CombatUnit::Describe(Schema<CombatUnit>& schema) {
    schema.Field("rb", &CombatUnit::rb).Required();
    schema.Field("col", &CombatUnit::col).Required();
    schema.Field("bt", &CombatUnit::bt).Required();
    schema.Field("trModel", &CombatUnit::trModel).Required();
    schema.Field("trHit", &CombatUnit::trHit).Required();
    schema.Field("trAttack", &CombatUnit::trAttack).Required();
    schema.Field("goHitEfx", &CombatUnit::goHitEfx);
    schema.Field("skeletonRenderer", &CombatUnit::skeletonRenderer).Required();
    schema.Field("targetIndicator", &CombatUnit::targetIndicator).Required();
    schema.Field("knockBackCurveXZ", &CombatUnit::knockBackCurveXZ).Required();
    schema.Field("knockBackCurveY", &CombatUnit::knockBackCurveY).Required();
    schema.Field("unitDirectorDatas", &CombatUnit::unitDirectorDatas).Required();
}

void CombatUnit::Initialize(const CombatUnitDataRow& row, bool isPlayer) {
    // A new info drops earlier effects, targets and cooldown. It has to come before the health
    // gauge is set up, which reads its side and health ratio.
    info = CombatUnitInfo(row, isPlayer, CombatManager::Inst()->playInfo.lordPassiveValues);
    info.behaviourState = BehaviourState::MoveForward;
    rb->mass = row.weight;
    col->team = TeamOf(isPlayer);
    // Owner goes in before the tree is enabled, because the tasks dereference it without a check.
    bt->SetVariable("Owner", Ref(this));
    bt->SetEnabled(true);
    Object().GetInChildren<CombatUnitHealthGauge>(Search::All)->Initialize(info);
    targetIndicator->SetOff();
    // So that an army does not breathe in step.
    skeletonRenderer->SetAnimationTime(Random::Value());
}

void CombatUnit::OnUpdate() {
    if (!IsAlive()) return;
    const CombatManager& combat = *CombatManager::Inst();
    if (combat.IsPlaying()) {
        // Timers run down before the unit acts, so a cooldown that ends in this frame already
        // permits an attack in it. Outside of play they stand still.
        info.Elapse(Time::Delta());
        Act();
    } else if (combat.sceneState == CombatSceneState::WaitToTouchExit && !IsActionPlaying("Attack")) {
        // Equality covers both sides: the player's units cheer on a win, and the enemy's on any
        // other result, where both operands are false. A swing under way is played out first.
        PlayDirector(info.isPlayer == (combat.playInfo.winType == CombatWinType::Win) ? "Cheer" : "Idle");
    }
}

// Carries out the current state and is called anew each frame, so walking follows a moving target.
// KnockBack lands in the default branch, which leaves the body to the tween.
void CombatUnit::Act() {
    switch (info.behaviourState) {
        case BehaviourState::Idle: return PlayDirector("Idle");
        case BehaviourState::MoveForward: return Walk(info.isPlayer ? kRight : -kRight);
        case BehaviourState::MoveToAttackTarget:
        case BehaviourState::MoveToCloseTarget:
            if (!info.moveTarget) return;
            return Walk(ORVAMathUtil::NormalizedDirXZ(Object().Position(), info.moveTarget->Object().Position()));
        case BehaviourState::AttackTarget:
            // Until the swing ends, neither the facing nor the animation may change, even if the
            // target has fallen.
            if (IsActionPlaying("Attack")) return;
            // Its target fell since the tree chose it: no swing at the fallen, and the tree chooses afresh.
            if (!info.attackTarget || !info.attackTarget->IsAlive()) {
                info.behaviourState = BehaviourState::Idle;
                return;
            }
            return info.attackCooltime <= 0 ? Attack() : PlayDirector("Idle");
        default: return;
    }
}

void CombatUnit::Walk(Vec3 direction) {
    info.moveDir = direction;
    rb->velocity = info.MoveSpeed() * direction;
    PlayDirector("Run");
    // A direction without an x part keeps the present facing.
    if (direction.x != 0) Flip(direction.x > 0);
}

void CombatUnit::Attack() {
    // The tree holds still during an attack. Ending in Idle makes it choose afresh before the next one.
    PlayDirector("Attack", [this] {
        // The state may have changed during the swing, by a knock-back for one, and must not be
        // overwritten then.
        if (info.behaviourState == BehaviourState::AttackTarget) info.behaviourState = BehaviourState::Idle;
    });
    rb->velocity = Vec3(0);
    info.attackCooltime = 1 / info.AttackSpeed();
    // Fits the swing into one attack interval, and comes after PlayDirector so that Playing gives
    // the new swing. At 0.8 attacks per second the cooldown is 1.25 seconds; a swing of 2 seconds
    // gets speed 1.6 and also lasts 1.25.
    if (const auto swing = unitDirectorDatas.Playing()) swing->SetSpeed(swing->Duration() * info.AttackSpeed());
    if (info.attackTarget) Flip(info.attackTarget->Object().Position().x > Object().Position().x);
}

void CombatUnit::Flip(bool lookRight) {
    const Vec3 scale = trModel->LocalScale();
    // A negative x scale means looking right. The scale is mirrored only when the facing differs,
    // so repeated calls change nothing.
    if ((scale.x < 0) != lookRight) trModel->SetLocalScale({-scale.x, scale.y, scale.z});
}

void CombatUnit::PlayDirector(std::string_view evtName, Action callback) {
    unitDirectorDatas.Play(*this, evtName, std::move(callback));
}

// Receives the markers of the playing animation and heeds only AttackEmitter, and only during
// play. Melee goes to the mediator at once, while other attack types send off a projectile.
void CombatUnit::OnNotify(const Marker& marker) {
    const auto* blow = dynamic_cast<const AttackEmitter*>(&marker);
    CombatManager& combat = *CombatManager::Inst();
    if (!blow || !combat.IsPlaying()) return;
    if (info.base->attackType == CombatAttackType::Melee) {
        combat.mediator.ProcessAttack({this, info.attackTarget});
    } else if (info.attackTarget) {
        Shoot(blow->SkillPrefab());
    }
}

void CombatUnit::Shoot(const Prefab& projectile) {
    // The anchors are in the drawn space, but the arrow travels on the field, so both ends are
    // converted back.
    const auto onField = [](const GameObject& anchor) { return KQFormula::GetZPosApplied(anchor.Position(), true); };
    const auto arrow =
        InstantiateAt(projectile, onField(*trAttack), CombatManager::Inst()->trEffects)->Get<ProjectileArrow>();
    // The end point is fixed at launch; the arrow gets a position here, not the target itself.
    arrow->info = {info.isPlayer, this, onField(*info.attackTarget->trHit)};
    arrow->StartTravel();
}

void CombatUnit::OnCollisionEnter(Collider& other) {
    // The other unit is slowed, whichever side it is on: a speed of 2 drops to 0.2. Walk sets the
    // velocity afresh, so a walking unit soon recovers.
    if (const auto unit = other.Get<CombatUnit>()) unit->rb->velocity *= kBumpDamping;
}

void CombatUnit::TakeDamage(float damage) {
    info.remainHealth -= damage;
    if (Time::Now() >= nextFlashTime) {
        nextFlashTime = Time::Now() + kSecondsBetweenFlashes;
        skeletonRenderer->Flash();
    }
    if (info.remainHealth <= 0) {
        // A unit that is already dying must not start its death again.
        if (IsAlive()) Die();
        CombatManager::Inst()->OnUnitDie.Emit(*this);
    }
    OnHealthChanged.Emit(info.HealthRatio());
}

void CombatUnit::Die() {
    // Set first, because it stops OnUpdate from replacing the death animation with another. The
    // object stays active until that animation has ended.
    info.liveState = CombatUnitLiveState::Dying;
    bt->SetEnabled(false);
    SetSolid(false);
    PlayDirector("Death", [this] {
        info.liveState = CombatUnitLiveState::Dead;
        Object().SetActive(false);
    });
}

void CombatUnit::TakeHeal(float heal) {
    // Health includes the lord's bonus, so healing may go above the base value. With 110 left of
    // 120, a heal of 30 ends at 120.
    info.remainHealth = std::min(info.remainHealth + heal, info.Health());
    OnHealthChanged.Emit(info.HealthRatio());
}

void CombatUnit::TakeKnockBack(Vec3 endPos, float maxY, float duration) {
    const Vec3 start = Object().Position();
    // The height travels in the y of the end point, so that way.y becomes the rise which the Y
    // curve scales below.
    endPos.y = maxY;
    const Vec3 way = CombatManager::Inst()->unitSpawner->ClampToField(endPos) - start;
    info.behaviourState = BehaviourState::KnockBack;
    // The tween sets the position itself, so physics must not move the body meanwhile.
    SetSolid(false);
    trModel->SetLocalEuler({0, 0, way.x >= 0 ? -kKnockBackTilt : kKnockBackTilt});
    // The figure faces against its flight: thrown to the right, it looks left.
    Flip(way.x < 0);

    TweenProgress(*this, duration, [this, start, way](float t) {
        // One curve drives the way over the ground and the other the height, both over the same
        // progress.
        const float along = knockBackCurveXZ->curve.Evaluate(t);
        Object().SetPosition(start + way * Vec3(along, knockBackCurveY->curve.Evaluate(t), along));
    }).OnComplete([this] {
        // It may have been struck in mid-air.
        Object().SetPosition(Object().Position() * Vec3(1, 0, 1));
        trModel->SetLocalRotation(kNoRotation);
        info.behaviourState = BehaviourState::Idle;
        // If it died in the air, Die has already switched the body off, and landing must not bring
        // it back.
        SetSolid(IsAlive());
    });
}

// Velocity is cleared both ways, so no earlier motion carries over when the body becomes solid
// again.
void CombatUnit::SetSolid(bool solid) {
    rb->isKinematic = !solid;
    rb->velocity = Vec3(0);
    col->SetEnabled(solid);
}

}  // namespace hexfief
