/*
 * Declares a popup that keeps one selected soldier row and the team it may be chosen for, next to
 * the widgets that show them.
 */
#pragma once

#include "engine/scene/Prefab.h"
#include "engine/ui/ScrollList.h"
#include "game/player/UnitTeam.h"
#include "game/screens/army/SoldierWidgets.h"
#include "game/ui/CountStepper.h"
#include "game/ui/NPanel.h"

namespace hexfief {

/// Lists the owned soldiers. Opened with a team, it chooses that team's soldiers and their number.
class PopupSelectUnit final : public NPanel {
public:
    static void Describe(Schema<PopupSelectUnit>& schema);

    void OnOpen(const Values& values) override;
    void OnGameEvent(GameEvent gameEvent, const Values& values) override;

private:
    bool IsUnavailable(const UnitDataRow& unit) const;
    void SetUnitList();
    Sequence SelectFirst();
    void SetSelectedUnitInfo(const std::string& unitId);
    void OnClickSelect();
    void OnClickMatchupDiagram();

    Prefab goItemUnit;
    Ref<GameObject> goUnitInfo, goNoUnit;
    Ref<SoldierFace> face;
    Ref<Label> txtUnitName, txtUnitType, txtUnitDesc;
    Ref<Label> txtUnitStat0Value, txtUnitStat1Value, txtUnitStat2Value;
    Ref<CountStepper> selectedCount;
    Ref<ScrollList> scrollUnit;
    Ref<Label> txtCancelButton;
    Ref<GameObject> goSelectButton;

    // Shared ownership keeps the team alive for as long as the popup holds it.
    std::shared_ptr<UnitTeam> team;
    // A borrowed row that the popup neither owns nor deletes. It starts as null, so code that can
    // run before a selection has to test it.
    const UnitDataRow* selectedUnit = nullptr;
};

}  // namespace hexfief
