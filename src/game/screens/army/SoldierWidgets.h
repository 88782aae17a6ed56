#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "game/tables/Rows.h"

namespace hexfief {

/// A kind of soldier at a glance: its portrait, its class and its grade.
class SoldierFace final : public Component {
public:
    static void Describe(Schema<SoldierFace>& schema);

    void Show(const UnitDataRow& unit, FactionType side = FactionType::Player);

private:
    Ref<Image> imgPortrait;
    Ref<Image> imgType;
    Ref<Label> txtGrade;
};

/// Chooses a number of soldiers, by a slider or one at a time.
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
