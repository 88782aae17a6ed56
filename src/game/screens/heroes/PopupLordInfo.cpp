/*
 * Fills the lord popup from the player's lord and two shared managers when it opens, then keeps
 * the stamina part current through game events. OnOpen writes the figures and adds a list item for
 * each passive skill found in the tables. A later StaminaChanged event moves the slider and writes
 * the time text from its own values, without going back to the lord or the manager. The other
 * figures are a snapshot taken on opening.
 */
#include "engine/core/Format.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/Slider.h"
#include "game/framework/ORVAExtension.h"
#include "game/player/GamePlayManager.h"
#include "game/player/PlayInfo.h"
#include "game/player/StaminaManager.h"
#include "game/screens/heroes/LordWidgets.h"
#include "game/tables/TD.h"
#include "game/ui/NPanel.h"

namespace hexfief {

/// The lord's values, stamina and passive skills.
class PopupLordInfo final : public NPanel {
public:
    static void Describe(Schema<PopupLordInfo>& schema) {
        schema.Base<NPanel>();
        schema.Field("goItemPassiveSkill", &PopupLordInfo::goItemPassiveSkill).Required();
        schema.Field("scrPassiveSkills", &PopupLordInfo::scrPassiveSkills).Required();
        schema.Field("goNoSkill", &PopupLordInfo::goNoSkill).Required();
        schema.Field("sliderStamina", &PopupLordInfo::sliderStamina).Required();
        schema.Field("txtStaminaRecovery", &PopupLordInfo::txtStaminaRecovery).Required();
        schema.Field("txtStaminaTime", &PopupLordInfo::txtStaminaTime).Required();
        schema.Field("txtStatAttack", &PopupLordInfo::txtStatAttack).Required();
        schema.Field("txtStatDefence", &PopupLordInfo::txtStatDefence).Required();
        schema.Field("txtStatLuck", &PopupLordInfo::txtStatLuck).Required();
        schema.Field("txtStatCommand", &PopupLordInfo::txtStatCommand).Required();
        schema.Field("txtStatViewRange", &PopupLordInfo::txtStatViewRange).Required();
    }

    void OnOpen(const Values& values) override {
        NPanel::OnOpen(values);
        // The lord is dereferenced at once, so the player must have one before this popup is
        // opened.
        const Lord& lord = *PlayInfo::Inst()->PlayerLord;
        SetData(lord);
        SetSkillList(lord);
    }

    void OnGameEvent(GameEvent gameEvent, const Values& values) override {
        if (gameEvent != GameEvent::StaminaChanged) return;
        // The event carries the current stamina, the maximum and a time, in that order. The slider
        // takes the first two as a share: 30 of 120 gives 0.25.
        sliderStamina->SetValue(values[0].As<float>() / values[1].As<float>());
        txtStaminaTime->SetText(ORVAExtension::ToTimeString(values[2].As<float>()));
    }

private:
    void SetData(const Lord& lord) {
        const auto stamina = StaminaManager::Inst();
        txtStaminaRecovery->SetText(ToText(stamina->StaminaRecovery()));
        sliderStamina->SetValue(stamina->Stamina() / stamina->MaxStamina());
        txtStatAttack->SetText(ToText(lord.Attack()));
        txtStatDefence->SetText(ToText(lord.Defence()));
        txtStatLuck->SetText(ToText(lord.Luck()));
        txtStatCommand->SetText(ToText(lord.Command()));
        // The view range has one value for the night and one for every other time of day, chosen
        // by the time at which the popup opens.
        const bool isNight = GamePlayManager::Inst()->dayTime == DayTimeType::Night;
        txtStatViewRange->SetText(ToText(isNight ? lord.NightSight() : lord.DaySight()));
    }

    void SetSkillList(const Lord& lord) {
        goNoSkill->SetActive(lord.PassiveSkillIds.empty());
        for (const std::string& id : lord.PassiveSkillIds) {
            // An id without a row in the table adds no item, and the loop goes on with the next
            // one.
            if (const PassiveSkillDataRow* skill = TD::PassiveSkill(id)) {
                Instantiate<ItemPassiveSkill>(goItemPassiveSkill, scrPassiveSkills->Content())->SetOwned(*skill);
            }
        }
    }

    Prefab goItemPassiveSkill;
    Ref<ScrollList> scrPassiveSkills;
    Ref<GameObject> goNoSkill;
    Ref<Slider> sliderStamina;
    Ref<Label> txtStaminaRecovery, txtStaminaTime;
    Ref<Label> txtStatAttack, txtStatDefence, txtStatLuck, txtStatCommand, txtStatViewRange;
};

HEXFIEF_COMPONENT(PopupLordInfo);

}  // namespace hexfief
