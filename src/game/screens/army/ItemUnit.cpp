/*
 * Fills a list entry with one kind of soldier and shows whether it is unavailable. A click only
 * sends the kind's id out as an event; the entry sets or clears its own mark when it hears one.
 */
#include "game/screens/army/ItemUnit.h"

#include "engine/core/Format.h"
#include "game/player/PlayInfo.h"
#include "game/tables/VrbDataUtil.h"

namespace hexfief {

HEXFIEF_COMPONENT(ItemUnit);

void ItemUnit::Describe(Schema<ItemUnit>& schema) {
    schema.Field("imgSelected", &ItemUnit::imgSelected).Required();
    schema.Field("face", &ItemUnit::face).Required();
    schema.Field("txtCount", &ItemUnit::txtCount).Required();
    schema.Field("txtName", &ItemUnit::txtName).Required();
    schema.Field("goUnavailable", &ItemUnit::goUnavailable).Required();
    schema.Action("OnClick", &ItemUnit::OnClick);
}

void ItemUnit::SetUnit(const UnitDataRow& unit, bool unavailable) {
    const auto info = PlayInfo::Inst();
    unitId = unit.id;
    face->Show(unit);
    txtName->SetText(VrbDataUtil::Name(&unit));
    // Free soldiers come first, then all that are owned: 30 free of 50 reads "30 / 50".
    txtCount->SetText(Format("{0} / {1}", info->GetFreeUnitCount(unitId), info->GetUnitCount(unitId)));
    goUnavailable->SetActive(unavailable);
}

// The same event tells `PopupSelectUnit` which kind to show in detail.
void ItemUnit::OnClick() { EventManager::RequestEvent(GameEvent::UnitSlotClicked, {unitId}); }

void ItemUnit::OnGameEvent(GameEvent gameEvent, const Values& values) {
    if (gameEvent == GameEvent::UnitSlotClicked) imgSelected->SetActive(values[0].As<std::string>() == unitId);
}

}  // namespace hexfief
