#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Random.h"

namespace hexfief {

/// A flat, convex polygon. It faces the side that cross(b - a, c - a) of its first corners points to.
struct Facet {
    std::vector<Vec3> corners;
    /// A name in the palette.
    std::string color;
    float brightness = 1;
    /// Shares its normals with its neighbours, for what must look soft.
    bool isSmooth = false;

    /// Zero for a facet without area.
    Vec3 Normal() const;
};

/// The facets of one primitive.
using Solid = std::vector<Facet>;

/// The colours of a primitive. `top`, `bands` and `stripes` may be empty.
struct Coat {
    std::string color;
    std::string top;
    /// One for each step of a lathe's profile, from the bottom.
    std::vector<std::string> bands;
    /// For every second side of a lathe.
    std::string stripes;
};

/// Turns a profile of (radius, height) points, listed from the bottom, about the y axis, with one flat side to the
/// front. `roughness` moves each corner by up to that share of its radius. A single point gives a flat patch.
Solid Lathe(std::span<const Vec2> profile, int sides, float roughness, const Coat& coat, RandomStream& random);

/// Stands on the origin; its top is `taper` times as wide and deep as its base.
Solid Box(Vec3 size, Vec2 taper, const Coat& coat);

/// Gives an outline in the x-y plane a depth, centred on z = 0. Throws when the outline crosses itself.
Solid Plate(std::vector<Vec2> outline, float depth, const Coat& coat);

/// A square bar between two points.
Solid Beam(Vec3 from, Vec3 to, float width, const Coat& coat);

void Transform(Solid& solid, const Mat4& matrix);

}  // namespace hexfief
