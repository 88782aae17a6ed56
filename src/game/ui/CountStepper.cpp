/*
 * Keeps a slider and a label in step, with the slider's value as the only store of the count. The
 * buttons move the slider by one, and OnChange rewrites the label.
 */
#include "game/ui/CountStepper.h"

#include "engine/core/Format.h"

namespace hexfief {

HEXFIEF_COMPONENT(CountStepper);

void CountStepper::Describe(Schema<CountStepper>& schema) {
    schema.Field("countSlider", &CountStepper::countSlider).Required();
    schema.Field("txtCount", &CountStepper::txtCount).Required();
    schema.Action("OnClickMinus", &CountStepper::OnClickMinus);
    schema.Action("OnClickPlus", &CountStepper::OnClickPlus);
    schema.Action("OnChange", &CountStepper::OnChange);
}

void CountStepper::Reset(int count, int maxCount) {
    // The bound comes first, or the old one would cut the count.
    countSlider->SetMaxValue(float(maxCount));
    // Set silently because OnChange is called by hand next, which announces even an unchanged
    // count.
    countSlider->SetValueWithoutNotify(float(count));
    OnChange();
}

void CountStepper::OnChange() {
    txtCount->SetText(ToText(Count()));
    changed.Emit();
}

}  // namespace hexfief
