/*
 * Flies a projectile along a tweened arc and deals its hits on contact. StartTravel moves the
 * object itself on the shallow field, where the collisions happen, while OnLateUpdate turns the
 * model by the movement as it is drawn. A flight ends at the target or when the hits are used up,
 * and both ways go through DestroyWithDelay. The info must be filled in before the start.
 */
#include "game/combat/ProjectileArrow.h"

#include "game/combat/CombatCameraController.h"
#include "game/combat/CombatManager.h"
#include "game/combat/CombatUnit.h"
#include "game/player/Formulas.h"

namespace hexfief {
namespace {

constexpr float kShortestFlight = 0.25f;
constexpr int kPathResolution = 10;

}  // namespace

HEXFIEF_COMPONENT(ProjectileArrow);

void ProjectileArrow::Describe(Schema<ProjectileArrow>& schema) {
    using Self = ProjectileArrow;
    schema.Field("collider", &Self::collider).Required();
    schema.Field("trModel", &Self::trModel).Required();
    schema.Field("remainTriggerCount", &Self::remainTriggerCount);
    schema.Field("speed", &Self::speed);
    schema.Field("maxYDegree", &Self::maxYDegree);
    schema.Field("pathType", &Self::pathType);
    schema.Field("turnDamping", &Self::turnDamping);
    schema.Field("curve", &Self::curve);
    schema.Field("destroyDelay", &Self::destroyDelay);
    schema.Field("onHitEfxPrefab", &Self::onHitEfxPrefab);
    schema.Field("onHitEfxDestroyDelay", &Self::onHitEfxDestroyDelay);
}

void ProjectileArrow::StartTravel(Vec3 targetPos) {
    hitUnits.clear();
    const Vec3 start = Object().Position();
    const float distance = glm::distance(start, targetPos);
    Vec3 apex = (start + targetPos) * 0.5f;
    // Half the distance times the tangent of the angle: over 10 units at 20 degrees the apex is at
    // about 1.82. This replaces the y of the midpoint and is not added to it.
    apex.y = distance * 0.5f * std::tan(glm::radians(maxYDegree));
    // As if it had come from behind, so that it points the right way from the first picture.
    prevModelPos = KQFormula::GetZPosApplied(start - Normalized(apex - start), false);
    // At speed 12 a flight of 12 units takes 1 second. Below 3 units the shortest flight of 0.25
    // seconds applies.
    TweenPath(*this, {start, apex, targetPos}, pathType, kPathResolution, std::max(distance / speed, kShortestFlight),
              [this](Vec3 point) { Object().SetPosition(point); })
        .SetEase(curve)
        .OnComplete([this] { DestroyWithDelay(destroyDelay); });
}

void ProjectileArrow::DestroyWithDelay(float delay) {
    // Stopping the tween holds the arrow in place, and with its collider off it can strike no one
    // during the delay.
    KillTweens(*this);
    collider->SetEnabled(false);
    DelayedCall(*this, delay, [this] { Destroy(Object()); });
}

void ProjectileArrow::OnLateUpdate() {
    const Vec3 position = KQFormula::GetZPosApplied(Object().Position(), false);
    const Vec3 moved = position - std::exchange(prevModelPos, position);
    // The previous position has already been replaced, so small steps do not add up: each frame's
    // movement is judged alone. Comparing squares saves a root.
    if (glm::dot(moved, moved) <= turnDamping * turnDamping) return;
    // A flat picture: it turns in the plane of the screen, or it would be seen edge on.
    const Quat view = CombatManager::Inst()->camController->vCam->Object().Rotation();
    // Brings the movement into the camera's own axes, where x and y lie in the picture and depth
    // can be dropped. A movement seen as (1, 1) turns the model by 45 degrees.
    const Vec3 seen = glm::inverse(view) * moved;
    trModel->SetRotation(view * FromEuler({0, 0, glm::degrees(std::atan2(seen.y, seen.x))}));
}

void ProjectileArrow::OnTriggerEnter(Collider& other) {
    const Ref<CombatUnit> unit = other.Get<CombatUnit>();
    // Ignores anything that is not a unit, units of the shooter's side, and units already struck
    // in this flight, which may touch the trigger again.
    if (!unit || unit->info.isPlayer == info.isPlayer || std::ranges::count(hitUnits, unit) > 0) return;
    CombatManager& combat = *CombatManager::Inst();
    combat.mediator.ProcessAttack({info.owner, unit});
    hitUnits.push_back(unit);
    combat.ShowEffect(onHitEfxPrefab, trModel->Position(), onHitEfxDestroyDelay);
    // A count of 1 ends the arrow at its first hit; with 2 it flies on through one enemy and ends
    // at the second.
    if (--remainTriggerCount <= 0) DestroyWithDelay(0);
}

}  // namespace hexfief
