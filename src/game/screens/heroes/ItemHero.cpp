/*
 * Shows one hero as a list entry and reports clicks on it. SetHero fills the entry and keeps the
 * hero's id, which OnClick sends with HeroSlotClicked. Each listening entry compares the id it
 * receives with its own to set its highlight.
 */
#include "game/screens/heroes/ItemHero.h"

#include "engine/core/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/framework/ORVAExtension.h"
#include "game/player/PlayInfo.h"
#include "game/tables/VrbDataUtil.h"

namespace hexfief {

HEXFIEF_COMPONENT(ItemHero);

void ItemHero::Describe(Schema<ItemHero>& schema) {
    schema.Field("txtLevel", &ItemHero::txtLevel).Required();
    schema.Field("txtName", &ItemHero::txtName).Required();
    schema.Field("imgType", &ItemHero::imgType).Required();
    schema.Field("imgHero", &ItemHero::imgHero).Required();
    schema.Field("imgBg", &ItemHero::imgBg).Required();
    schema.Field("goSelected", &ItemHero::goSelected).Required();
    schema.Field("goAssigned", &ItemHero::goAssigned).Required();
    schema.Field("goDispatched", &ItemHero::goDispatched).Required();
    schema.Action("OnClick", &ItemHero::OnClick);
}

void ItemHero::SetHero(const HeroDataRow& row, int teamIndex) {
    const auto info = PlayInfo::Inst();
    heroId = row.id;
    txtLevel->SetText(Format("Lv.{0}", info->GetHeroLevel(heroId)));
    txtName->SetText(VrbDataUtil::Name(&row));
    ORVAExtension::LoadImageAsync(imgType, row.addressTypeIcon);
    ORVAExtension::LoadImageAsync(imgHero, row.addressPortraitDot);
    ORVAExtension::LoadImageAsync(imgBg, row.addressPortrait);
    // The sign of teamIndex picks the mark, so the two never show together: index 0 can show only
    // the assigned mark, and -1 only the dispatched one.
    goAssigned->SetActive(teamIndex >= 0 && info->IsHeroAssigned(heroId));
    goDispatched->SetActive(teamIndex < 0 && info->IsHeroDispatched(heroId));
}

void ItemHero::OnGameEvent(GameEvent gameEvent, const Values& values) {
    // Entries with another id switch their highlight off here, so the one chosen before clears
    // itself.
    if (gameEvent == GameEvent::HeroSlotClicked) goSelected->SetActive(values[0].As<std::string>() == heroId);
}

}  // namespace hexfief
