#pragma once

#include "engine/ui/Button.h"

namespace hexfief {

/// A value between two bounds, shown from left to right. Without a `handle` it is a gauge, which takes no presses.
class Slider final : public Control, public DragHandler {
public:
    static void Describe(Schema<Slider>& schema);

    float GetValue() const { return value; }
    /// Clamps, rounds when `wholeNumbers` is set, and notifies only of a real change.
    void SetValue(float wanted);
    void SetValueWithoutNotify(float wanted);
    float MinValue() const { return minValue; }
    float MaxValue() const { return maxValue; }
    /// These two clamp the value anew.
    void SetMinValue(float bound);
    void SetMaxValue(float bound);
    /// From 0 to 1.
    float Fraction() const { return InverseLerp(minValue, maxValue, value); }

    bool TakesPresses() const override { return bool(handle); }

    bool wholeNumbers = false;
    /// Emitted after the content's `onChange`.
    Signal<float> changed;

private:
    void OnEnable() override { SetValueWithoutNotify(value); }
    void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
    bool WantsDrag(const PointerEvent&) const override { return TakesPresses(); }
    void OnDrag(const PointerEvent& event) override;

    float value = 0;
    float minValue = 0;
    float maxValue = 1;
    /// Both are anchored along their parents by the value.
    Ref<GameObject> fill;
    Ref<GameObject> handle;
    Binding onChange;
};

}  // namespace hexfief
