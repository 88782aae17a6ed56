#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/framework/EventManager.h"
#include "game/framework/ORVAExtension.h"
#include "game/ui/CountStepper.h"
#include "game/ui/Dialogs.h"

namespace hexfief {

/// Asks how many units of a kind are to move, starting at the most. Opened with the unit's id, that most, and whether
/// they leave the first of the two lists.
class CountPopup : public NPanel {
public:
    static void Describe(Schema<CountPopup>& schema) {
        schema.Base<NPanel>();
        schema.Field("imgUnit", &CountPopup::imgUnit).Required();
        schema.Field("moveCount", &CountPopup::moveCount).Required();
        schema.Action("OnClickConfirm", &CountPopup::OnClickConfirm);
    }

    void OnOpen(const Values& values) override {
        NPanel::OnOpen(values);
        unitId = values[0].As<std::string>();
        maxCount = values[1].As<int>();
        fromFirst = values[2].As<bool>();
        ORVAExtension::LoadImageAsync(imgUnit, TD::CombatUnit(unitId)->addressPortraitDot);
        // An over-full receiving side gives a most below 0: the count stays at 0.
        moveCount->Reset(std::max(maxCount, 0), std::max(maxCount, 0));
    }

protected:
    virtual void OnClickConfirm() = 0;

    void Confirm(GameEvent moved) {
        EventManager::RequestEvent(moved, {unitId, moveCount->Count(), fromFirst});
        OnClickClose();
    }

    Ref<CountStepper> moveCount;
    int maxCount = 0;
    bool fromFirst = false;

private:
    Ref<Image> imgUnit;
    std::string unitId;
};

/// Between the dismissal list and the reserve.
class PopupUnitDeleteControl final : public CountPopup {
    void OnClickConfirm() override { Confirm(GameEvent::UI_UnitDeleteMoved); }
};
HEXFIEF_COMPONENT(PopupUnitDeleteControl);

/// Between the squad and the reserve; also given the kind's count in each.
class PopupUnitControl final : public CountPopup {
public:
    /// One side's count before and after the move.
    struct Side {
        static void Describe(Schema<Side>& schema) {
            schema.Field("txtPrev", &Side::txtPrev).Required();
            schema.Field("txtNext", &Side::txtNext).Required();
            schema.Field("txtChanged", &Side::txtChanged).Required();
        }

        void Show(int change) const {
            txtPrev->SetText(ToText(prevCount));
            txtNext->SetText(ToText(prevCount + change));
            txtChanged->Object().SetActive(change != 0);
            txtChanged->SetText(Format(change > 0 ? "+{0}" : "{0}", change));
            txtChanged->color = change > 0 ? Color{0, 1, 0} : Color{1, 0, 0};
        }

        Ref<Label> txtPrev, txtNext, txtChanged;
        int prevCount = 0;
    };

    static void Describe(Schema<PopupUnitControl>& schema) {
        schema.Base<CountPopup>();
        schema.Field("organized", &PopupUnitControl::organized).Required();
        schema.Field("reserve", &PopupUnitControl::reserve).Required();
    }

    void OnOpen(const Values& values) override {
        organized.prevCount = values[3].As<int>();
        reserve.prevCount = values[4].As<int>();
        moveCount->changed.Connect(this, &PopupUnitControl::ShowSides);
        CountPopup::OnOpen(values);
    }

private:
    void ShowSides() {
        const int toSquad = fromFirst ? -moveCount->Count() : moveCount->Count();
        organized.Show(toSquad);
        reserve.Show(-toSquad);
    }

    void OnClickConfirm() override {
        if (maxCount != 0) return Confirm(GameEvent::UI_UnitsMoved);
        OnClickClose();
        Dialogs::AlertRow(fromFirst ? "ReserveMax" : "SquadMax");
    }

    Side organized, reserve;
};
HEXFIEF_COMPONENT(PopupUnitControl);

}  // namespace hexfief
