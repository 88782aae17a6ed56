/*
 * Compares two squads, lists the units missing from the second with a slot for each kind, and
 * shows their total. It reads what it is given and changes nothing of the player's.
 */
#include "engine/core/Format.h"
#include "game/framework/ORVAExtension.h"
#include "game/screens/units/UnitSlots.h"
#include "game/ui/NPanel.h"

namespace hexfief {

/// The squad's losses in a won combat. Opened with the squad before it and after it.
class PopupDeath final : public NPanel {
public:
    static void Describe(Schema<PopupDeath>& schema) {
        schema.Base<NPanel>();
        schema.Field("goItemDeadUnit", &PopupDeath::goItemDeadUnit).Required();
        schema.Field("scrollDeadUnits", &PopupDeath::scrollDeadUnits).Required();
        schema.Field("txtUnitCount", &PopupDeath::txtUnitCount).Required();
        schema.Field("goDeadUnit", &PopupDeath::goDeadUnit).Required();
        schema.Field("goNoDeadUnit", &PopupDeath::goNoDeadUnit).Required();
    }

    void OnOpen(const Values& values) override {
        NPanel::OnOpen(values);
        // The order matters: the squad before the combat comes first, the one after it second.
        const IdCounts dead = ORVAExtension::GetDifference(values[0].As<IdCounts>(), values[1].As<IdCounts>());
        FillWithSlots<ItemDeadUnit>(*scrollDeadUnits, goItemDeadUnit, dead);
        const int total = TotalCount(dead);
        txtUnitCount->SetText(Format("Dead Unit {0}", total));
        // These two stand in for each other: a total of 3 shows the first, a total of 0 the
        // second.
        goDeadUnit->SetActive(total > 0);
        goNoDeadUnit->SetActive(total == 0);
    }

private:
    Prefab goItemDeadUnit;
    Ref<ScrollList> scrollDeadUnits;
    Ref<Label> txtUnitCount;
    Ref<GameObject> goDeadUnit, goNoDeadUnit;
};
HEXFIEF_COMPONENT(PopupDeath);

}  // namespace hexfief
