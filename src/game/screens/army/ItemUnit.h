/*
 * Declares a soldier entry that hears events while it is enabled and knows its own click by the id
 * stored in `SetUnit`.
 */
#pragma once

#include "game/framework/EventManager.h"
#include "game/screens/army/SoldierWidgets.h"

namespace hexfief {

/// An owned kind of soldier in "PopupSelectUnit".
class ItemUnit final : public Component {
public:
    static void Describe(Schema<ItemUnit>& schema);

    // `unavailable` only shows a mark and blocks no click; `PopupSelectUnit` turns the kind down
    // on confirming.
    void SetUnit(const UnitDataRow& unit, bool unavailable);
    void OnClick();

private:
    void OnEnable() override { EventManager::AddEventListener(this, &ItemUnit::OnGameEvent); }
    void OnDisable() override { EventManager::RemoveEventListener(this, &ItemUnit::OnGameEvent); }
    void OnGameEvent(GameEvent gameEvent, const Values& values);

    Ref<GameObject> imgSelected;
    Ref<SoldierFace> face;
    Ref<Label> txtCount, txtName;
    Ref<GameObject> goUnavailable;
    std::string unitId;
};

}  // namespace hexfief
