#pragma once

#include <chrono>

namespace hexfief {

/// Keeps a loop to a frame rate by sleeping.
class FramePacer {
public:
    /// Sleeps until the next frame is due and returns the seconds since the last one began.
    float Wait(int framesPerSecond);

private:
    using Clock = std::chrono::steady_clock;
    Clock::time_point last = Clock::now();
    Clock::time_point due = last;
};

}  // namespace hexfief
