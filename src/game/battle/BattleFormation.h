#pragma once

#include <vector>

#include "engine/core/Math.h"

/// Places on the ground for the units of one side. A fixed layout is turned by `angle` degrees about its centre.
namespace hexfief::BattleFormation {

using Places = std::vector<Vec3>;

/// Between the lines of a grid, and between the units of a line.
inline constexpr float X_SPACING = 9;
inline constexpr float Z_SPACING = 12;

/// At random, `spacing` apart for as long as the retries last, and overlapping after that. `size` is along x and z.
Places RandomRectangle(int count, Vec3 center, Vec2 size, float spacing);
Places RandomCircle(int count, Vec3 center, float radius, float spacing);

/// How many lines make a broad front, and how many a square.
int GetBiggerColumCount(int count);
int GetFairColumCount(int count);
/// A last line that is not full is centred.
Places Lines(int count, int lines, Vec3 center, float angle = 0);
/// Those places of a square of `count` that lie within `borderWidth` cells of its edge.
Places BorderedGrid(int count, int borderWidth, Vec3 center, float angle = 0);
/// On an arc of `fanAngle` degrees that is centred on the x axis.
Places Fan(int count, float radius, float fanAngle, Vec3 center, float angle = 0);

}  // namespace hexfief::BattleFormation
