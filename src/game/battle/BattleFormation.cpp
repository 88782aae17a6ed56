/*
 * Computes positions and keeps no state of its own. The two random shapes share `Scatter`, which
 * draws points until enough are found. The fixed ones lay out offsets about the origin, turn them
 * by the angle and then move them to the centre, and the bordered grid picks its places from a
 * full square made by `Lines`.
 */
#include "game/battle/BattleFormation.h"

#include "engine/core/Random.h"
#include "game/framework/NDebug.h"

namespace hexfief::BattleFormation {
namespace {

/// For a whole side.
constexpr int kRetries = 10000;

Places Scatter(int count, Vec3 center, float spacing, const std::function<Vec2()>& draw) {
    Places places;
    int retries = kRetries;
    while (std::ssize(places) < count) {
        const Vec2 offset = draw();
        const Vec3 point = center + Vec3(offset.x, 0, offset.y);
        const bool collides = std::ranges::any_of(places, [&](Vec3 other) { return distance(point, other) < spacing; });
        // Only a collision spends a retry. Once they are spent, each further point is taken as
        // drawn, so the loop always ends with `count` places.
        if (!collides || --retries <= 0) places.push_back(point);
    }
    if (retries <= 0) NDebug::LogWarning("infinte loop blocker activated to zero");
    return places;
}

Vec3 Turned(Vec3 offset, float degrees) { return FromEuler({0, -degrees, 0}) * offset; }

/// The offset of one of `count` evenly spaced things from their middle.
float Centered(int index, int count, float spacing) { return (float(index) - float(count - 1) / 2) * spacing; }

}  // namespace

Places RandomRectangle(int count, Vec3 center, Vec2 size, float spacing) {
    const Vec2 half = size / 2.0f;
    return Scatter(count, center, spacing,
                   [half] { return Vec2{Random::Range(-half.x, half.x), Random::Range(-half.y, half.y)}; });
}

Places RandomCircle(int count, Vec3 center, float radius, float spacing) {
    return Scatter(count, center, spacing, [radius] { return Random::Stream().InsideUnitCircle() * radius; });
}

int GetBiggerColumCount(int count) { return count < 6 ? 1 : count <= 12 ? 2 : count < 22 ? 3 : 4; }

int GetFairColumCount(int count) { return CeilToInt(std::sqrt(float(count))); }

Places Lines(int count, int lines, Vec3 center, float angle) {
    Places places;
    for (int i = 0; i < count; ++i) {
        // Rounded up: ten units in four lines stand 3, 3, 3 and 1, and the last one has an
        // `inLine` of 1, which puts it in the middle. `lines` divides here and must not be 0.
        const int perLine = (count + lines - 1) / lines;
        const int line = i / perLine;
        const int inLine = std::min(perLine, count - line * perLine);
        const Vec3 offset{Centered(line, lines, X_SPACING), 0, Centered(i % perLine, inLine, Z_SPACING)};
        places.push_back(center + Turned(offset, angle));
    }
    return places;
}

Places BorderedGrid(int count, int borderWidth, Vec3 center, float angle) {
    const int side = GetFairColumCount(count);
    const Places square = Lines(side * side, side, center, angle);
    Places border;
    for (int i = 0; i < side * side; ++i) {
        const int line = i / side, place = i % side;
        // A count of 10 makes a square of 4 by 4, and a border of 1 keeps 12 of its 16 places: the
        // result follows the square, not `count`.
        if (std::min({line, place, side - 1 - line, side - 1 - place}) < borderWidth) border.push_back(square[i]);
    }
    return border;
}

Places Fan(int count, float radius, float fanAngle, Vec3 center, float angle) {
    Places places;
    for (int i = 0; i < count; ++i) {
        places.push_back(center + Turned(kRight * radius, angle + fanAngle * float(i) / float(count) - fanAngle / 2));
    }
    return places;
}

}  // namespace hexfief::BattleFormation
