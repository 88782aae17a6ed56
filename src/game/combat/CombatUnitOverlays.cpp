/*
 * Keeps the extras around a combat unit in step with it: a health bar in its side's colour, a
 * marker for targeting, and an object that follows another with the z adjustment applied. The bar
 * is driven by the unit's health signal, while the follower computes its place from the followed
 * object's position.
 */
#include "game/combat/CombatUnitOverlays.h"

#include "engine/render/SpriteRenderer.h"
#include "game/combat/CombatUnit.h"
#include "game/player/Formulas.h"
#include "game/tables/LocalDb.h"
#include "game/tables/TD.h"

namespace hexfief {

HEXFIEF_COMPONENT(CombatUnitHealthGauge);
HEXFIEF_COMPONENT(CombatUnitTargetIndicator);
HEXFIEF_COMPONENT(ZPosUpdator);

void CombatUnitHealthGauge::Describe(Schema<CombatUnitHealthGauge>& schema) {
    schema.Base<TwoLayerBar>();
    schema.Field("playerColor", &CombatUnitHealthGauge::playerColor);
    schema.Field("enemyColor", &CombatUnitHealthGauge::enemyColor);
}

// Needs a CombatUnit above it in the hierarchy, whose signal it listens to.
void CombatUnitHealthGauge::Initialize(const CombatUnitInfo& info) {
    frontBar->Get<SpriteRenderer>()->color = info.isPlayer ? playerColor : enemyColor;
    SetRatio(info.HealthRatio(), true);
    // Hidden at full health. The ratio is taken against base health, so a lord's bonus can start
    // it at 1.2, which hides it too.
    Object().SetActive(curRatio < 1);
    auto& healthChanged = Object().GetInParent<CombatUnit>()->OnHealthChanged;
    // Dropping the old connection first keeps a second Initialize from answering each change
    // twice.
    healthChanged.Disconnect(this);
    healthChanged.Connect(this, [this](float ratio) { SetRatio(ratio, false); });
}

void CombatUnitTargetIndicator::Describe(Schema<CombatUnitTargetIndicator>& schema) {
    schema.Field("goPlayer", &CombatUnitTargetIndicator::goPlayer).Required();
    schema.Field("goEnemy", &CombatUnitTargetIndicator::goEnemy).Required();
}

void CombatUnitTargetIndicator::SetOn(bool isPlayer) {
    goPlayer->SetActive(isPlayer);
    goEnemy->SetActive(!isPlayer);
    Object().SetActive(true);
}

void ZPosUpdator::Describe(Schema<ZPosUpdator>& schema) {
    schema.Field("trParent", &ZPosUpdator::trParent).Required();
    schema.Field("isReverse", &ZPosUpdator::isReverse);
}

// The table must be loaded before the multiplier is read, and the multiplier set before Follow
// uses it.
void ZPosUpdator::UpdateZPos() {
    LocalDb::Init();
    zMultiplier = TD::Config_Float(TD::ID_battle_z_multiplier);
    Follow();
}

// The body it follows may be gone before it.
void ZPosUpdator::ResetZPos() {
    if (trParent) Object().SetPosition(trParent->Position());
}

void ZPosUpdator::Follow() {
    if (trParent) Object().SetPosition(KQFormula::GetZPosApplied(trParent->Position(), zMultiplier, isReverse));
}

}  // namespace hexfief
