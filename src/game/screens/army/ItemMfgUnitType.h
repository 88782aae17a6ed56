/*
 * Declares a list entry that listens for events only while it is enabled.
 */
#pragma once

#include "game/framework/EventManager.h"
#include "game/screens/army/SoldierWidgets.h"

namespace hexfief {

/// A kind of soldier on offer in "PopupMfgSoldiers".
class ItemMfgUnitType final : public Component {
public:
    static void Describe(Schema<ItemMfgUnitType>& schema);

    void SetData(const UnitDataRow& unit);
    void OnClick();

private:
    void OnEnable() override { EventManager::AddEventListener(this, &ItemMfgUnitType::OnGameEvent); }
    void OnDisable() override { EventManager::RemoveEventListener(this, &ItemMfgUnitType::OnGameEvent); }
    void OnGameEvent(GameEvent gameEvent, const Values& values);

    Ref<GameObject> goSelected;
    Ref<SoldierFace> face;
    // The id from the last `SetData`; the click sends it, and the mark is decided by comparing
    // with it.
    std::string UnitId;
};

}  // namespace hexfief
