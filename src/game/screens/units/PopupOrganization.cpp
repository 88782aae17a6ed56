/*
 * Edits two temporary id-to-count maps, one for each side, and draws both lists from them. A drag
 * or a button raises a move request, which opens PopupUnitControl to ask for a number; its answer
 * returns as UI_UnitsMoved, and only then do units change sides. The automatic fill skips that
 * question. After a change to the maps Rebuild has to run, since slots, totals and power are not
 * updated on their own. Closing without Confirm drops the copies.
 */
#include "engine/core/Format.h"
#include "engine/ui/Button.h"
#include "game/framework/EventManager.h"
#include "game/player/PlayInfo.h"
#include "game/screens/units/UnitCard.h"
#include "game/screens/units/UnitSlots.h"
#include "game/tables/TD.h"
#include "game/ui/UIManager.h"

namespace hexfief {

/// Divides the combat units between the squad and the reserve. It works on copies: only Confirm changes the player.
class PopupOrganization final : public NPanel {
public:
    static void Describe(Schema<PopupOrganization>& schema) {
        using Self = PopupOrganization;
        schema.Base<NPanel>();
        schema.Field("goItemUnitSlot", &Self::goItemUnitSlot).Required();
        schema.Field("goItemReserveUnitSlot", &Self::goItemReserveUnitSlot).Required();
        schema.Field("scrOrganizedUnits", &Self::scrOrganizedUnits).Required();
        schema.Field("scrReserveUnits", &Self::scrReserveUnits).Required();
        schema.Field("unitInfo", &Self::unitInfo).Required();
        schema.Field("goNoUnit", &Self::goNoUnit).Required();
        schema.Field("txtUnitsCount", &Self::txtUnitsCount).Required();
        schema.Field("txtTotalPower", &Self::txtTotalPower).Required();
        schema.Field("txtReserveUnitsCount", &Self::txtReserveUnitsCount).Required();
        schema.Field("btnSquadToReserve", &Self::btnSquadToReserve).Required();
        schema.Field("btnReserveToSquad", &Self::btnReserveToSquad).Required();
        schema.Action("OnClickSquadToReserve", &Self::OnClickSquadToReserve);
        schema.Action("OnClickReserveToSquad", &Self::OnClickReserveToSquad);
        schema.Action("OnClickReserveToSquadAuto", &Self::OnClickReserveToSquadAuto);
        schema.Action("OnClickConfirm", &Self::OnClickConfirm);
    }

    void OnOpen(const Values& values) override {
        NPanel::OnOpen(values);
        tempSquadUnits = PlayInfo::Inst()->SquadUnits;
        tempReserveUnits = PlayInfo::Inst()->ReserveUnits;
        Rebuild();
    }

    void OnGameEvent(GameEvent gameEvent, const Values& values) override {
        switch (gameEvent) {
            case GameEvent::UI_SquadUnitSelected: return Select(values[0].As<std::string>(), values[1].As<bool>());
            // A drag sends these from the slot, the arrow buttons from RequestMove. Both put the
            // id first and the count second; the third value, the dragged ghost or null, is not
            // read here.
            case GameEvent::UI_MoveSquadUnit:
            case GameEvent::UI_MoveReserveUnit:
                return OpenPopupUnitControl(values[0].As<std::string>(), values[1].As<int>(),
                                            gameEvent == GameEvent::UI_MoveSquadUnit);
            case GameEvent::UI_UnitsMoved:
                // The count can be 0: an over-full receiving side gives a negative most, for which
                // PopupUnitControl still sends its answer, with nothing to move.
                if (const int count = values[1].As<int>(); count != 0) {
                    const bool fromSquad = values[2].As<bool>();
                    MoveUnits(values[0].As<std::string>(), count, Units(fromSquad), Units(!fromSquad));
                    Rebuild();
                }
                return;
            default: return;
        }
    }

private:
    IdCounts& Units(bool squad) { return squad ? tempSquadUnits : tempReserveUnits; }
    static int Capacity(bool squad) {
        return squad ? PlayInfo::Inst()->PlayerLord->Command() : PlayInfo::Inst()->GetReserveCapacity();
    }
    /// Below 0 when a lowered capacity has left that side over-full.
    int Room(bool squad) { return Capacity(squad) - TotalCount(Units(squad)); }

    void Rebuild() {
        const auto squad = FillWithSlots<ItemUnitSlot>(*scrOrganizedUnits, goItemUnitSlot, tempSquadUnits);
        FillWithSlots<ItemReserveUnitSlot>(*scrReserveUnits, goItemReserveUnitSlot, tempReserveUnits);
        txtUnitsCount->SetText(Format("Unit ({0} / {1})", TotalCount(tempSquadUnits), Capacity(true)));
        txtReserveUnitsCount->SetText(
            Format("Reserve Forces ({0} / {1})", TotalCount(tempReserveUnits), Capacity(false)));
        float power = 0;
        for (const auto& [id, count] : tempSquadUnits) power += DisplayPower(*TD::CombatUnit(id)) * float(count);
        txtTotalPower->SetText(ToText(power));

        // The card needs a unit to show, so an empty squad swaps it for the notice, even when the
        // reserve has units.
        unitInfo->Object().SetActive(!squad.empty());
        goNoUnit->SetActive(squad.empty());
        if (!squad.empty()) Run(SelectFirstUnit(squad.front()));
    }

    /// A frame later, when this popup is on the stack and the old slots are gone.
    static Sequence SelectFirstUnit(Ref<ItemUnitSlot> first) {
        // The slot may have been replaced during this frame by another Rebuild, hence the check
        // after it.
        co_await NextFrame();
        if (first) first->OnClick();
    }

    void Select(const std::string& unitId, bool inSquad) {
        selectedUnitId = unitId;
        unitInfo->Show(*TD::CombatUnit(unitId));
        // Only the button that leads away from the selected unit's side can be pressed.
        btnSquadToReserve->interactable = inSquad;
        btnReserveToSquad->interactable = !inSquad;
    }

    void OnClickSquadToReserve() { RequestMove(GameEvent::UI_MoveSquadUnit, tempSquadUnits); }
    void OnClickReserveToSquad() { RequestMove(GameEvent::UI_MoveReserveUnit, tempReserveUnits); }

    void RequestMove(GameEvent request, const IdCounts& from) const {
        // The selected kind may have left this side since it was picked, and at() would throw for
        // a missing id.
        if (!from.contains(selectedUnitId)) return;
        EventManager::RequestEvent(request, {selectedUnitId, from.at(selectedUnitId), nullptr});
    }

    void OpenPopupUnitControl(const std::string& unitId, int count, bool fromSquad) {
        // The limit comes from the receiving side: 8 units with room for 3 offer 3. No room gives
        // 0, which PopupUnitControl answers with an alert on confirming. The last two values are
        // the kind's counts in squad and reserve, in that order.
        UIManager::Open("PopupUnitControl", {unitId, std::min(count, Room(!fromSquad)), fromSquad,
                                             ValueOr(tempSquadUnits, unitId), ValueOr(tempReserveUnits, unitId)});
    }

    void OnClickReserveToSquadAuto() {
        // A copy is walked, because MoveUnits erases emptied kinds from the reserve during the
        // loop. The strongest kinds go first by the row's power, not by the power on screen; equal
        // ones keep their order.
        std::vector<std::pair<std::string, int>> kinds(tempReserveUnits.begin(), tempReserveUnits.end());
        std::ranges::stable_sort(kinds, std::greater(), [](auto& kind) { return TD::CombatUnit(kind.first)->power; });
        for (const auto& [id, count] : kinds) {
            // Room is counted anew for each kind. With room for 5, a first kind of 3 moves whole,
            // a second of 4 gives 2, and the loop then stops.
            if (Room(true) <= 0) break;
            MoveUnits(id, std::min(count, Room(true)), tempReserveUnits, tempSquadUnits);
        }
        Rebuild();
    }

    void OnClickConfirm() {
        PlayInfo::Inst()->SquadUnits = tempSquadUnits;
        PlayInfo::Inst()->ReserveUnits = tempReserveUnits;
        // Saved at once: a stop before the next change would otherwise undo the new order of the army.
        PlayInfo::Inst()->SetDirty();
        // Sent after both maps are written, so that a listener that reads the player's units finds
        // the new division.
        EventManager::RequestEvent(GameEvent::UpdateSquadUnits);
        OnClickClose();
    }

    Prefab goItemUnitSlot, goItemReserveUnitSlot;
    Ref<ScrollList> scrOrganizedUnits, scrReserveUnits;
    Ref<UnitCard> unitInfo;
    Ref<GameObject> goNoUnit;
    Ref<Label> txtUnitsCount, txtTotalPower, txtReserveUnitsCount;
    Ref<Button> btnSquadToReserve, btnReserveToSquad;
    IdCounts tempSquadUnits, tempReserveUnits;
    std::string selectedUnitId;
};
HEXFIEF_COMPONENT(PopupOrganization);

}  // namespace hexfief
