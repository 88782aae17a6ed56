/*
 * Draws unit slots and turns clicks and drags on them into events. A slot does not move units
 * itself: it sends its id, count and side, and the open panel decides, calls MoveUnits and refills
 * its lists. Selection travels by event too, so that every listening slot can update its own mark.
 */
#include "game/screens/units/UnitSlots.h"

#include "engine/core/Format.h"
#include "engine/ui/Canvas.h"
#include "game/framework/EventManager.h"
#include "game/framework/ORVAExtension.h"
#include "game/tables/TD.h"

namespace hexfief {

HEXFIEF_COMPONENT(ItemDeadUnit);
HEXFIEF_COMPONENT(ItemUnitSlot);
HEXFIEF_COMPONENT(ItemReserveUnitSlot);
HEXFIEF_COMPONENT(ItemUnitDeleteSlot);
HEXFIEF_COMPONENT(GhostLayer);

void MoveUnits(const std::string& unitId, int count, IdCounts& from, IdCounts& to) {
    if (count == 0) return;
    // A kind that reaches 0 is erased, so it gets no empty slot. The id is used again after that,
    // so it must not refer to the key inside the source map.
    if (from.contains(unitId) && (from[unitId] -= count) <= 0) from.erase(unitId);
    to[unitId] += count;
}

void UnitSlot::Describe(Schema<UnitSlot>& schema) {
    schema.Field("imgFrame", &UnitSlot::imgFrame).Required();
    schema.Field("imgUnit", &UnitSlot::imgUnit).Required();
    schema.Field("txtTier", &UnitSlot::txtTier).Required();
    schema.Field("imgType", &UnitSlot::imgType).Required();
    schema.Field("txtCount", &UnitSlot::txtCount).Required();
    schema.Field("countFormat", &UnitSlot::countFormat);
}

void UnitSlot::SetData(const std::string& id, int amount) {
    const CombatUnitDataRow* unit = TD::CombatUnit(id);
    // An unknown id leaves the slot as it was.
    if (!unit) return;
    unitId = id;
    count = amount;
    // Tiers outside 1 to 7 take the nearest frame: 9 uses ui_tier_7.
    imgFrame->sprite = Format("ui_tier_{0}", Clamp(unit->tier, 1, 7));
    ORVAExtension::LoadImageAsync(imgUnit, unit->addressPortraitDot);
    txtTier->SetText(ORVAExtension::TierToString(unit->tier));
    ORVAExtension::LoadImageAsync(imgType, unit->addressTypeIcon);
    txtCount->SetText(Format(countFormat, count));
}

void MovableUnitSlot::Describe(Schema<MovableUnitSlot>& schema) {
    schema.Base<UnitSlot>();
    schema.Field("goSelected", &MovableUnitSlot::goSelected).Required();
    schema.Action("OnClick", &MovableUnitSlot::OnClick);
}

void MovableUnitSlot::OnEnable() { EventManager::AddEventListener(this, &MovableUnitSlot::OnGameEvent); }

void MovableUnitSlot::OnDisable() {
    EventManager::RemoveEventListener(this, &MovableUnitSlot::OnGameEvent);
    // A slot switched off in mid-drag would otherwise leave its ghost behind.
    Destroy(goTempGhost);
}

bool MovableUnitSlot::WantsDrag(const PointerEvent& event) const {
    const auto list = Object().GetInParent<ScrollList>();
    // A drag needs a GhostLayer above the slot, which OnBeginDrag uses unchecked, and yields to
    // the list when the gesture would scroll it.
    return !goTempGhost && Object().GetInParent<GhostLayer>() && !(list && list->WouldScroll(event));
}

void MovableUnitSlot::OnBeginDrag(const PointerEvent& event) {
    goTempGhost = Instantiate(Ref<GameObject>(Object()), Object().GetInParent<GhostLayer>()->Object());
    const auto group = goTempGhost->Add<CanvasGroup>();
    group->alpha = 0.5f;
    // The ghost lies under the pointer and must not catch presses meant for what is below.
    group->blocksPresses = false;
    OnDrag(event);
}

void MovableUnitSlot::OnDrag(const PointerEvent& event) {
    if (goTempGhost) goTempGhost->SetPosition(Vec3(event.position, 0));
}

void MovableUnitSlot::OnEndDrag(const PointerEvent&) {
    if (!goTempGhost) return;
    // The request carries the ghost, so it goes out before the ghost is destroyed.
    RequestMove(goTempGhost);
    Destroy(goTempGhost);
}

void OrganizationSlot::OnClick() { EventManager::RequestEvent(GameEvent::UI_SquadUnitSelected, {unitId, inSquad}); }

void OrganizationSlot::OnGameEvent(GameEvent gameEvent, const Values& values) {
    if (gameEvent != GameEvent::UI_SquadUnitSelected) return;
    // The id alone is not enough, as the same kind can stand in both squad and reserve.
    goSelected->SetActive(values[0].As<std::string>() == unitId && values[1].As<bool>() == inSquad);
}

void OrganizationSlot::RequestMove(Ref<GameObject> ghost) {
    EventManager::RequestEvent(inSquad ? GameEvent::UI_MoveSquadUnit : GameEvent::UI_MoveReserveUnit,
                               {unitId, count, ghost});
}

void ItemUnitDeleteSlot::OnClick() {
    EventManager::RequestEvent(GameEvent::UnitDeleteSlotSelected, {unitId, count, willDelete});
}

void ItemUnitDeleteSlot::OnGameEvent(GameEvent gameEvent, const Values& values) {
    if (gameEvent != GameEvent::UnitDeleteSlotSelected) return;
    goSelected->SetActive(values[0].As<std::string>() == unitId && values[2].As<bool>() == willDelete);
}

void ItemUnitDeleteSlot::RequestMove(Ref<GameObject> ghost) {
    EventManager::RequestEvent(GameEvent::UI_MoveDeleteUnit, {unitId, count, ghost, willDelete});
}

}  // namespace hexfief
