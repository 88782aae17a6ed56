#include "engine/platform/FramePacer.h"

#include <algorithm>
#include <thread>
#include <utility>

namespace hexfief {

float FramePacer::Wait(int framesPerSecond) {
    // Counting from when the last frame was due keeps oversleep from adding up; a late frame is not made up for.
    due = std::max(due + Clock::duration(std::chrono::seconds(1)) / framesPerSecond, Clock::now());
    std::this_thread::sleep_until(due);
    const auto now = Clock::now();
    return std::chrono::duration<float>(now - std::exchange(last, now)).count();
}

}  // namespace hexfief
