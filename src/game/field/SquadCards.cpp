/*
 * Fills the small squad card and the soldier widgets that it shares with the squad popup.
 * `UI_SimpleSquadInfo::Set` gives each hero slot a hero or null, fills the soldiers and clears the
 * match-up. `SetMatchUp` must therefore come after `Set`, or its verdict is hidden again.
 */
#include "game/field/SquadCards.h"

#include "game/framework/NDebug.h"
#include "game/framework/ORVAExtension.h"
#include "game/framework/ORVATextUtil.h"
#include "game/player/Formulas.h"
#include "game/tables/RowOf.h"

namespace hexfief {

HEXFIEF_COMPONENT(UI_Item_SimpleSquadInfo_Hero);
HEXFIEF_COMPONENT(UI_SimpleSquadInfo);
HEXFIEF_COMPONENT(UI_SimpleOutpostInfo);

void UI_Item_SimpleSquadInfo_Hero::Describe(Schema<UI_Item_SimpleSquadInfo_Hero>& schema) {
    schema.Field("imgPortrait", &UI_Item_SimpleSquadInfo_Hero::imgPortrait).Required();
    schema.Field("imgHpBarMask", &UI_Item_SimpleSquadInfo_Hero::imgHpBarMask).Required();
}

// The pointer is read only during the call and is not kept, so it may point into the squad's list
// of heroes.
void UI_Item_SimpleSquadInfo_Hero::Set(const SquadHeroInfo* info) {
    Object().SetActive(info != nullptr);
    if (!info) return;
    ORVAExtension::LoadImageAsync(imgPortrait, RowOf<HeroDataRow>(info->id).addressPortrait);
    imgHpBarMask->SetFillAmount(info->HpRatio());
}

void SoldierWidgets::Describe(Schema<SoldierWidgets>& schema) {
    schema.Field("imgUnitPortrait", &SoldierWidgets::imgUnitPortrait).Required();
    schema.Field("imgUnitType", &SoldierWidgets::imgUnitType).Required();
    schema.Field("txtUnitTier", &SoldierWidgets::txtUnitTier).Required();
    schema.Field("txtUnitCount", &SoldierWidgets::txtUnitCount).Required();
    schema.Field("txtSquadPower", &SoldierWidgets::txtSquadPower).Required();
}

void SoldierWidgets::Set(const SquadInfo& info) const {
    // The list holds the widgets as plain components, so that images and labels can be switched in
    // one loop.
    const std::initializer_list<Ref<Component>> widgets{imgUnitPortrait, imgUnitType, txtUnitTier, txtUnitCount,
                                                        txtSquadPower};
    // Runs before the check below, so that a squad without a `unitId` does not leave the last
    // squad's soldiers on show. A valid squad switches the widgets on again.
    for (const auto& widget : widgets) widget->Object().SetActive(!info.unitId.empty());
    if (info.unitId.empty()) return NDebug::LogError("unitId is null");

    const auto& unit = RowOf<UnitDataRow>(info.unitId);
    // An enemy squad's soldiers are shown in the enemy's colours, not in the player's.
    const bool isEnemy = info.factionType == FactionType::Enemy;
    ORVAExtension::LoadImageAsync(imgUnitPortrait, isEnemy ? unit.addressPortraitEnemy : unit.addressPortraitPlayer);
    ORVAExtension::LoadImageAsync(imgUnitType, unit.addressTypeIcon);
    txtUnitTier->SetText(ORVATextUtil::GetNumberToRomanString(unit.grade));
    // Gives the living over all: three soldiers with health 50, 0 and 30 read "2/3".
    txtUnitCount->SetText(info.GetUnitConditionString());
    txtSquadPower->SetText(Format("{0:N0}", KQFormula::GetSquadPower(info)));
}

void UI_SimpleSquadInfo::Describe(Schema<UI_SimpleSquadInfo>& schema) {
    schema.Field("heroSlots", &UI_SimpleSquadInfo::heroSlots).Required();
    schema.Field("soldiers", &UI_SimpleSquadInfo::soldiers).Required();
    schema.Field("txtMatchup", &UI_SimpleSquadInfo::txtMatchup).Required();
    schema.Field("goMatchups", &UI_SimpleSquadInfo::goMatchups).Required();
}

// `info` must not be null, as it is read at once. The card shares ownership of it, but the widgets
// show its values as of this call and change only when `Set` is called again.
void UI_SimpleSquadInfo::Set(std::shared_ptr<SquadInfo> info) {
    squadInfo = std::move(info);
    const auto& heroes = squadInfo->heroInfos;
    // Slots without a hero get null and hide themselves. With three slots and one hero, slots 1
    // and 2 are hidden.
    for (size_t i = 0; i < heroSlots.size(); ++i) heroSlots[i]->Set(i < heroes.size() ? &heroes[i] : nullptr);
    soldiers.Set(*squadInfo);
    txtMatchup->Object().SetActive(false);
    ShowMarker(-1);
}

void UI_SimpleSquadInfo::SetMatchUp(float ratio) {
    static constexpr std::array kVerdicts{"Tie", "Advantage", "Disadvantage"};
    // The verdict indexes both `kVerdicts` and `goMatchups`, so the two must keep the same order.
    // A ratio of 0.2 gives 1, "Advantage". NaN fails all three comparisons and gives -1, which
    // shows an empty text and no marker.
    const int verdict = ratio == 0 ? 0 : ratio > 0 ? 1 : ratio < 0 ? 2 : -1;
    txtMatchup->Object().SetActive(true);
    txtMatchup->SetText(verdict < 0 ? "" : kVerdicts[verdict]);
    ShowMarker(verdict);
}

void UI_SimpleSquadInfo::ShowMarker(int index) {
    // An index that fits no marker switches all of them off, which is how -1 clears the card.
    for (int i = 0; i < int(goMatchups.size()); ++i) goMatchups[i]->SetActive(i == index);
}

}  // namespace hexfief
