#pragma once

#include <chrono>
#include <cstdint>

namespace hexfief {

/// The frame clock, in seconds. Scaled time follows `Scale`; unscaled time does not.
namespace Time {

inline constexpr float kFixedDelta = 0.02f;

float Delta();
float UnscaledDelta();
/// Since the app began.
double Now();
double UnscaledNow();
int64_t FrameCount();

float Scale();
/// Takes effect with the next frame.
void SetScale(float scale);

/// How far scaled time has run past the last fixed step, from 0 to 1.
float FixedBlend();

/// For the app: begins a frame. A stall counts as a third of a second at most.
void Advance(float unscaledSeconds);
/// For the app: true once for each fixed step that is due.
bool TakeFixedStep();

}  // namespace Time

/// The date and time of day, in UTC.
namespace Calendar {

using Instant = std::chrono::sys_time<std::chrono::milliseconds>;

Instant Now();
/// Leaves the system's clock: from now on the calendar runs from `now` with unscaled time.
void Set(Instant now);

}  // namespace Calendar
}  // namespace hexfief
