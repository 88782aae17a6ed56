/*
 * Holds a number within its bounds and mirrors it in the anchors of a fill and a handle. A press,
 * a drag, a new bound and a call from code pass through `SetValue`, which notifies; enabling takes
 * the silent way, `SetValueWithoutNotify`, to redraw the state it has.
 */
#include "engine/ui/Slider.h"

namespace hexfief {

HEXFIEF_COMPONENT(Slider);

void Slider::Describe(Schema<Slider>& schema) {
    schema.Base<Control>();
    schema.Field("value", &Slider::value);
    schema.Field("minValue", &Slider::minValue);
    schema.Field("maxValue", &Slider::maxValue);
    schema.Field("wholeNumbers", &Slider::wholeNumbers);
    schema.Field("fill", &Slider::fill);
    schema.Field("handle", &Slider::handle);
    schema.Field("onChange", &Slider::onChange);
}

void Slider::SetValue(float wanted) {
    const float before = value;
    SetValueWithoutNotify(wanted);
    // Compared after clamping and rounding: with whole numbers, a drag from 3 to 3.2 stays at 3
    // and tells nobody.
    if (value == before) return;
    onChange();
    changed.Emit(value);
}

void Slider::SetValueWithoutNotify(float wanted) {
    // A ratio of nothing to nothing shows as empty.
    value = std::isnan(wanted) ? minValue : Clamp(wanted, minValue, maxValue);
    if (wholeNumbers) value = float(RoundToInt(value));
    if (fill) {
        fill->Rect().SetAnchors({0, 0}, {Fraction(), 1});
        fill->SetActive(Fraction() > 0);
    }
    if (handle) handle->Rect().SetAnchors({Fraction(), 0.5f}, {Fraction(), 0.5f});
}

void Slider::SetMinValue(float bound) {
    minValue = bound;
    SetValue(value);
}

void Slider::SetMaxValue(float bound) {
    maxValue = bound;
    SetValue(value);
}

void Slider::OnDrag(const PointerEvent& event) {
    if (!handle || !IsInteractable()) return;
    GameObject& track = *handle->Parent();
    const Rect span = track.Rect().LocalRect();
    // On a track from -100 to 100 a pointer at 50 is 0.75 of the way, so bounds of 0 and 10 give
    // 7.5.
    SetValue(Lerp(minValue, maxValue, InverseLerp(span.min.x, span.max.x, ScreenToLocal(track, event.position).x)));
}

}  // namespace hexfief
