/*
 * Lets the player pick a tactic and shows which one is in force, along with mana. A click only
 * asks BattleManager for the change; the button and the text panel redraw when OnChangeTacticId
 * answers, so Setting_Event must have run first. Both ignore the enemy's changes.
 */
#include "game/battle/TacticWidgets.h"

#include "engine/core/Time.h"
#include "game/battle/BattleManager.h"
#include "game/framework/ORVAUIUtil.h"
#include "game/tables/TD.h"
#include "game/tables/VrbDataUtil.h"

namespace hexfief {

constexpr float kIdleTacticAlpha = 80.0f / 255;
constexpr float kSlowTimeScale = 0.1f;

HEXFIEF_COMPONENT(TacticButton);
HEXFIEF_COMPONENT(TacticPannel);
HEXFIEF_COMPONENT(ManaGauge);
HEXFIEF_COMPONENT(UISkillButton);

void TacticButton::Describe(Schema<TacticButton>& schema) {
    schema.Field("goOnImage", &TacticButton::goOnImage).Required();
    schema.Field("title", &TacticButton::title).Required();
    schema.Field("tacticId", &TacticButton::tacticId).Names("Tactic row");
}

void TacticButton::Setting_Event() {
    // Dropping the old connection first keeps a repeated call from leaving the handler connected
    // twice.
    BattleManager::Inst()->OnChangeTacticId.Disconnect(this);
    BattleManager::Inst()->OnChangeTacticId.Connect(this, &TacticButton::OnChangeUserTacticId);
}

void TacticButton::OnPointerClick(const PointerEvent&) { BattleManager::Inst()->TryChangeTacticId(true, tacticId); }

void TacticButton::OnChangeUserTacticId(bool isPlayer, const std::string& id) {
    if (!isPlayer) return;
    // Each button compares the new id with its own, so the one chosen lights up and the others dim
    // with no link between them.
    goOnImage->SetActive(id == tacticId);
    title->color = kWhite.WithAlpha(id == tacticId ? 1 : kIdleTacticAlpha);
}

void TacticPannel::Describe(Schema<TacticPannel>& schema) {
    schema.Field("title", &TacticPannel::title).Required();
    schema.Field("context", &TacticPannel::context).Required();
    schema.Action("SlowGameSpeed", &TacticPannel::SlowGameSpeed);
    schema.Action("NormalGameSpeed", &TacticPannel::NormalGameSpeed);
}

void TacticPannel::Setting_Event() {
    BattleManager::Inst()->OnChangeTacticId.Disconnect(this);
    BattleManager::Inst()->OnChangeTacticId.Connect(this, &TacticPannel::OnChangeUserTacticId);
}

void TacticPannel::OnChangeUserTacticId(bool isPlayer, const std::string& id) {
    if (isPlayer) SetText(VrbDataUtil::Name(TD::Tactic(id)), VrbDataUtil::Context(TD::Tactic(id)));
}

void TacticPannel::SetText(std::string titleText, std::string contextText) {
    // Setting the text also enables the panel's object, so a change of tactic brings it up.
    ORVAUIUtil::SetEnable(Object());
    title->SetText(std::move(titleText));
    context->SetText(std::move(contextText));
}

void TacticPannel::SlowGameSpeed() { Time::SetScale(kSlowTimeScale); }

// Sets the scale to 1, whatever it was before SlowGameSpeed.
void TacticPannel::NormalGameSpeed() { Time::SetScale(1); }

void ManaGauge::Describe(Schema<ManaGauge>& schema) {
    schema.Field("playerManaIcons", &ManaGauge::playerManaIcons);
    schema.Field("enemyManaIcons", &ManaGauge::enemyManaIcons);
}

void ManaGauge::SetMana(bool isPlayer, int mana) {
    // Lights the first icons up to the mana: 3 mana with 5 icons lights 0, 1 and 2. Zero lights
    // none, and mana beyond the number of icons lights them all.
    for (int i = 0; const auto& icon : isPlayer ? playerManaIcons : enemyManaIcons) icon->SetActive(i++ < mana);
}

}  // namespace hexfief
