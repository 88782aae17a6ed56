/*
 * Shows a building row and, separately, the hero who works there. SetBuilding and SetHero do not
 * depend on each other, so a change of hero needs only the second call.
 */
#include "game/screens/map/BuildingCard.h"

#include "engine/core/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/framework/ORVAExtension.h"
#include "game/tables/TD.h"
#include "game/tables/VrbDataUtil.h"

namespace hexfief {

HEXFIEF_COMPONENT(BuildingCard);

void BuildingCard::Describe(Schema<BuildingCard>& schema) {
    schema.Field("imgBuilding", &BuildingCard::imgBuilding).Required();
    schema.Field("imgSkill", &BuildingCard::imgSkill).Required();
    schema.Field("imgHero", &BuildingCard::imgHero).Required();
    schema.Field("txtLevel", &BuildingCard::txtLevel).Required();
    schema.Field("txtName", &BuildingCard::txtName).Required();
    schema.Field("txtDesc", &BuildingCard::txtDesc).Required();
    schema.Field("txtHeroName", &BuildingCard::txtHeroName).Required();
    schema.Field("goSkill", &BuildingCard::goSkill).Required();
    schema.Field("goVacant", &BuildingCard::goVacant).Required();
    schema.Field("goTaken", &BuildingCard::goTaken).Required();
}

void BuildingCard::SetBuilding(const BuildingDataRow& row) {
    ORVAExtension::LoadImageAsync(imgBuilding, row.addressPortraitAlly);
    txtLevel->SetText(Format("Lv.{0}", row.level));
    txtName->SetText(VrbDataUtil::Name(&row));
    txtDesc->SetText(VrbDataUtil::Desc(&row));
    goSkill->SetActive(row.requiredHeroSkill != HeroSkillType::None);
    // The icon is set even when no skill is required; the line above has hidden its group by then.
    ORVAExtension::SetSkillIcon(imgSkill, row.requiredHeroSkill);
}

void BuildingCard::SetHero(const std::string& heroId) {
    const HeroDataRow* hero = TD::Hero(heroId);
    // Exactly one of the two faces is active. An id that the hero table does not know counts as
    // vacant, just like an empty one.
    goVacant->SetActive(!hero);
    goTaken->SetActive(hero);
    // The portrait and the name keep their former content here, inside the face that was just
    // hidden.
    if (!hero) return;
    ORVAExtension::LoadImageAsync(imgHero, hero->addressPortrait);
    txtHeroName->SetText(VrbDataUtil::Name(hero));
}

}  // namespace hexfief
