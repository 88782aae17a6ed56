/*
 * Lists the player's soldiers and, when opened with a team, lets some of them be picked for it.
 * Without a team the panel is only for looking: the stepper and the select button are hidden. A
 * click on an entry arrives as `UnitSlotClicked` and sets `selectedUnit`, which confirming relies
 * on. The team is not changed here; the choice goes out as `TeamUnitSelected`, and the card with
 * that team's index applies it.
 */
#include "game/screens/army/PopupSelectUnit.h"

#include "engine/core/Format.h"
#include "game/player/Formulas.h"
#include "game/player/PlayInfo.h"
#include "game/screens/army/ItemUnit.h"
#include "game/tables/TD.h"
#include "game/tables/VrbDataUtil.h"
#include "game/ui/ListItems.h"
#include "game/ui/UIManager.h"

namespace hexfief {

HEXFIEF_COMPONENT(PopupSelectUnit);

void PopupSelectUnit::Describe(Schema<PopupSelectUnit>& schema) {
    schema.Base<NPanel>();
    schema.Field("goItemUnit", &PopupSelectUnit::goItemUnit).Required();
    schema.Field("goUnitInfo", &PopupSelectUnit::goUnitInfo).Required();
    schema.Field("goNoUnit", &PopupSelectUnit::goNoUnit).Required();
    schema.Field("face", &PopupSelectUnit::face).Required();
    schema.Field("txtUnitName", &PopupSelectUnit::txtUnitName).Required();
    schema.Field("txtUnitType", &PopupSelectUnit::txtUnitType).Required();
    schema.Field("txtUnitDesc", &PopupSelectUnit::txtUnitDesc).Required();
    schema.Field("txtUnitStat0Value", &PopupSelectUnit::txtUnitStat0Value).Required();
    schema.Field("txtUnitStat1Value", &PopupSelectUnit::txtUnitStat1Value).Required();
    schema.Field("txtUnitStat2Value", &PopupSelectUnit::txtUnitStat2Value).Required();
    schema.Field("selectedCount", &PopupSelectUnit::selectedCount).Required();
    schema.Field("scrollUnit", &PopupSelectUnit::scrollUnit).Required();
    schema.Field("txtCancelButton", &PopupSelectUnit::txtCancelButton).Required();
    schema.Field("goSelectButton", &PopupSelectUnit::goSelectButton).Required();
    schema.Action("OnClickSelect", &PopupSelectUnit::OnClickSelect);
    schema.Action("OnClickMatchupDiagram", &PopupSelectUnit::OnClickMatchupDiagram);
}

void PopupSelectUnit::OnOpen(const Values& values) {
    NPanel::OnOpen(values);
    // Must be set before the list is built, since each entry is checked against the team's heroes.
    team = values[0].As<std::shared_ptr<UnitTeam>>();
    SetUnitList();
    // Counts the entries and not the owned kinds, as a kind without a row gets no entry.
    const bool ownsAny = scrollUnit->Content()->ChildCount() > 0;
    goUnitInfo->SetActive(ownsAny);
    goNoUnit->SetActive(!ownsAny);
    goSelectButton->SetActive(ownsAny && team);
    selectedCount->Object().SetActive(team != nullptr);
    txtCancelButton->SetText(team ? "Cancel" : "Close");
    if (ownsAny) Run(SelectFirst());
}

void PopupSelectUnit::OnGameEvent(GameEvent gameEvent, const Values& values) {
    if (gameEvent == GameEvent::UnitSlotClicked) SetSelectedUnitInfo(values[0].As<std::string>());
}

// With no team there is no one to lead the soldiers, and nothing counts as unavailable.
bool PopupSelectUnit::IsUnavailable(const UnitDataRow& unit) const { return team && !team->CanLead(unit.unitType); }

void PopupSelectUnit::SetUnitList() {
    scrollUnit->Content()->DestroyChildren();
    for (const auto& [unitId, count] : PlayInfo::Inst()->Units()) {
        const UnitDataRow* unit = TD::Unit(unitId);
        if (unit) AddListItem<ItemUnit>(goItemUnit, scrollUnit->Content())->SetUnit(*unit, IsUnavailable(*unit));
    }
}

Sequence PopupSelectUnit::SelectFirst() {
    // The first entry is chosen through its own click, so its mark and the details come about as
    // with a real one. The frame's wait lets new entries start listening before that event goes
    // out.
    co_await NextFrame();
    scrollUnit->Content()->GetInChildren<ItemUnit>()->OnClick();
}

void PopupSelectUnit::SetSelectedUnitInfo(const std::string& unitId) {
    selectedUnit = TD::Unit(unitId);
    if (!selectedUnit) return;
    face->Show(*selectedUnit);
    txtUnitName->SetText(VrbDataUtil::Name(selectedUnit));
    txtUnitDesc->SetText(VrbDataUtil::Desc(selectedUnit));
    txtUnitType->SetText(ToText(selectedUnit->unitType));
    // The same figure stands on both sides, as for full health: 120 reads "120 / 120".
    txtUnitStat0Value->SetText(Format("{0} / {0}", selectedUnit->health));
    txtUnitStat1Value->SetText(ToText(selectedUnit->damage));
    txtUnitStat2Value->SetText(selectedUnit->textMoveSpeed);
    if (!team) return;
    // The smaller of the free soldiers and those that the heroes can lead: 40 free and a lead of
    // 25 give 25. That number is passed both as the count and as its limit, so the largest choice
    // is ready to confirm.
    const int count = std::min(PlayInfo::Inst()->GetFreeUnitCount(unitId), ORVAExtension::GetLeadCount(*team));
    selectedCount->Reset(count, count);
}

void PopupSelectUnit::OnClickSelect() {
    if (!selectedUnit) return;
    // Unavailable kinds can be clicked and read about, so the class is tested only here. The panel
    // stays open for another choice.
    if (IsUnavailable(*selectedUnit)) return UIManager::OpenToast("FormationUnitUnavailable");
    // The index, the kind and the count must stay in this order, in which
    // `ItemTeamSlot::OnGameEvent` reads them.
    EventManager::RequestEvent(GameEvent::TeamUnitSelected,
                               {team->TeamIndex, selectedUnit->id, selectedCount->Count()});
    OnClickClose();
}

void PopupSelectUnit::OnClickMatchupDiagram() { UIManager::Open("PopupMatchupDiagram"); }

}  // namespace hexfief
