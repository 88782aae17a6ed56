#pragma once

#include <chrono>
#include <functional>

namespace hexfief {

/// Keeps a loop to a frame rate by sleeping.
class FramePacer {
public:
    using Clock = std::chrono::steady_clock;
    /// Waits until the time given, or less.
    using Sleep = std::function<void(Clock::time_point)>;

    /// Sleeps until the next frame is due, or until `sleep` returns sooner, and returns the seconds since the last one
    /// began.
    float Wait(int framesPerSecond, const Sleep& sleep = {});

private:
    Clock::time_point last = Clock::now();
    Clock::time_point due = last;
};

}  // namespace hexfief
