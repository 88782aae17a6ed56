/*
 * Implements colour parsing, float to integer conversion, and vector and rotation helpers. The
 * float conversions round first and then share the limits in `ToInt`. The rotation functions agree
 * on one layout: the columns of a rotation matrix are the turned right, up and forward axes.
 * Inputs without a direction get a defined result instead of NaN.
 */
#include "engine/core/Math.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace hexfief {
namespace {

constexpr float kTinyLength = 1e-5f;

template <class V>
V NormalizedOrZero(V v) {
    const float length = glm::length(v);
    return length > kTinyLength ? v / length : V(0);
}

}  // namespace

std::optional<Color> Color::Parse(std::string_view text) {
    if ((text.size() != 7 && text.size() != 9) || text.front() != '#') return std::nullopt;
    uint32_t bits = 0;
    const char* end = text.data() + text.size();
    // Stopping short of the end means a character that is no hex digit.
    if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) return std::nullopt;
    // Six digits get an opaque alpha: "#FF8000" becomes 0xFF8000FF, the same layout as eight
    // digits.
    if (text.size() == 7) bits = bits << 8 | 0xFF;
    const auto channel = [bits](int shift) { return float(bits >> shift & 0xFF) / 255.0f; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

int ToInt(double value) {
    using Limits = std::numeric_limits<int>;
    // Converting an out-of-range double to int is undefined, so it is clamped first, as a double,
    // which holds both limits exactly.
    return std::isnan(value) ? 0 : int(Clamp<double>(value, Limits::min(), Limits::max()));
}
int FloorToInt(float value) { return ToInt(std::floor(value)); }
int CeilToInt(float value) { return ToInt(std::ceil(value)); }
int RoundToInt(float value) { return ToInt(std::nearbyint(value)); }

Vec2 Normalized(Vec2 v) { return NormalizedOrZero(v); }
Vec3 Normalized(Vec3 v) { return NormalizedOrZero(v); }

float MoveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + std::copysign(maxStep, to - from);
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
    const float distance = glm::distance(from, to);
    // The test for 0 prevents a division by zero when `maxStep` is negative and the points
    // coincide.
    return distance <= maxStep || distance == 0 ? to : from + (to - from) * (maxStep / distance);
}

float PolylineLength(std::span<const Vec3> points) {
    float length = 0;
    for (size_t i = 1; i < points.size(); ++i) length += glm::distance(points[i - 1], points[i]);
    return length;
}

Quat FromEuler(Vec3 degrees) {
    const Vec3 radians = glm::radians(degrees);
    // The rightmost factor turns first. `ToEuler` relies on this order.
    return glm::angleAxis(radians.y, kUp) * glm::angleAxis(radians.x, kRight) * glm::angleAxis(radians.z, kForward);
}

Vec3 ToEuler(Quat rotation) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    // The y of the turned forward axis is minus the sine of the pitch. Rounding can push it just
    // past 1, where `asin` would give NaN.
    const float pitch = std::asin(Clamp(-m[2].y, -1.0f, 1.0f));
    // Looking straight up or down, yaw and roll turn about the same axis.
    if (std::abs(m[2].y) > 0.99999f) return glm::degrees(Vec3(pitch, std::atan2(-m[0].z, m[0].x), 0));
    return glm::degrees(Vec3(pitch, std::atan2(m[2].x, m[2].z), std::atan2(m[0].y, m[1].y)));
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3(0)) return kNoRotation;
    Vec3 x = Normalized(glm::cross(up, z));
    // `up` runs along `forward` or is zero, so the cross product gives no side axis. For a look
    // straight up or down, the right axis is still perpendicular.
    if (x == Vec3(0)) x = kRight;
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

}  // namespace hexfief
