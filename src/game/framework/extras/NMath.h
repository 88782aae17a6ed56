#pragma once

#include <cmath>

#include "engine/core/Format.h"
#include "game/framework/ORVAMathUtil.h"

namespace hexfief {
namespace NMath {

using ORVAMathUtil::CatmullRom;

inline Vec3 CubicBezier(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t) {
    t = Clamp01(t);
    const float u = 1 - t;
    return u * u * u * p0 + 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t * p3;
}

/// From `p1` to `p2`, shaped by the outer points.
inline Vec3 Bezier(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float bezierTangentLength, float t) {
    return CubicBezier(p1, p1 + (p2 - p0) * bezierTangentLength, p2 + (p1 - p3) * bezierTangentLength, p2, t);
}

/// Unlike the engine's ease, this stops 2^-11 short of both ends.
inline float EaseInOutExpo(float t) {
    const float a = 2 * Clamp01(t) - 1;
    return t < 0.5f ? 0.5f * std::exp2(10 * a) : 0.5f * (2 - std::exp2(-10 * a));
}

}  // namespace NMath

namespace IntExtensions {

constexpr bool IsPositive(int self) { return self > 0; }
constexpr bool IsNegative(int self) { return self < 0; }

}  // namespace IntExtensions

namespace FloatExtensions {

constexpr bool IsPositive(float self) { return self > 0; }
constexpr bool IsNegative(float self) { return self < 0; }

/// Fills `format` with the hours, minutes and seconds of `self` seconds.
inline std::string ToTimeHMSString(float self, std::string_view format) {
    return Format(format, FloorToInt(self / 3600), FloorToInt(self / 60) % 60, FloorToInt(std::fmod(self, 60.0f)));
}

/// Fills `format` with the minutes, seconds and hundredths of `self` seconds.
inline std::string ToTimeMSMString(float self, std::string_view format) {
    return Format(format, FloorToInt(self / 60) % 60, FloorToInt(std::fmod(self, 60.0f)),
                  (self - std::trunc(self)) * 100);
}

}  // namespace FloatExtensions
}  // namespace hexfief
