#pragma once

#include <vector>

#include "engine/core/Enum.h"

namespace hexfief {

HEXFIEF_ENUM(Ease, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic,
             InQuart, OutQuart, InOutQuart, InExpo, OutExpo, InOutExpo, InBack, OutBack, InOutBack, InElastic,
             OutElastic, InOutElastic, InBounce, OutBounce, InOutBounce);

/// Maps progress from 0 to 1 onto the eased progress.
float Evaluate(Ease ease, float t);

/// A keyed Hermite curve that holds its first and last values outside its keys. Without keys it is 0.
struct Curve {
    struct Key {
        float time = 0;
        float value = 0;
        float inSlope = 0;
        float outSlope = 0;
    };

    /// A smooth curve through the keys' values that never overshoots them; their slopes are replaced.
    static Curve Through(std::vector<Key> keys);

    float Evaluate(float time) const;
    float Duration() const { return keys.empty() ? 0 : keys.back().time; }

    /// In ascending time.
    std::vector<Key> keys;
};

}  // namespace hexfief
