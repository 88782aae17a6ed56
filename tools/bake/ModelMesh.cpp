/*
 * Turns solids into one mesh of the facets that the map's camera may see. `BuildMesh` makes a
 * `Core` of every solid before it tests the first facet, because a facet may lie inside any of
 * them. What stays is written by `Append` with corners of its own, so facets share no vertices.
 */
#include "bake/ModelMesh.h"

#include <algorithm>
#include <stdexcept>

namespace hexfief {
namespace {

/// Leaves room for the lens's angle and for a camera pitched anywhere from 35 to 60 degrees.
constexpr float kHiddenFacing = 0.4f;
constexpr Vec3 kFootShade{0.83f, 0.83f, 0.90f};
/// A primitive lower than this gets only a share of the shade.
constexpr float kFullShadeHeight = 0.3f;

/// The space behind all facets of a solid: the whole of a convex one, and a part of any other.
class Core {
public:
    explicit Core(const Solid& solid) {
        for (const Facet& facet : solid) {
            const Vec3 normal = facet.Normal();
            planes.emplace_back(normal, -glm::dot(normal, facet.corners[0]));
        }
    }

    bool Buries(const Facet& facet) const {
        // Moved outwards by more than the tolerance below, a facet is not buried by its own solid,
        // but one pressed flat against another solid can be.
        const Vec3 outwards = facet.Normal() * 0.001f;
        return std::ranges::all_of(facet.corners, [&](Vec3 corner) {
            return std::ranges::all_of(planes,
                                       [&](Vec4 plane) { return glm::dot(plane, Vec4(corner + outwards, 1)) < 1e-4f; });
        });
    }

private:
    std::vector<Vec4> planes;
};

Vec3 SmoothNormal(const Solid& solid, Vec3 corner) {
    Vec3 sum(0);
    for (const Facet& facet : solid) {
        // Exact equality works for rings, whose neighbouring facets hold copies of the same corner
        // and go through the same matrix. Facets left out of the mesh count too.
        if (std::ranges::count(facet.corners, corner) > 0) sum += facet.Normal();
    }
    return Normalized(sum);
}

void Append(Model& model, const Solid& solid, const Facet& facet, const Swatch& swatch, const Bounds& solidBounds) {
    const size_t first = model.vertices.size();
    if (first + facet.corners.size() > UINT16_MAX) throw std::runtime_error("the model has too many corners");
    const float height = solidBounds.max.y - solidBounds.min.y;
    for (const Vec3 corner : facet.corners) {
        // A solid 0.15 high gets half the shade: red at its foot falls to 0.915 rather than 0.83.
        const float depth =
            InverseLerp(solidBounds.max.y, solidBounds.min.y, corner.y) * Clamp01(height / kFullShadeHeight);
        const Vec3 rgb = swatch.color * facet.brightness * Lerp(Vec3(1), kFootShade, depth);
        const Vec3 normal = facet.isSmooth ? SmoothNormal(solid, corner) : facet.Normal();
        model.vertices.push_back({corner, normal, Color{rgb.r, rgb.g, rgb.b}, swatch.surface});
        model.bounds.Enclose(corner);
    }
    for (size_t i = first + 2; i < model.vertices.size(); ++i) {
        for (const size_t index : {first, i - 1, i}) model.indices.push_back(uint16_t(index));
    }
}

}  // namespace

Model BuildMesh(std::span<const Solid> solids, const Palette& palette) {
    const std::vector<Core> cores(solids.begin(), solids.end());
    Model model;
    for (const Solid& solid : solids) {
        Bounds bounds;
        for (const Facet& facet : solid) {
            for (const Vec3 corner : facet.corners) bounds.Enclose(corner);
        }
        for (const Facet& facet : solid) {
            // The facing is positive for facets turned away from the camera: a top has -0.71 and a
            // side facing x has 0, so both stay, while a back or underside has 0.71.
            if (facet.Normal() == Vec3(0) || glm::dot(facet.Normal(), kModelView) > kHiddenFacing) continue;
            if (std::ranges::any_of(cores, [&](const Core& core) { return core.Buries(facet); })) continue;
            Append(model, solid, facet, palette.at(facet.color), bounds);
        }
    }
    return model;
}

}  // namespace hexfief
