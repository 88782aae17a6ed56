/*
 * Builds the primitives as lists of facets whose corners run anticlockwise seen from outside.
 * Normals come from that order, and with them the shading and the choice of visible facets.
 * `Lathe` and `Box` hand rings to `Loft`, `Beam` is a `Box` laid between two points, and `Plate`
 * cuts its own faces into triangles.
 */
#include "bake/ModelShapes.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <stdexcept>

namespace hexfief {
namespace {

using Ring = std::vector<Vec3>;

/// Joins rings of equally many corners, each running from +z towards +x, and closes both ends.
Solid Loft(const std::vector<Ring>& rings, const Coat& coat) {
    // The rings must come from bottom to top, or the facets face inwards.
    Solid solid;
    const size_t sides = rings.front().size();
    for (size_t band = 0; band + 1 < rings.size(); ++band) {
        const Ring& low = rings[band];
        const Ring& high = rings[band + 1];
        for (size_t side = 0; side < sides; ++side) {
            const size_t next = (side + 1) % sides;
            Facet facet{{low[side], low[next], high[next], high[side]}, coat.color};
            // Where a ring shrinks to a point, as at the tip of a cone, two corners coincide and
            // the quad becomes a triangle.
            facet.corners.erase(std::unique(facet.corners.begin(), facet.corners.end()), facet.corners.end());
            if (band < coat.bands.size()) facet.color = coat.bands[band];
            if (side % 2 == 1 && !coat.stripes.empty()) facet.color = coat.stripes;
            solid.push_back(std::move(facet));
        }
    }
    solid.push_back({rings.back(), coat.top.empty() ? coat.color : coat.top});
    solid.push_back({Ring(rings.front().rbegin(), rings.front().rend()), coat.color});
    std::erase_if(solid, [](const Facet& facet) { return facet.Normal() == Vec3(0); });
    return solid;
}

/// Positive when a, b, c run anticlockwise.
float Winding(Vec2 a, Vec2 b, Vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

/// Takes one triangle off an anticlockwise outline.
std::vector<Vec2> ClipEar(std::vector<Vec2>& outline) {
    const size_t count = outline.size();
    for (size_t i = 0; i < count; ++i) {
        const Vec2 a = outline[(i + count - 1) % count], b = outline[i], c = outline[(i + 1) % count];
        const auto inside = [&](Vec2 p) {
            return p != a && p != b && p != c && Winding(a, b, p) >= 0 && Winding(b, c, p) >= 0 &&
                   Winding(c, a, p) >= 0;
        };
        // Skips a hollow corner, and one whose triangle holds another corner of the outline. A
        // corner on a straight line may go, as a triangle without area that `BuildMesh` leaves
        // out.
        if (Winding(a, b, c) < 0 || std::ranges::any_of(outline, inside)) continue;
        outline.erase(outline.begin() + std::ptrdiff_t(i));
        return {a, b, c};
    }
    throw std::runtime_error("the outline crosses itself");
}

}  // namespace

Vec3 Facet::Normal() const {
    Vec3 sum(0);
    for (size_t i = 2; i < corners.size(); ++i) sum += glm::cross(corners[i - 1] - corners[0], corners[i] - corners[0]);
    return glm::length(sum) < 1e-8f ? Vec3(0) : glm::normalize(sum);
}

Solid Lathe(std::span<const Vec2> profile, int sides, float roughness, const Coat& coat, RandomStream& random) {
    std::vector<Ring> rings;
    for (const Vec2 point : profile) {
        // The first and last ring keep their height, so that the solid stands level and its caps
        // stay flat.
        const bool isEnd = rings.empty() || rings.size() + 1 == profile.size();
        Ring& ring = rings.emplace_back();
        for (int side = 0; side < sides; ++side) {
            // The half step turns a flat side, not a corner, towards -z, the side that the camera
            // looks at.
            const float angle = kPi + (float(side) + 0.5f) * 2 * kPi / float(sides);
            const float radius = point.x * (1 + random.Range(-roughness, roughness));
            const float lift = isEnd ? 0 : 2 * point.x * random.Range(-roughness, roughness);
            ring.emplace_back(radius * std::sin(angle), point.y + lift, radius * std::cos(angle));
        }
    }
    return Loft(rings, coat);
}

Solid Box(Vec3 size, Vec2 taper, const Coat& coat) {
    const auto ring = [](Vec2 half, float y) {
        return Ring{{half.x, y, half.y}, {half.x, y, -half.y}, {-half.x, y, -half.y}, {-half.x, y, half.y}};
    };
    const Vec2 half = Vec2(size.x, size.z) / 2.0f;
    // The foot is at y = 0. A taper of [1, 0] closes the top to a ridge along x, as on a gabled
    // roof.
    return Loft({ring(half, 0), ring(half * taper, size.y)}, coat);
}

Solid Plate(std::vector<Vec2> outline, float depth, const Coat& coat) {
    float area = 0;
    // The signed area is right for hollow outlines too. A negative one means clockwise, and
    // `ClipEar` needs the opposite.
    for (size_t i = 2; i < outline.size(); ++i) area += Winding(outline[0], outline[i - 1], outline[i]);
    if (area < 0) std::ranges::reverse(outline);

    Solid solid;
    const float z = depth / 2;
    for (size_t i = 0; i < outline.size(); ++i) {
        const Vec2 a = outline[i], b = outline[(i + 1) % outline.size()];
        solid.push_back({{Vec3(a, -z), Vec3(b, -z), Vec3(b, z), Vec3(a, z)}, coat.color});
    }
    // `ClipEar` takes a corner off each time, so this comes after the rim: a square gives two
    // triangles for each face and leaves two corners.
    while (outline.size() >= 3) {
        const auto ear = ClipEar(outline);
        solid.push_back({{Vec3(ear[0], z), Vec3(ear[1], z), Vec3(ear[2], z)}, coat.color});
        solid.push_back({{Vec3(ear[2], -z), Vec3(ear[1], -z), Vec3(ear[0], -z)}, coat.color});
    }
    return solid;
}

Solid Beam(Vec3 from, Vec3 to, float width, const Coat& coat) {
    Solid solid = Box({width, glm::distance(from, to), width}, Vec2(1), coat);
    // The box stands on the origin, so it is turned from up to the beam's direction first and
    // moved afterwards. The ends must differ, or there is no direction.
    Transform(solid, glm::translate(Mat4(1), from) * glm::mat4_cast(Quat(kUp, glm::normalize(to - from))));
    return solid;
}

void Transform(Solid& solid, const Mat4& matrix) {
    // A mirroring scale such as [-1, 1, 1] reverses the run of the corners; reversing them again
    // keeps the facets facing outwards.
    const bool mirrors = glm::determinant(matrix) < 0;
    for (Facet& facet : solid) {
        for (Vec3& corner : facet.corners) corner = matrix * Vec4(corner, 1);
        if (mirrors) std::ranges::reverse(facet.corners);
    }
}

}  // namespace hexfief
