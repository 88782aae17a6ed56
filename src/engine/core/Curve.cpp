/*
 * Computes eased progress and the values of keyed curves. Easing needs one formula for each family
 * and derives the other forms by mirroring it. Curves are cubic pieces between neighbouring keys,
 * whose slopes are either given or worked out by Through.
 */
#include "engine/core/Curve.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Math.h"

namespace hexfief {
namespace {

// Four pieces of one parabola, each moved to its own middle and height. At t = 0.5 the second
// applies and gives about 0.766.
float OutBounce(float t) {
    const auto arc = [t](float middle, float height) { return 7.5625f * (t - middle) * (t - middle) + height; };
    if (t < 1 / 2.75f) return arc(0, 0);
    if (t < 2 / 2.75f) return arc(1.5f / 2.75f, 0.75f);
    if (t < 2.5f / 2.75f) return arc(2.25f / 2.75f, 0.9375f);
    return arc(2.625f / 2.75f, 0.984375f);
}

/// The "in" form of each family, in the order of `Ease`; the other two forms are its mirror images.
constexpr float (*kEaseIn[])(float) = {
    [](float t) { return 1 - std::cos(t * kPi / 2); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t; },
    [](float t) { return std::exp2(10 * t - 10); },
    [](float t) { return t * t * (2.70158f * t - 1.70158f); },
    [](float t) { return -std::exp2(10 * t - 10) * std::sin((10 * t - 10.75f) * 2 * kPi / 3); },
    [](float t) { return 1 - OutBounce(1 - t); },
};

}  // namespace

float Evaluate(Ease ease, float t) {
    // The ends are exact this way; the exponential formula, for one, would give 2^-10 at 0.
    if (ease == Ease::Linear || t <= 0 || t >= 1) return Clamp01(t);
    // Relies on each family being declared as In, Out, InOut. OutQuad has index 4, so family 1 and
    // form 1: at t = 0.5 it gives 1 - 0.5 * 0.5 = 0.75.
    const int index = int(ease) - int(Ease::InSine);
    const auto in = kEaseIn[index / 3];
    switch (index % 3) {
        case 0: return in(t);
        case 1: return 1 - in(1 - t);
        default: return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
    }
}

Curve Curve::Through(std::vector<Key> keys) {
    const auto slope = [&keys](size_t from) {
        const float span = keys[from + 1].time - keys[from].time;
        // Two keys at the same time count as level, which avoids a division by zero.
        return span > 0 ? (keys[from + 1].value - keys[from].value) / span : 0.0f;
    };
    for (size_t i = 0; keys.size() > 1 && i < keys.size(); ++i) {
        const float before = slope(i == 0 ? 0 : i - 1);
        const float after = slope(std::min(i, keys.size() - 2));
        // The harmonic mean leans to the flatter side: slopes 1 and 3 give 1.5. At a peak, a dip
        // or a level stretch it is 0, which keeps the curve from overshooting. The first and last
        // key take the slope of their only neighbouring stretch.
        keys[i].inSlope = keys[i].outSlope = before * after > 0 ? 2 * before * after / (before + after) : 0;
    }
    return {std::move(keys)};
}

float Curve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    // Finds the first key later than time, so with keys in order the span below is above zero. Of
    // several keys at that same time, the last one counts.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return keys.front().value;
    if (next == keys.end()) return keys.back().value;
    const Key& from = *(next - 1);
    const float span = next->time - from.time;
    const float t = (time - from.time) / span;
    const float u = 1 - t;
    // Slopes are per unit of time while t runs from 0 to 1, hence the factor span.
    return u * u * ((1 + 2 * t) * from.value + t * span * from.outSlope) +
           t * t * ((1 + 2 * u) * next->value - u * span * next->inSlope);
}

}  // namespace hexfief
