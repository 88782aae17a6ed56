/*
 * Draws one building slot in one of four states and marks the selected one among its peers. A tap
 * sends the slot's row as an event; each enabled slot hears it and compares the row with its own,
 * so the old mark goes out and the new one lights up without the slots knowing each other.
 */
#include "game/screens/map/ItemBuildingType.h"

#include "engine/core/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/framework/ORVAExtension.h"
#include "game/tables/VrbDataUtil.h"

namespace hexfief {

HEXFIEF_COMPONENT(ItemBuildingType);

void ItemBuildingType::Describe(Schema<ItemBuildingType>& schema) {
    schema.Field("goInfo", &ItemBuildingType::goInfo).Required();
    schema.Field("goEmpty", &ItemBuildingType::goEmpty).Required();
    schema.Field("goLocked", &ItemBuildingType::goLocked).Required();
    schema.Field("goSelected", &ItemBuildingType::goSelected).Required();
    schema.Field("goLevel", &ItemBuildingType::goLevel).Required();
    schema.Field("imgPortrait", &ItemBuildingType::imgPortrait).Required();
    schema.Field("txtName", &ItemBuildingType::txtName).Required();
    schema.Field("txtLevel", &ItemBuildingType::txtLevel).Required();
    schema.Field("txtUnlockLevel", &ItemBuildingType::txtUnlockLevel).Required();
    schema.Action("OnClick", &ItemBuildingType::OnClick);
}

void ItemBuildingType::SetData(UI_BuildingInfoItemType type, const BuildingDataRow* data, int unlockLevel) {
    using enum UI_BuildingInfoItemType;
    buildingData = data;
    Get<Button>()->SetEnabled(type == Buildable);
    // The information part depends on the row alone, not on the type. The empty and locked marks
    // depend on the type alone.
    goInfo->SetActive(data);
    goEmpty->SetActive(type == Empty);
    goLocked->SetActive(type == Locked);
    txtUnlockLevel->SetText(Format("Lv.{0}", unlockLevel));
    // Everything below reads the row. The unlock level is written above because a locked slot may
    // come without one.
    if (!data) return;
    txtName->SetText(VrbDataUtil::Name(data));
    // The level belongs to what already stands in the castle; an offer does not show it.
    goLevel->SetActive(type == CastleInfo);
    txtLevel->SetText(Format("Lv.{0}", data->level));
    ORVAExtension::LoadImageAsync(imgPortrait, data->addressPortraitAlly);
}

void ItemBuildingType::OnClick() { EventManager::RequestEvent(GameEvent::UI_ItemBuildingSelected, {buildingData}); }

void ItemBuildingType::OnGameEvent(GameEvent gameEvent, const Values& values) {
    if (gameEvent != GameEvent::UI_ItemBuildingSelected) return;
    // Rows are compared by address, so a slot matches only if it was given the very same row
    // object.
    goSelected->SetActive(values[0].As<const BuildingDataRow*>() == buildingData);
}

}  // namespace hexfief
