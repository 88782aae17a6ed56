/*
 * Shows the text for winning or for losing a field, as the first open value tells, and closes
 * itself after a short delay.
 */
#include "engine/ui/Label.h"
#include "game/tables/TD.h"
#include "game/ui/NPanel.h"

namespace hexfief {

/// Says for a moment how the field is won, or how it is lost. Opened with [isVictory].
class PanelResultCondition final : public NPanel {
public:
    static void Describe(Schema<PanelResultCondition>& schema) {
        schema.Base<NPanel>();
        schema.Field("goVictory", &PanelResultCondition::goVictory).Required();
        schema.Field("goDefeat", &PanelResultCondition::goDefeat).Required();
        schema.Field("txtVictory", &PanelResultCondition::txtVictory).Required();
        schema.Field("txtDefeat", &PanelResultCondition::txtDefeat).Required();
    }

    void OnOpen(const Values& values) override {
        NPanel::OnOpen(values);
        txtVictory->SetText(TD::TextString("VictoryConditions"));
        txtDefeat->SetText(TD::TextString("DefeatConditions"));
        // Both objects are set at each opening, so one left active by the prefab or an earlier
        // opening can't stay up beside the other.
        goVictory->SetActive(values[0].As<bool>());
        goDefeat->SetActive(!values[0].As<bool>());
        // No tap is needed to close; the timer calls the click handler itself.
        After(2, [this] { OnClickClose(); });
    }

private:
    Ref<GameObject> goVictory, goDefeat;
    Ref<Label> txtVictory, txtDefeat;
};

HEXFIEF_COMPONENT(PanelResultCondition);

}  // namespace hexfief
