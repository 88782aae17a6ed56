#pragma once

#include <map>

#include "bake/ModelShapes.h"
#include "engine/render/Model.h"

namespace hexfief {

struct Swatch {
    Vec3 color{1};
    Surface surface = Surface::Plain;
};
using Palette = std::map<std::string, Swatch>;

/// The way the map's camera looks. It never turns, so the far side of a model is never seen.
inline constexpr Vec3 kModelView{0, -0.70711f, 0.70711f};

/// Flat-shaded triangles, darker and cooler towards the foot of each primitive. Facets that lie inside another
/// primitive or are turned well away from `kModelView` are left out.
Model BuildMesh(std::span<const Solid> solids, const Palette& palette);

}  // namespace hexfief
