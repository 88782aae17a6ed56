/*
 * Keeps one shared frame clock, which `Advance` moves on by a frame's scaled and unscaled seconds.
 * `TakeFixedStep` then pays out the scaled seconds in steps of `kFixedDelta`, and the remainder
 * carries over to later frames. The calendar reads the system's clock until it is set, and after
 * that adds unscaled time to a stored start.
 */
#include "engine/core/Time.h"

#include <algorithm>
#include <optional>

#include "engine/core/Global.h"

namespace hexfief {
namespace {

constexpr float kLongestFrame = 1.0f / 3;

struct FrameClock {
    float scale = 1;
    float delta = 0;
    float unscaledDelta = 0;
    float sinceFixedStep = 0;
    double now = 0;
    double unscaledNow = 0;
    int64_t frameCount = 0;
    // The instant at which unscaled time was zero, not the one passed to `Set`: noon set after 10
    // seconds is stored as 11:59:50.
    std::optional<Calendar::Instant> calendarAtStart;
};

FrameClock& State() { return Global<FrameClock>(); }

std::chrono::milliseconds SinceStart() { return std::chrono::milliseconds(int64_t(State().unscaledNow * 1000)); }

}  // namespace

float Time::Delta() { return State().delta; }
float Time::UnscaledDelta() { return State().unscaledDelta; }
double Time::Now() { return State().now; }
double Time::UnscaledNow() { return State().unscaledNow; }
int64_t Time::FrameCount() { return State().frameCount; }
float Time::Scale() { return State().scale; }
void Time::SetScale(float scale) { State().scale = std::max(0.0f, scale); }
float Time::FixedBlend() { return State().sinceFixedStep / kFixedDelta; }

void Time::Advance(float unscaledSeconds) {
    FrameClock& clock = State();
    clock.unscaledDelta = std::min(unscaledSeconds, kLongestFrame);
    clock.delta = clock.unscaledDelta * clock.scale;
    clock.now += clock.delta;
    clock.unscaledNow += clock.unscaledDelta;
    clock.sinceFixedStep += clock.delta;
    ++clock.frameCount;
}

bool Time::TakeFixedStep() {
    // With 0.05 seconds saved up, two calls return true, and about 0.01 is left, a `FixedBlend` of
    // 0.5.
    if (State().sinceFixedStep < kFixedDelta) return false;
    State().sinceFixedStep -= kFixedDelta;
    return true;
}

Calendar::Instant Calendar::Now() {
    if (const auto start = State().calendarAtStart) return *start + SinceStart();
    return std::chrono::floor<std::chrono::milliseconds>(std::chrono::system_clock::now());
}

void Calendar::Set(Instant now) { State().calendarAtStart = now - SinceStart(); }

}  // namespace hexfief
