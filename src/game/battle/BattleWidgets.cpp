/*
 * Keeps the battle's panel in step with the running battle. The widgets with a `SetUp` read the
 * `BattleManager` instance, so it must exist by then, and they disconnect before they connect so
 * that setting up again does not leave a handler connected twice. The timer has no `SetUp`: it
 * hears the time as a game event, from being enabled until it is disabled.
 */
#include "game/battle/BattleWidgets.h"

#include "engine/core/Format.h"
#include "game/framework/EventManager.h"
#include "game/framework/ORVAExtension.h"
#include "game/framework/ORVATextUtil.h"
#include "game/player/PlayInfo.h"
#include "game/tables/TD.h"

namespace hexfief {

HEXFIEF_COMPONENT(UnitCondition);
HEXFIEF_COMPONENT(UI_Battle_Damage);
HEXFIEF_COMPONENT(UIBattleResult);
HEXFIEF_COMPONENT(UIBattleTimer);

void UnitCondition::Describe(Schema<UnitCondition>& schema) {
    schema.Base<TwoLayerBar>();
    schema.Field("txtCount", &UnitCondition::txtCount).Required();
    schema.Field("txtHp", &UnitCondition::txtHp).Required();
    schema.Field("txtTier", &UnitCondition::txtTier).Required();
    schema.Field("imgUnit", &UnitCondition::imgUnit).Required();
    schema.Field("imgUnitType", &UnitCondition::imgUnitType).Required();
    // Left at its default of false, the widget shows the enemy's side.
    schema.Field("isPlayer", &UnitCondition::isPlayer);
}

void UnitCondition::SetUp() {
    const auto battle = BattleManager::Inst();
    const SquadInfo& squad = isPlayer ? *battle->Info().playerSquadInfo : *battle->Info().enemySquadInfo;
    // Without a table row for the unit the portrait, type icon and tier stay as they were, but the
    // counts below still work.
    if (const UnitDataRow* row = TD::Unit(squad.unitId)) {
        ORVAExtension::LoadImageAsync(imgUnit, isPlayer ? row->addressPortraitPlayer : row->addressPortraitEnemy);
        ORVAExtension::LoadImageAsync(imgUnitType, row->addressTypeIcon);
        txtTier->SetText(ORVATextUtil::GetNumberToRomanString(row->grade));
    }
    battle->OnMakeDamage.Disconnect(this);
    // The handler ignores who was hit, so a blow against either side refreshes this widget.
    battle->OnMakeDamage.Connect(this, [this](auto&&...) { UpdateInfo(); });
    // The bar fills up as the battle opens.
    SetRatio(0, true);
    UpdateInfo();
}

void UnitCondition::UpdateInfo() {
    const auto& units = isPlayer ? BattleManager::Inst()->PlayerUnits : BattleManager::Inst()->EnemyUnits;
    float health = 0, maxHealth = 0;
    for (const auto& unit : units) {
        if (unit->IsHero()) continue;
        health += unit->CurHealth;
        // The dead still count towards the maximum, so the bar shrinks as soldiers fall. Two
        // soldiers of 100, one at 50 and one dead, give "x1", 50 / 200 and a ratio of 0.25.
        maxHealth += unit->MaxHealth;
    }
    const int living = BattleManager::LivingSoldiers(units);
    txtCount->SetText(living == 0 ? "NO MINION" : Format("x{0}", living));
    txtHp->SetText(Format("{0:N0} / {1:N0}", health, maxHealth));
    // A side without soldiers has a maximum of 0; it shows an empty bar instead of dividing by
    // zero.
    SetRatio(maxHealth > 0 ? health / maxHealth : 0, false);
}

void UI_Battle_Damage::Describe(Schema<UI_Battle_Damage>& schema) {
    schema.Field("imgFill", &UI_Battle_Damage::imgFill).Required();
    schema.Field("minFill", &UI_Battle_Damage::minFill);
    schema.Field("maxFill", &UI_Battle_Damage::maxFill);
    schema.Field("maxAmount", &UI_Battle_Damage::maxAmount);
}

void UI_Battle_Damage::SetUp() {
    BattleManager::Inst()->OnTeamHpChanged.Disconnect(this);
    BattleManager::Inst()->OnTeamHpChanged.Connect(this, &UI_Battle_Damage::UpdateInfo);
    UpdateInfo();
}

void UI_Battle_Damage::UpdateInfo() {
    const float range = maxFill - minFill;
    // An even battle sits midway between the two fills. With the defaults 0.3, 0.7 and 10000, an
    // advantage of 0 gives 0.5, one of 5000 gives 0.3 + 0.2 + 0.4 * 0.25 = 0.6, and one of -10000
    // gives 0.3. `maxAmount` must not be 0.
    imgFill->SetFillAmount(minFill + range * 0.5f + range * (BattleManager::Inst()->Advantage() / maxAmount * 0.5f));
}

void UIBattleResult::Describe(Schema<UIBattleResult>& schema) {
    schema.Field("goVictory", &UIBattleResult::goVictory).Required();
    schema.Field("goDefeat", &UIBattleResult::goDefeat).Required();
    schema.Field("goDraw", &UIBattleResult::goDraw).Required();
}

void UIBattleResult::SetUp() {
    BattleManager::Inst()->OnBattleFinish.Disconnect(this);
    BattleManager::Inst()->OnBattleFinish.Connect(this, &UIBattleResult::ShowResult);
}

void UIBattleResult::ShowResult(BattleWin win) {
    // The result indexes this array, so its order has to match that of `BattleWin`: win, lose,
    // draw.
    const std::array banners{goVictory, goDefeat, goDraw};
    // Clears whatever banner was left showing, so that just one is seen.
    for (const auto& banner : banners) banner->SetActive(false);
    Object().SetActive(true);
    banners.at(size_t(win))->SetActive(true);
    if (win == BattleWin::Win) PlayInfo::Inst()->SetDirty();
}

void UIBattleTimer::Describe(Schema<UIBattleTimer>& schema) {
    schema.Field("timeText", &UIBattleTimer::timeText).Required();
}

void UIBattleTimer::OnEnable() { EventManager::AddEventListener(this, &UIBattleTimer::OnGameEvent); }

void UIBattleTimer::OnDisable() { EventManager::RemoveEventListener(this, &UIBattleTimer::OnGameEvent); }

void UIBattleTimer::OnGameEvent(GameEvent gameEvent, const Values& values) {
    constexpr float kTenthsFrom = 5;
    // Tested before `values` is read, since other events may carry other values or none.
    if (gameEvent != GameEvent::BATTLE_UPDATE_TIME) return;
    const float left = values[0].As<float>();
    // 12.4 shows as "12" and 4.27 as "4.3". Exactly 5 already has its decimal, "5.0", and anything
    // from 0 down reads "TIME END".
    timeText->SetText(left <= 0 ? "TIME END" : ToText(left, left > kTenthsFrom ? "F0" : "F1"));
}

}  // namespace hexfief
