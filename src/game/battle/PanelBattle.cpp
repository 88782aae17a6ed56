/*
 * Shows the state of a running battle and turns clicks into game events. OnOpen reads
 * BattleManager, so the battle and its units must exist before the panel opens; it sets up the
 * widgets and fills both rows of hero slots from the squads. After that, hero health arrives
 * through OnGameEvent, sent by HeroUnit whenever a hero is hurt. A hero's idx ties its unit to its
 * slot.
 */
#include "game/battle/BattleWidgets.h"
#include "game/ui/NPanel.h"
#include "game/ui/UIHeroSlot.h"
#include "game/ui/UIManager.h"

namespace hexfief {

/// The head-up display of the side-view battle. It only watches, and moves the camera.
class PanelBattle final : public NPanel {
public:
    static void Describe(Schema<PanelBattle>& schema) {
        schema.Base<NPanel>();
        schema.Field("playerUnitCondition", &PanelBattle::playerUnitCondition).Required();
        schema.Field("enemyUnitCondition", &PanelBattle::enemyUnitCondition).Required();
        schema.Field("uiBattleDamage", &PanelBattle::uiBattleDamage).Required();
        schema.Field("playerHeroSlots", &PanelBattle::playerHeroSlots).Required();
        schema.Field("enemyHeroSlots", &PanelBattle::enemyHeroSlots).Required();
        schema.Field("battleResult", &PanelBattle::battleResult).Required();
        schema.Action("OnClick_FollowRandom", &PanelBattle::OnClick_FollowRandom);
        // One template serves both sides, since the click itself brings only the slot's index; the
        // side is fixed here.
        schema.Action("OnClick_HeroSlot_Player", &PanelBattle::OnClick_HeroSlot<true>);
        schema.Action("OnClick_HeroSlot_Enemy", &PanelBattle::OnClick_HeroSlot<false>);
        schema.Action("OnClick_ExitBattle", &PanelBattle::OnClick_ExitBattle);
    }

    void OnOpen(const Values& values) override {
        // The loading popup is told it is complete before it is closed.
        if (UIManager::IsOpened("PopupLoading")) {
            EventManager::RequestEvent(GameEvent::LoadingProgress, {1.0f});
            UIManager::Close("PopupLoading");
        }
        NPanel::OnOpen(values);
        const auto battle = BattleManager::Inst();
        playerUnitCondition->SetUp();
        enemyUnitCondition->SetUp();
        uiBattleDamage->SetUp();
        ShowHeroes(playerHeroSlots, *battle->Info().playerSquadInfo, battle->PlayerUnits);
        ShowHeroes(enemyHeroSlots, *battle->Info().enemySquadInfo, battle->EnemyUnits);
        battleResult->SetUp();
    }

    void OnGameEvent(GameEvent gameEvent, const Values& values) override {
        if (gameEvent != GameEvent::FIELD_Hero_UpdateHpGauge) return;
        const auto hero = values[0].As<Ref<FieldUnit>>().Cast<HeroUnit>();
        // The cast gives null for a unit that is not a hero, and such an event is dropped.
        if (!hero) return;
        UIHeroSlot& slot = *(hero->IsPlayer() ? playerHeroSlots : enemyHeroSlots).at(hero->idx);
        slot.FillHPBar(hero->HealthRatio());
        // At zero health the slot is set again with 0 health, as ShowHeroes would do for a hero
        // who enters the battle with none.
        if (hero->CurHealth <= 0) slot.SetHero(hero->id, 0);
    }

private:
    using Slots = std::vector<Ref<UIHeroSlot>>;

    // Units are matched to slots by idx, but names and health come from the squad's list in its
    // order, so idx must be the hero's place in that list. With 5 slots and 3 heroes, slots 3 and
    // 4 are shown empty; heroes beyond the last slot are left out of the second loop.
    static void ShowHeroes(const Slots& slots, const SquadInfo& squad, const BattleManager::UnitList& units) {
        for (const auto& unit : units) {
            if (const auto hero = unit.Cast<HeroUnit>()) slots.at(hero->idx)->SetHeroUnit(hero);
        }
        for (size_t i = 0; i < slots.size(); ++i) {
            if (i < squad.heroInfos.size()) {
                slots[i]->SetHero(squad.heroInfos[i].id, squad.heroInfos[i].hp);
                slots[i]->FillHPBar(squad.heroInfos[i].HpRatio());
            } else {
                slots[i]->SetHero_Empty();
            }
        }
    }

    void OnClick_FollowRandom() { EventManager::RequestEvent(GameEvent::BATTLE_OnClick_Camera_Follow_RandomUnit); }

    template <bool isPlayer>
    void OnClick_HeroSlot(int idx) {
        EventManager::RequestEvent(GameEvent::BATTLE_OnClick_HeroSlot, {isPlayer, idx});
    }

    void OnClick_ExitBattle() {
        // The button does nothing until the battle is decided.
        if (!BattleManager::Inst()->IsGameOver()) return;
        OnClickClose();
        EventManager::RequestEvent(GameEvent::BATTLE_ExitToField);
    }

    Ref<UnitCondition> playerUnitCondition, enemyUnitCondition;
    Ref<UI_Battle_Damage> uiBattleDamage;
    Slots playerHeroSlots, enemyHeroSlots;
    Ref<UIBattleResult> battleResult;
};

HEXFIEF_COMPONENT(PanelBattle);

}  // namespace hexfief
