/*
 * Fills two small displays: the lord's level with its experience, and a passive skill. LordCard
 * reads PlayInfo when it is enabled and does not follow later changes while it stays on.
 * ItemPassiveSkill is filled by its owner through SetOwned or SetOffered, which differ in icon and
 * level text and share SetData.
 */
#include "game/screens/heroes/LordWidgets.h"

#include "engine/core/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "game/framework/ORVAExtension.h"
#include "game/player/PlayInfo.h"
#include "game/tables/TD.h"

namespace hexfief {

HEXFIEF_COMPONENT(LordCard);
HEXFIEF_COMPONENT(ItemPassiveSkill);

void LordCard::Describe(Schema<LordCard>& schema) {
    schema.Field("txtLevel", &LordCard::txtLevel).Required();
    schema.Field("txtExp", &LordCard::txtExp).Required();
    schema.Field("sliderExp", &LordCard::sliderExp).Required();
}

void LordCard::OnEnable() {
    const auto info = PlayInfo::Inst();
    txtLevel->SetText(Format("Lv.{0}", info->PlayerLord->Level));
    txtExp->SetText(Format("{0} / {1}", info->GetCurrentExp(), info->GetNextLevelExp()));
    // Both are made float before the division so that the fraction survives: 30 of 120 gives 0.25.
    sliderExp->SetValue(float(info->GetCurrentExp()) / float(info->GetNextLevelExp()));
}

void ItemPassiveSkill::Describe(Schema<ItemPassiveSkill>& schema) {
    schema.Field("imgIcon", &ItemPassiveSkill::imgIcon).Required();
    schema.Field("txtName", &ItemPassiveSkill::txtName).Required();
    schema.Field("txtDesc", &ItemPassiveSkill::txtDesc).Required();
    schema.Field("txtLevel", &ItemPassiveSkill::txtLevel).Required();
}

void ItemPassiveSkill::SetOwned(const PassiveSkillDataRow& skill) {
    // An owned skill of level 2 shows a bare 2 and one of level 3 shows MAX, so this must change
    // if skills gain a further level.
    constexpr int kLastLevel = 3;
    const int level = skill.passiveSkillLevel;
    SetData(skill, skill.passivePrefab_Small, level == kLastLevel ? "MAX" : ToText(level));
}

void ItemPassiveSkill::SetOffered(const PassiveSkillDataRow& skill) {
    SetData(skill, skill.passivePrefab_Big, Format("Lv.{0}", skill.passiveSkillLevel));
}

void ItemPassiveSkill::SetData(const PassiveSkillDataRow& skill, const std::string& icon, const std::string& level) {
    ORVAExtension::LoadImageAsync(imgIcon, icon);
    txtName->SetText(TD::LanguageString(skill.id, LanguageSuffixType::Name));
    // The description is itself a format, filled in with the skill's passiveFigure.
    txtDesc->SetText(Format(TD::LanguageString(skill.id, LanguageSuffixType::Desc), skill.passiveFigure));
    txtLevel->SetText(level);
}

}  // namespace hexfief
