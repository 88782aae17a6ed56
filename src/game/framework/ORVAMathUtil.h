#pragma once

#include <array>

#include "engine/core/Math.h"

namespace hexfief {
class GameObject;
}

/// Percentages, chance, and geometry on the ground plane, which is x-z.
namespace hexfief::ORVAMathUtil {

constexpr float IncPercentageToMult(float percentValue) { return (percentValue + 100.0f) / 100.0f; }
constexpr float MultPercentageToMult(float percentValue) { return percentValue / 100.0f; }
constexpr float AddPercent(float baseValue, float percent) { return IncPercentageToMult(percent) * baseValue; }

/// True `tryValue` times in `max`. A chance of 0 or less draws no random number.
bool RollChance(float tryValue, float max = 100.0f);

inline Vec3 Dif_X(Vec3 to, Vec3 from) { return {to.x - from.x, 0, 0}; }
inline Vec3 Dif_XZ(Vec3 to, Vec3 from) { return {to.x - from.x, 0, to.z - from.z}; }
Vec3 Dif_XZ(const GameObject& to, const GameObject& from);

float SqrDistanceXZ(Vec3 pos1, Vec3 pos2);
inline float SqrMagnitude_MANUAL_XZ(Vec3 pos1, Vec3 pos2) { return SqrDistanceXZ(pos1, pos2); }
float DistanceXZ(Vec3 pos1, Vec3 pos2);
/// Zero when the points differ only in height.
inline Vec3 NormalizedDirXZ(Vec3 from, Vec3 to) { return Normalized(Dif_XZ(to, from)); }
/// The heading in degrees, -180 to 180: 0 along +x, 90 along +z.
float CalculateXZAngle(Vec3 point1, Vec3 point2);

/// The same six offsets for every cell: they are its true neighbours only in the rows shifted towards +x.
std::array<Vec3i, 6> Get_ArrCellPos_AroundCenter_XZHexPlane(Vec3i center);

/// The point between `p1` (t = 0) and `p2` (t = 1); `t` is not clamped.
Vec3 CatmullRom(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t);

}  // namespace hexfief::ORVAMathUtil
