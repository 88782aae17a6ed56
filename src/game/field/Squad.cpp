/*
 * Sets up a squad when it starts and then runs its two timers, one for stamina and one for the
 * pause after a battle. The setup turns the soldiers' speeds on each kind of ground into penalties
 * on the seeker, which `SquadMovement` later turns back into a pace. The timers change `info` and
 * the battle flag, and the HUD is told of new stamina.
 */
#include "game/field/Squad.h"

#include "engine/animation/Skeleton.h"
#include "engine/core/Time.h"
#include "game/field/FieldMarkers.h"
#include "game/field/SquadMovement.h"
#include "game/framework/NDebug.h"
#include "game/player/GamePlayManager.h"
#include "game/tables/RowOf.h"
#include "game/tables/TD.h"

namespace hexfief {

HEXFIEF_COMPONENT(Squad);

void Squad::Describe(Schema<Squad>& schema) {
    schema.Field("touchTarget", &Squad::touchTarget).Required();
    schema.Field("seeker", &Squad::seeker).Required();
    schema.Field("movement", &Squad::movement).Required();
    schema.Field("skeletonRenderer", &Squad::skeletonRenderer).Required();
    schema.Field("hud", &Squad::hud).Required();
    schema.Field("imgTutofinger", &Squad::imgTutofinger).Required();
}

void Squad::OnEnable() {
    if (info->isDead) Object().SetActive(false);
}

void Squad::OnStart() {
    SetTouchTarget();
    SetPenalty();
    SetHud();
    SetBattleReadyState();
    staminaTickRemain = TD::Config_Float(TD::ID_field_stamina_restore_time);
}

void Squad::SetTouchTarget() { touchTarget->mainObject = Object(); }

void Squad::SetPenalty() {
    if (info->unitId.empty()) return NDebug::LogError("unitId is null. SetPenalty failed.");
    const auto& speeds = RowOf<UnitDataRow>(info->unitId).fieldSpeeds;
    // The index is the ground tag in both lists. Tags beyond the shorter list keep the penalty
    // they had.
    for (size_t tag = 0; tag < std::min(speeds.size(), seeker->tagPenalties.size()); ++tag) {
        // Speeds are percentages and penalties their inverse, with 100 as normal: speed 50 gives
        // 200, speed 200 gives 50. The cast drops the fraction, so 150 gives 66. A speed of 0 or
        // less counts as normal, which also avoids dividing by zero.
        seeker->tagPenalties[tag] = speeds[tag] > 0 ? int(100.0f / float(speeds[tag]) * 100.0f) : 100;
    }
}

void Squad::SetHud() {
    hud->SetTeamColor(info->factionType);
    hud->SetIndicator(info->factionType);
    hud->SetUnitTypeIcon(info->unitId);
    hud->SetColorAlpha(false);
    UpdateHud();
}

void Squad::UpdateHud() { hud->SetStamina(info->stamina); }

void Squad::SetBattleReadyState() {
    isCannotBattleNow = false;
    battleCooldown = 0;
}

void Squad::OnUpdate() {
    // Outside the field scene both timers stand still.
    if (GamePlayManager::Inst()->sceneState != SceneStateType::Field) return;
    if (movement->moveType == MoveType::Stay) Rest();
    if (isCannotBattleNow) {
        battleCooldown -= Time::Delta();
        isCannotBattleNow = battleCooldown >= 0;
    }
}

void Squad::Rest() {
    const int fullStamina = TD::Config_Int(TD::ID_field_stamina_max);
    // At full stamina the timer is not touched. It also keeps its remainder while the squad
    // marches, so the next rest goes on from there.
    if (info->stamina >= fullStamina) return;
    staminaTickRemain -= Time::Delta();
    if (staminaTickRemain > 0) return;
    staminaTickRemain = TD::Config_Float(TD::ID_field_stamina_restore_time);
    // The cap matters for the last step: with a maximum of 100 and an amount of 10, 95 becomes 100
    // and not 105.
    info->stamina = std::min(info->stamina + TD::Config_Int(TD::ID_field_stamina_restore_amount), fullStamina);
    UpdateHud();
}

}  // namespace hexfief
