/*
 * Rolls chances and measures on the ground plane, where Dif_XZ drops the height before a length is
 * taken.
 */
#include "game/framework/ORVAMathUtil.h"

#include <cmath>

#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"

namespace hexfief::ORVAMathUtil {

bool RollChance(float tryValue, float max) { return tryValue > 0 && tryValue >= Random::Range(0.0f, max); }

Vec3 Dif_XZ(const GameObject& to, const GameObject& from) { return Dif_XZ(to.Position(), from.Position()); }

float SqrDistanceXZ(Vec3 pos1, Vec3 pos2) {
    const Vec3 way = Dif_XZ(pos1, pos2);
    return glm::dot(way, way);
}

float DistanceXZ(Vec3 pos1, Vec3 pos2) { return std::sqrt(SqrDistanceXZ(pos1, pos2)); }

float CalculateXZAngle(Vec3 point1, Vec3 point2) {
    return glm::degrees(std::atan2(point2.z - point1.z, point2.x - point1.x));
}

std::array<Vec3i, 6> Get_ArrCellPos_AroundCenter_XZHexPlane(Vec3i center) {
    // The offsets lie in x and y of the cell coordinates; z stays that of `center`.
    std::array<Vec3i, 6> cells{{{1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {-1, 0, 0}, {0, -1, 0}, {1, -1, 0}}};
    for (Vec3i& cell : cells) cell += center;
    return cells;
}

// `p0` and `p3` only shape the curve: at t = 0 just 0.5 * 2 * p1 remains, and the slope there is
// (p2 - p0) / 2.
Vec3 CatmullRom(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t) {
    return 0.5f * (2.0f * p1 + (p2 - p0) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t * t +
                   (3.0f * p1 - p0 - 3.0f * p2 + p3) * t * t * t);
}

}  // namespace hexfief::ORVAMathUtil
