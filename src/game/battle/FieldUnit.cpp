/*
 * Runs one soldier of the battle, from loading its stats to its death. Initialize hands the unit
 * to its behaviour tree as "Owner"; the tree's tasks then choose a target and start timelines
 * through PlayDirector. A marker on the attack timeline comes back through OnNotify, which either
 * strikes at once or launches a projectile, and a strike goes through BattleManager.
 * OnEventDamaged and OnEventDead show the outcome on the victim. HeroUnit keeps this flow and
 * replaces where the stats come from and where health is shown.
 */
#include "game/battle/FieldUnit.h"

#include "engine/animation/Skeleton.h"
#include "engine/behavior/BehaviorTree.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/ParticleSystem.h"
#include "game/battle/BattleAreaLimiter.h"
#include "game/battle/BattleManager.h"
#include "game/battle/Emitters.h"
#include "game/battle/FieldProjectile.h"
#include "game/battle/GaugeBar.h"
#include "game/battle/TxtSpawner.h"
#include "game/framework/EventManager.h"
#include "game/framework/NDebug.h"
#include "game/framework/ORVAMathUtil.h"
#include "game/player/Formulas.h"
#include "game/tables/TD.h"

namespace hexfief {
namespace {

// The two tactics whose rows change a unit's values; under another id, Tactic() gives null and the
// plain stats hold.
constexpr std::string_view kShieldWall = "tactic_2";
constexpr std::string_view kCharge = "tactic_3";
/// The places in a Tactic row's `values`.
enum TacticValue { kSpeedFactor, kAddedReduction, kDamageFactor, kRateFactor };

constexpr float kHitFxScatter = 0.05f;
constexpr float kHitFxScale = 0.25f;
constexpr float kHitFxSeconds = 2;
constexpr float kNumberHeight = 5;
constexpr Color kResistedNumber{0.5f, 0.5f, 0.5f, 1};
constexpr float kPushSpread = 0.2f;
constexpr float kPushSeconds = 0.5f;
constexpr float kWallMargin = 1.5f;
constexpr float kHopSeconds = 0.2f;

/// Tags for a template to carry; they do nothing.
class FieldManager final : public Component {};
class ActiveSkill final : public Component {};

}  // namespace

HEXFIEF_COMPONENT(FieldUnit);
HEXFIEF_COMPONENT(HeroUnit);
HEXFIEF_COMPONENT(FieldManager);
HEXFIEF_COMPONENT(ActiveSkill);

void FieldUnit::Describe(Schema<FieldUnit>& schema) {
    schema.Field("bt", &FieldUnit::bt).Required();
    schema.Field("agent", &FieldUnit::agent).Required();
    schema.Field("obstacle", &FieldUnit::obstacle).Required();
    schema.Field("trProjectileInitPos", &FieldUnit::trProjectileInitPos);
    schema.Field("trVCamOffset", &FieldUnit::trVCamOffset);
    schema.Field("trFlipTransform", &FieldUnit::trFlipTransform);
    schema.Field("trFxRoot", &FieldUnit::trFxRoot);
    schema.Field("trHit", &FieldUnit::trHit);
    schema.Field("zAnchor", &FieldUnit::zAnchor);
    schema.Field("unitDirectorDatas", &FieldUnit::unitDirectorDatas);
    schema.Field("projectilePrefab", &FieldUnit::projectilePrefab);
    schema.Field("attackFxPrefab", &FieldUnit::attackFxPrefab);
    schema.Field("yKnockBackCurve", &FieldUnit::yKnockBackCurve);
    schema.Field("hitTint", &FieldUnit::hitTint);
    schema.Field("restTint", &FieldUnit::restTint);
    schema.Field("tintSeconds", &FieldUnit::tintSeconds);
}

// Empty points fall back to the unit's own object, so later code such as Strike and Hop uses them
// without a null check.
void FieldUnit::OnCreate() {
    for (Ref<GameObject>* point : {&trProjectileInitPos, &trVCamOffset, &trFlipTransform, &trFxRoot, &trHit}) {
        if (!*point) *point = Object();
    }
    hpGauge = Object().GetInChildren<GaugeBar>(Search::All);
}

void FieldUnit::Initialize(float hp) {
    const auto battle = BattleManager::Inst();
    bt->SetVariable("Owner", Ref<FieldUnit>(this));
    LiveState = FieldUnitLiveState::Alive;
    attackCoolTime = 0;
    // Staggers the units' first searches. With a cycle of 3, counts 1, 2, 3 and 4 give 1, 2, 3 and
    // 0; IsAbleThisCycle lets 0 and 1 through on the first tick, 2 on the second and 3 on the
    // third.
    skipTickRemain = ++battle->unitCount % (battle->activeBTCycle + 1);
    // Must come before SetHealth, which caps health at MaxHealth, and before ShowHealth, which
    // divides by it.
    LoadStats();
    SetHealth(hp);
    ShowHealth(true);
    zMultiplier = TD::Config_Float(TD::ID_battle_z_multiplier);
    ToggleAgentAndObstacle(true);
}

void FieldUnit::LoadStats() {
    statusData.Set_Unit(id);
    MaxHealth = statusData.health;
}

void FieldUnit::ShowHealth(bool isDirectChange) {
    if (!hpGauge) return NDebug::LogError("GaugeBar is null");
    hpGauge->SetRatio(HealthRatio(), isDirectChange);
}

void FieldUnit::OnUpdate() { OnUpdate_AttackCooldown(); }

// Runs on below zero. IsActionAble asks only whether it is above zero, and TimelineAction sets it
// afresh with each "Attack".
void FieldUnit::OnUpdate_AttackCooldown() { attackCoolTime -= Time::Delta(); }

void FieldUnit::OnLateUpdate() {
    // Only depth is stretched: at a multiplier of 2.5, a unit at z 2 is seen at z 5, while its own
    // position, used for ranges and paths, stays at 2.
    if (zAnchor) zAnchor->SetPosition(Position() * Vec3(1, 1, zMultiplier));
}

bool FieldUnit::IsCharging() const { return BattleManager::Inst()->GetTacticId(TeamNumber) == kCharge; }

const TacticDataRow* FieldUnit::Tactic() const {
    const std::string& tacticId = BattleManager::Inst()->GetTacticId(TeamNumber);
    return tacticId == kShieldWall || tacticId == kCharge ? TD::Tactic(tacticId) : nullptr;
}

float FieldUnit::Damage() const { return (Tactic() ? Tactic()->values.at(kDamageFactor) : 1) * statusData.damage; }

// Only a charge changes the rate; a shield wall does not. With a factor of 1.5, a rate of 2
// becomes 3 blows a second, and TimelineAction then sets a cooldown of a third of a second.
float FieldUnit::AttackRate() const {
    return (IsCharging() && Tactic() ? Tactic()->values.at(kRateFactor) : 1) * statusData.attackRate;
}

// The tactic's share is added here, not multiplied, so without a tactic it counts as 0 where the
// other values use 1.
float FieldUnit::DamageReduction() const {
    return (Tactic() ? Tactic()->values.at(kAddedReduction) : 0) + statusData.damageReduction;
}

float FieldUnit::MoveSpeed() const { return (Tactic() ? Tactic()->values.at(kSpeedFactor) : 1) * statusData.moveSpeed; }

// An outcome that is neither Started nor Missing still returns true, but leaves the agent and the
// obstacle as they were.
bool FieldUnit::PlayDirector(std::string_view evtName, Action callback) {
    const auto outcome = unitDirectorDatas.Play(*this, evtName, std::move(callback));
    // The dead neither block the way nor are jostled.
    if (outcome == UnitDirectors::Outcome::Started && !IsDead()) {
        ToggleAgentAndObstacle(evtName != "Attack" && evtName != "Skill");
    }
    return outcome != UnitDirectors::Outcome::Missing;
}

// Keeps just one of the two on. FindShortestPathFieldUnit relies on this: an owner that is off the
// mesh switches back to being an agent and fails for that tick.
void FieldUnit::ToggleAgentAndObstacle(bool isAgentOn) {
    agent->SetEnabled(isAgentOn);
    obstacle->SetEnabled(!isAgentOn);
}

void FieldUnit::StandDown() {
    SetEnabled(false);
    bt->SetEnabled(false);
    agent->SetEnabled(false);
}

// The target is read when the marker fires, not when the timeline starts, so a blow goes to
// whoever is targetUnit at that moment, and to nobody if there is none.
void FieldUnit::OnNotify(const Marker& marker) {
    const auto* blow = dynamic_cast<const AttackEmitter*>(&marker);
    if (!blow || !targetUnit) return;
    if (!blow->IsProjectile()) return Strike();
    if (!projectilePrefab) return;
    // Placed beside the unit, not under it, so that the shot does not vanish when its dead owner's
    // object is switched off.
    const auto projectile = Instantiate<FieldProjectile>(projectilePrefab, Object().Parent());
    projectile->Init_TargetFieldUnit(this, targetUnit);
    projectile->HomingTween();
}

void FieldUnit::Strike() {
    // Held apart from targetUnit, so the effect still lands on the one struck if the damage call
    // changes the target.
    const Ref<FieldUnit> victim = targetUnit;
    BattleManager::Inst()->FieldUnitDamaged(*this, *victim, {Damage()});
    if (!attackFxPrefab) return;
    const Vec3 scatter{Random::Range(-kHitFxScatter, kHitFxScatter), Random::Range(-kHitFxScatter, kHitFxScatter), 0};
    const auto effect = InstantiateAt(attackFxPrefab, victim->trHit->Position() + scatter, Object().Parent());
    effect->SetLocalScale(Vec3(kHitFxScale));
    for (const auto& particles : effect->GetAllInChildren<ParticleSystem>()) {
        particles->startSizeMultiplier *= kHitFxScale;
    }
    DelayedCall(*effect, kHitFxSeconds, [effect] { Destroy(effect); });
}

// The number shown is the full damage, not the part absorbed: a blow of 50 against a last 20
// health shows 50. An affinity of exactly 100 is still white; only less is grey.
void FieldUnit::OnEventDamaged(const DamageInfo& info) {
    ShowHealth(false);
    if (const auto numbers = TxtSpawner::Inst()) {
        const Color color = info.affirnityPercent < 100 ? kResistedNumber : kWhite;
        numbers->Damage(trFxRoot->Position(), info.damage, kNumberHeight, color);
    }
    FlashFigure();
}

void FieldUnit::FlashFigure() {
    const auto figure = Object().GetInChildren<Skeleton>(Search::All);
    if (!figure) return NDebug::LogErrorFormat("[FieldUnit] {0} has no figure", Object().Name());
    const auto paint = [figure](Color color) { figure->material.SetColor("_TintColor", color); };
    figure->Flash();
    paint(hitTint);
    // Stops the fade of an earlier blow; otherwise two tweens would write the same colour in turn.
    tint.Kill();
    tint = TweenValue(*figure, hitTint, restTint, tintSeconds, paint).SetEase(Ease::InQuad);
}

// The state must be Dead before PlayDirector runs, or starting "Death" would switch the agent on
// again. The unit's own tweens, such as a hop, are completed first, and the object is hidden only
// by the timeline's callback.
void FieldUnit::OnEventDead() {
    LiveState = FieldUnitLiveState::Dead;
    CompleteTweens(*this);
    bt->SetEnabled(false);
    agent->SetEnabled(false);
    obstacle->SetEnabled(false);
    if (hpGauge) hpGauge->Object().SetActive(false);
    PlayDirector("Death", [this] { Object().SetActive(false); });
}

bool FieldUnit::RollKnockBackChance() const { return ORVAMathUtil::RollChance(statusData.knockBackChance); }

// Called on the victim, but it is the attacker's chance that is rolled. With a force of 20, a
// weight of 10 and a configured multiplier of 1, the push starts at a speed between 1.6 and 2.4.
void FieldUnit::ApplyKnockBack(const FieldUnit& attacker) {
    if (!attacker.RollKnockBackChance()) return;
    const float speed = Random::Range(1 - kPushSpread, 1 + kPushSpread) *
                        TD::Config_Float(TD::ID_battle_knockback_multiplier_horizontal) *
                        (attacker.statusData.knockBackForce / statusData.weight);
    Push(ORVAMathUtil::NormalizedDirXZ(attacker.Position(), Position()) * speed);
    if (!IsSkeletonYMove) Hop();
}

// Eases a velocity down to zero over half a second and adds each frame's step to the current
// position, which is why several pushes can run together.
void FieldUnit::Push(Vec3 velocity) {
    // The callback has to kill its own tween, which does not exist until TweenValue returns, so
    // both share a holder that is filled afterwards.
    const auto push = std::make_shared<Tween>();
    // The object's tween, so that a killing blow still throws the body.
    *push = TweenValue(Object(), velocity, Vec3(0), kPushSeconds, [this, push](Vec3 now) {
                Object().SetPosition(BattleManager::Inst()->KeepOnGround(Position() + now * Time::Delta()));
                const auto& edges = Global<BattleAreaLimiter::Edges>();
                const float x = Position().x;
                // Tested after the step, so a unit already within 1.5 of an edge still moves for
                // one frame before its push ends.
                if (x < edges.LeftMostX + kWallMargin || x > edges.RightMostX - kWallMargin) push->Kill();
            }).SetEase(Ease::OutCubic);
}

// The height at the start is taken as the ground. ApplyKnockBack therefore starts no hop while
// IsSkeletonYMove is set, or a second one would take a raised height for the ground and leave the
// figure up there.
void FieldUnit::Hop() {
    IsSkeletonYMove = true;
    const float ground = trFxRoot->LocalPosition().y;
    const float rise = TD::Config_Float(TD::ID_battle_knockback_multiplier_vertical);
    TweenProgress(*this, kHopSeconds,
                  [=, this](float t) {
                      Vec3 position = trFxRoot->LocalPosition();
                      // Progress from 0 to 1 is stretched over the curve's own length: for a curve
                      // 2 long, a progress of 0.25 reads it at 0.5.
                      position.y = ground + rise * yKnockBackCurve.Evaluate(t * yKnockBackCurve.Duration());
                      trFxRoot->SetLocalPosition(position);
                  })
        .SetEase(Ease::Linear)
        .OnComplete([this] { IsSkeletonYMove = false; });
}

void HeroUnit::OnUpdate() {
    // Without this call a hero's attack cooldown would never run down.
    FieldUnit::OnUpdate();
    OnUpdate_SkillCooldown();
}

void HeroUnit::OnUpdate_SkillCooldown() { skillCoolTime -= Time::Delta(); }

void HeroUnit::SKILLTEST() { PlayDirector("Skill"); }

// Maximum health comes from the hero's level, not from the stats record, so `level` as well as
// `id` must be set before Initialize.
void HeroUnit::LoadStats() {
    statusData.Set_Hero(id);
    MaxHealth = KQFormula::GetHeroHp_ByLevel(id, level);
}

void HeroUnit::ShowHealth(bool isDirectChange) {
    // The panel fills the bars itself when it opens.
    if (!isDirectChange) EventManager::RequestEvent(GameEvent::FIELD_Hero_UpdateHpGauge, {Ref<FieldUnit>(this)});
}

}  // namespace hexfief
