#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/Math.h"

namespace hexfief {

/// Colours spread evenly from 0 to 1; in YAML a list of colours.
using Gradient = std::vector<Color>;

/// The value at `t` (0 to 1) of keys spread evenly over that range; `fallback` when there are none.
template <class T>
T SampleKeys(const std::vector<T>& keys, float t, const T& fallback) {
    if (keys.size() < 2) return keys.empty() ? fallback : keys.front();
    const float place = std::clamp(t, 0.0f, 1.0f) * static_cast<float>(keys.size() - 1);
    const std::size_t index = std::min(static_cast<std::size_t>(place), keys.size() - 2);
    return Lerp(keys[index], keys[index + 1], place - static_cast<float>(index));
}

}  // namespace hexfief
