#include "engine/platform/FramePacer.h"

#include <algorithm>
#include <thread>
#include <utility>

namespace hexfief {

float FramePacer::Wait(int framesPerSecond, const Sleep& sleep) {
    // Counting from when the last frame was due keeps oversleep from adding up; a late frame is not made up for.
    due = std::max(due + Clock::duration(std::chrono::seconds(1)) / framesPerSecond, Clock::now());
    if (sleep) {
        sleep(due);
    } else {
        std::this_thread::sleep_until(due);
    }
    // A frame begun early is the one from which the next is counted.
    const auto now = Clock::now();
    due = std::min(due, now);
    return std::chrono::duration<float>(now - std::exchange(last, now)).count();
}

}  // namespace hexfief
