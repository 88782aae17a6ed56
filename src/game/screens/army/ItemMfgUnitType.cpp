/*
 * Shows one soldier row as a list entry and announces a click on it as an event that carries the
 * row's id. An entry that hears the event compares that id with its own, so one click sets its
 * mark and clears the others.
 */
#include "game/screens/army/ItemMfgUnitType.h"

namespace hexfief {

HEXFIEF_COMPONENT(ItemMfgUnitType);

void ItemMfgUnitType::Describe(Schema<ItemMfgUnitType>& schema) {
    schema.Field("goSelected", &ItemMfgUnitType::goSelected).Required();
    schema.Field("face", &ItemMfgUnitType::face).Required();
    schema.Action("OnClick", &ItemMfgUnitType::OnClick);
}

void ItemMfgUnitType::SetData(const UnitDataRow& unit) {
    UnitId = unit.id;
    // The list numbers the first three grades only.
    face->Show(unit, 3);
}

void ItemMfgUnitType::OnClick() { EventManager::RequestEvent(GameEvent::UI_ItemMfgUnitTypeClicked, {UnitId}); }

void ItemMfgUnitType::OnGameEvent(GameEvent gameEvent, const Values& values) {
    if (gameEvent == GameEvent::UI_ItemMfgUnitTypeClicked) goSelected->SetActive(values[0].As<std::string>() == UnitId);
}

}  // namespace hexfief
