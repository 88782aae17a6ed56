/*
 * Declares a building slot that listens for selections only while it is enabled.
 */
#pragma once

#include "game/framework/EventManager.h"

namespace hexfief {

struct BuildingDataRow;
class Image;
class Label;

HEXFIEF_ENUM(UI_BuildingInfoItemType, Empty, Locked, CastleInfo, Buildable);

/// A building on offer, or one of the castle's plots. Only an offer takes taps.
class ItemBuildingType final : public Component {
public:
    static void Describe(Schema<ItemBuildingType>& schema);

    // The row may be null. The unlock level matters to a locked slot, whose mark is the one shown
    // with it.
    void SetData(UI_BuildingInfoItemType type, const BuildingDataRow* data, int unlockLevel = 0);
    void OnClick();

private:
    void OnEnable() override { EventManager::AddEventListener(this, &ItemBuildingType::OnGameEvent); }
    void OnDisable() override { EventManager::RemoveEventListener(this, &ItemBuildingType::OnGameEvent); }
    void OnGameEvent(GameEvent gameEvent, const Values& values);

    Ref<GameObject> goInfo, goEmpty, goLocked, goSelected, goLevel;
    Ref<Image> imgPortrait;
    Ref<Label> txtName, txtLevel, txtUnlockLevel;
    // Held without ownership, so the row must outlive the slot's use of it.
    const BuildingDataRow* buildingData = nullptr;
};

}  // namespace hexfief
