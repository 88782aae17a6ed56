#include "engine/render/LineRenderer.h"

#include "engine/render/Batch.h"

namespace hexfief {
namespace {

/// Across the ribbon: how far from its middle, in half widths, and how opaque. The outer strips smooth the edge.
constexpr std::pair<float, float> kProfile[] = {{-1.15f, 0}, {-0.8f, 1}, {0.8f, 1}, {1.15f, 0}};
/// Keeps the mitre of a hairpin from shooting off.
constexpr float kLongestMitre = 2;
/// The direction of a shorter one is rounding noise.
constexpr float kShortestLeg = 1e-4f;

/// `reached` holds the length of the path up to each of its points.
void AddRibbon(Batch& batch, const std::vector<Vec3>& path, const std::vector<float>& reached, float width,
               const Gradient& gradient) {
    const Vec3 forward = batch.GetView().rotation * kForward;
    const auto sideOf = [&](std::size_t leg) { return Normalized(glm::cross(forward, path[leg + 1] - path[leg])); };
    std::vector<BatchVertex> vertices;
    std::vector<std::uint16_t> indices;
    for (std::size_t i = 0; i < path.size(); ++i) {
        const Vec3 before = sideOf(std::max<std::size_t>(i, 1) - 1);
        const Vec3 mitre = Normalized(before + sideOf(std::min(i, path.size() - 2)));
        const Vec3 side = mitre * (width / 2 / std::max(glm::dot(mitre, before), 1 / kLongestMitre));
        const Color color = SampleKeys(gradient, reached[i] / reached.back(), kWhite);
        for (const auto& [across, alpha] : kProfile) {
            if (i > 0 && across != kProfile[0].first) {
                for (const int back : {0, 1, 5, 0, 5, 4})
                    indices.push_back(static_cast<std::uint16_t>(vertices.size() - back));
            }
            vertices.push_back({path[i] + side * across, Vec2(0), {.color = color.WithAlpha(color.a * alpha)}});
        }
    }
    batch.Add(nullptr, vertices, indices);
}

}  // namespace

HEXFIEF_COMPONENT(LineRenderer);

void LineRenderer::Describe(Schema<LineRenderer>& schema) {
    schema.Base<Renderer>();
    schema.Field("points", &LineRenderer::points);
    schema.Field("worldSpace", &LineRenderer::worldSpace);
    schema.Field("width", &LineRenderer::width);
    schema.Field("gradient", &LineRenderer::gradient);
    schema.Field("outlineWidth", &LineRenderer::outlineWidth);
    schema.Field("outlineColor", &LineRenderer::outlineColor);
}

void LineRenderer::Draw(Batch& batch) {
    const Mat4 matrix = worldSpace ? Mat4(1) : Object().WorldMatrix();
    std::vector<Vec3> path;
    std::vector<float> reached;
    for (const Vec3& point : points) {
        const Vec3 world(matrix * Vec4(point, 1));
        if (!path.empty() && glm::distance(world, path.back()) < kShortestLeg) continue;
        reached.push_back(path.empty() ? 0 : reached.back() + glm::distance(world, path.back()));
        path.push_back(world);
    }
    if (path.size() < 2) return;

    if (outlineWidth > 0) AddRibbon(batch, path, reached, width + 2 * outlineWidth, {outlineColor});
    AddRibbon(batch, path, reached, width, gradient);
}

}  // namespace hexfief
