#include "engine/core/Format.h"
#include "game/framework/ORVAExtension.h"
#include "game/screens/deck/ItemSpellCard.h"
#include "game/screens/units/UnitCard.h"
#include "game/tables/TD.h"
#include "game/ui/NPanel.h"

namespace hexfief {

/// Tells of one combat unit, spell card or passive skill; the beginning of its id says which.
class PopupSubInformation final : public NPanel {
public:
    static void Describe(Schema<PopupSubInformation>& schema) {
        using Self = PopupSubInformation;
        schema.Base<NPanel>();
        schema.Field("unitInfo", &Self::unitInfo).Required();
        schema.Field("spellCardInfo", &Self::spellCardInfo).Required();
        schema.Field("goSkillInfo", &Self::goSkillInfo).Required();
        schema.Field("imgSkillIcon", &Self::imgSkillIcon).Required();
        schema.Field("txtSkillLevel", &Self::txtSkillLevel).Required();
        schema.Field("txtSkillName", &Self::txtSkillName).Required();
        schema.Field("txtSkillDesc", &Self::txtSkillDesc).Required();
    }

    void OnOpen(const Values& values) override {
        NPanel::OnOpen(values);
        if (values.empty()) return OnClickClose();
        const std::string id = values[0].Is<std::string>() ? values[0].As<std::string>() : "";
        const auto* unit = id.starts_with("unit") ? TD::CombatUnit(id) : nullptr;
        const auto* card = id.starts_with("spell") ? TD::SpellCard(id) : nullptr;
        const auto* skill = id.starts_with("skill") ? TD::PassiveSkill(id) : nullptr;
        unitInfo->Object().SetActive(unit);
        spellCardInfo->Object().SetActive(card);
        goSkillInfo->SetActive(skill);
        if (unit) unitInfo->Show(*unit);
        if (card) spellCardInfo->Show(*card);
        if (skill) SetSkillData(*skill);
    }

private:
    void SetSkillData(const PassiveSkillDataRow& skill) {
        ORVAExtension::LoadImageAsync(imgSkillIcon, skill.passivePrefab_Big);
        txtSkillLevel->SetText(Format("Lv.{0}", skill.passiveSkillLevel));
        txtSkillName->SetText(TD::LanguageString(skill.id, LanguageSuffixType::Name));
        txtSkillDesc->SetText(Format(TD::LanguageString(skill.id, LanguageSuffixType::Desc), skill.passiveFigure));
    }

    Ref<UnitCard> unitInfo;
    Ref<SpellCardInfo> spellCardInfo;
    Ref<GameObject> goSkillInfo;
    Ref<Image> imgSkillIcon;
    Ref<Label> txtSkillLevel, txtSkillName, txtSkillDesc;
};
HEXFIEF_COMPONENT(PopupSubInformation);

}  // namespace hexfief
