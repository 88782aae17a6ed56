#pragma once

#include <algorithm>
#include <utility>

#include "engine/core/Value.h"

namespace hexfief {

/// A volume that can move evenly to another. A new move replaces the one under way, and its end call too.
class Fader {
public:
    float Value() const { return value; }
    /// Where it will come to rest.
    float Target() const { return target; }

    void Set(float to) {
        value = target = to;
        remaining = 0;
        onEnd = nullptr;
    }

    void FadeTo(float to, float seconds, Action done = {}) {
        target = to;
        remaining = std::max(seconds, 0.0f);
        onEnd = std::move(done);
        if (remaining == 0) Step(0);
    }

    void Step(float seconds) {
        if (seconds < remaining) {
            value += (target - value) * seconds / remaining;
            remaining -= seconds;
            return;
        }
        const Action done = std::move(onEnd);
        Set(target);
        if (done) done();
    }

private:
    float value = 1;
    float target = 1;
    float remaining = 0;
    Action onEnd;
};

}  // namespace hexfief
