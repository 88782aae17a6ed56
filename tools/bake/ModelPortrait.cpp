/*
 * Draws a model in software. `Studio` projects it twice, as the camera and as the sun see it, and
 * keeps the nearest triangle at each sample. A sample on the model takes its colour from the
 * camera's triangle, and its shadow from whether the sun's projection sees the same point.
 * `DrawPortrait` averages nine samples into a pixel.
 */
#include "bake/ModelPortrait.h"

#include <algorithm>

namespace hexfief {
namespace {

constexpr int kSamples = 3;
/// A little lower than the map's camera, to show more of a building's front.
constexpr Vec3 kView{0, -0.574f, 0.819f};
// The way the light travels, of about unit length. It must stay so, as the shading takes its dot
// product with the normal as it is.
constexpr Vec3 kSunRays{0.52f, -0.66f, 0.54f};
constexpr Vec3 kSunLight{0.52f, 0.45f, 0.30f};
constexpr Vec3 kSkyLight{0.68f, 0.71f, 0.80f};
constexpr Vec3 kGroundLight{0.68f, 0.64f, 0.68f};
constexpr float kOutlineShare = 0.009f;

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

/// What a parallel projection of the model sees at each pixel of a square.
class Projection {
public:
    struct Hit {
        float depth = std::numeric_limits<float>::max();
        /// The triangle's place in the model's indices; -1 for the background.
        int triangle = -1;
    };

    Projection(const Model& model, Vec3 direction, int pixels) : size(pixels), hits(size_t(pixels * pixels)) {
        // The rows are right, down and away from the viewer, hence the transpose of a matrix given
        // by columns. `direction` must not be vertical, or `right` would vanish.
        const Vec3 right = glm::normalize(glm::cross(kUp, direction));
        axes = glm::transpose(glm::mat3(right, glm::cross(right, direction), direction));
        Bounds seen;
        for (const ModelVertex& vertex : model.vertices) seen.Enclose(axes * vertex.position);
        center = seen.Center();
        zoom = 0.47f * float(size) / std::max(seen.Extents().x, seen.Extents().y);
        for (size_t i = 0; i < model.indices.size(); i += 3) {
            const auto corner = [&](size_t n) { return Project(model.vertices[model.indices[i + n]].position); };
            Fill(corner(0), corner(1), corner(2), int(i));
        }
    }

    /// Pixels, y down; the depth is in the same measure.
    Vec3 Project(Vec3 point) const { return (axes * point - center) * zoom + Vec3(Vec2(float(size) / 2), 0); }
    const Hit& At(int x, int y) const { return hits[size_t(Clamp(y, 0, size - 1) * size + Clamp(x, 0, size - 1))]; }

    bool Sees(Vec3 point) const {
        const Vec3 at = Project(point);
        // The slack of 2 samples keeps a surface from shading itself where its depth changes
        // within a pixel.
        return at.z < At(int(at.x), int(at.y)).depth + 2;
    }

    /// The share of each corner in the centre of a pixel.
    static Vec3 Weights(Vec2 a, Vec2 b, Vec2 c, int x, int y) {
        const Vec2 p = Vec2(x, y) + 0.5f;
        // The weights add up to 1. Dividing by the signed area makes them positive inside for
        // either winding, so `Fill` also draws triangles seen from behind.
        return Vec3(Cross(b - p, c - p), Cross(c - p, a - p), Cross(a - p, b - p)) / Cross(b - a, c - a);
    }

private:
    void Fill(Vec3 a, Vec3 b, Vec3 c, int triangle) {
        // Edge-on triangles have next to no area to divide by, and the hits must not name one, as
        // `Shade` divides by it again.
        if (std::abs(Cross(b - a, c - a)) < 1e-4f) return;
        const Vec2i low = glm::max(Vec2i(glm::min(a, glm::min(b, c))), 0);
        const Vec2i high = glm::min(Vec2i(glm::max(a, glm::max(b, c))), size - 1);
        for (int y = low.y; y <= high.y; ++y) {
            for (int x = low.x; x <= high.x; ++x) {
                const Vec3 weights = Weights(a, b, c, x, y);
                // A sample on an edge shared by two triangles must fall to at least one of them;
                // the tolerance keeps rounding from leaving a gap.
                if (std::min({weights.x, weights.y, weights.z}) < -1e-5f) continue;
                const float depth = glm::dot(weights, Vec3(a.z, b.z, c.z));
                if (Hit& hit = hits[size_t(y * size + x)]; depth < hit.depth) hit = {depth, triangle};
            }
        }
    }

    int size;
    std::vector<Hit> hits;
    glm::mat3 axes;
    Vec3 center;
    float zoom;
};

class Studio {
public:
    Studio(const Model& subject, const PortraitStyle& look)
        : model(subject),
          style(look),
          camera(model, kView, style.size * kSamples),
          sun(model, kSunRays, style.size * kSamples) {}

    /// Premultiplied.
    Vec4 Sample(int x, int y) const {
        if (camera.At(x, y).triangle >= 0) return {Shade(x, y), 1};
        static constexpr Vec2 kAround[] = {{1, 0}, {0.7f, 0.7f}, {0, 1}, {-0.7f, 0.7f}};
        for (const Vec2 direction : kAround) {
            // Each direction is tried both ways, so eight points around the sample decide whether
            // it is outline.
            const Vec2i step(glm::round(direction * kOutlineShare * float(style.size * kSamples)));
            if (camera.At(x + step.x, y + step.y).triangle >= 0 || camera.At(x - step.x, y - step.y).triangle >= 0) {
                return {style.outline, 1};
            }
        }
        return Vec4(0);
    }

private:
    Vec3 Shade(int x, int y) const {
        const uint16_t* index = &model.indices[size_t(camera.At(x, y).triangle)];
        const ModelVertex &a = model.vertices[index[0]], &b = model.vertices[index[1]], &c = model.vertices[index[2]];
        const Vec3 weights = Projection::Weights(camera.Project(a.position), camera.Project(b.position),
                                                 camera.Project(c.position), x, y);
        const auto rgb = [](const ModelVertex& v) { return Vec3(v.color.r, v.color.g, v.color.b) / 255.0f; };
        Vec3 color = glm::mat3(rgb(a), rgb(b), rgb(c)) * weights;
        if (a.surface == Surface::Glow) return color;
        if (a.surface == Surface::Faction1) color *= style.faction1;
        if (a.surface == Surface::Faction2) color *= style.faction2;

        const Vec3 point = glm::mat3(a.position, b.position, c.position) * weights;
        const Vec3 normal = glm::mat3(a.normal, b.normal, c.normal) * weights;
        const float sunlit = sun.Sees(point + normal * 0.008f) ? Clamp01(-glm::dot(normal, kSunRays)) : 0;
        // A flat white roof in full sun gets 0.68 + 0.52 * 0.66 = 1.02 of red, more than a colour
        // can hold, so the sum is capped.
        return glm::min(color * (Lerp(kGroundLight, kSkyLight, normal.y * 0.5f + 0.5f) + kSunLight * sunlit), 1.0f);
    }

    // Declared before the projections, which are built from both references. Model and style must
    // outlive the studio.
    const Model& model;
    const PortraitStyle& style;
    Projection camera;
    Projection sun;
};

}  // namespace

Bitmap DrawPortrait(const Model& model, const PortraitStyle& style) {
    const Studio studio(model, style);
    Bitmap bitmap{Vec2i(style.size)};
    for (int y = 0; y < style.size; ++y) {
        for (int x = 0; x < style.size; ++x) {
            Vec4 sum(0);
            for (int i = 0; i < kSamples * kSamples; ++i)
                sum += studio.Sample(x * kSamples + i % kSamples, y * kSamples + i / kSamples);
            // Divides by the coverage to undo the premultiplied sum: with 3 of 9 samples covered,
            // the colour is theirs alone and alpha is a third.
            if (sum.a > 0)
                bitmap.At(x, y) = Color{sum.r / sum.a, sum.g / sum.a, sum.b / sum.a, sum.a / (kSamples * kSamples)};
        }
    }
    return bitmap;
}

}  // namespace hexfief
