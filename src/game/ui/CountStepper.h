#pragma once

#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"

namespace hexfief {

/// Chooses a count, by a slider or one at a time.
class CountStepper final : public Component {
public:
    static void Describe(Schema<CountStepper>& schema);

    int Count() const { return FloorToInt(countSlider->GetValue()); }
    /// Announces the count, changed or not.
    void Reset(int count, int maxCount);

    Signal<> changed;

private:
    void OnClickMinus() { countSlider->SetValue(countSlider->GetValue() - 1); }
    void OnClickPlus() { countSlider->SetValue(countSlider->GetValue() + 1); }
    void OnChange();

    Ref<Slider> countSlider;
    Ref<Label> txtCount;
};

}  // namespace hexfief
