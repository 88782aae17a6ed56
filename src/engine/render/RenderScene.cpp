/*
 * Keeps a flat list of the enabled renderers and answers, for a frame, which of them to draw and
 * in what order. Each query walks the whole list, filters it by pass, world or visibility, and
 * sorts by a key where order matters. `Sight` asks the frustum first, then the covers.
 */
#include "engine/render/RenderScene.h"

#include "engine/core/Log.h"
#include "engine/core/Roster.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ScreenPass.h"

namespace hexfief {
namespace {

// Sorted ascending by the first three fields. No two serials are equal, so the unstable sort still
// gives the same order every time.
struct Ranked {
    int sortingOrder;
    float nearness;
    std::uint64_t serial;
    Renderer* renderer;
};

std::vector<Renderer*> InOrder(std::vector<Ranked> ranked) {
    std::ranges::sort(ranked, {}, [](const Ranked& r) { return std::tie(r.sortingOrder, r.nearness, r.serial); });
    std::vector<Renderer*> renderers(ranked.size());
    std::ranges::transform(ranked, renderers.begin(), &Ranked::renderer);
    return renderers;
}

}  // namespace

// A point is inside while low * w <= x <= high * w in clip space, and each clip coordinate is a
// matrix row times the point, so every plane is a difference of rows. For the right half of the
// screen, x from 0 to 1, the first two are row 0 and row 3 - row 0.
Frustum::Frustum(const Mat4& viewProjection, const Rect& part) : isBlind(part.IsEmpty()) {
    const Mat4 rows = glm::transpose(viewProjection);
    for (int axis = 0; axis < 3; ++axis) {
        const float low = axis < 2 ? part.min[axis] : -1;
        const float high = axis < 2 ? part.max[axis] : 1;
        planes[2 * axis] = rows[axis] - low * rows[3];
        planes[2 * axis + 1] = high * rows[3] - rows[axis];
    }
}

bool Frustum::Sees(const Bounds& bounds) const {
    if (isBlind) return false;
    if (bounds.IsEmpty()) return true;
    const Vec3 center = bounds.Center();
    const Vec3 extents = bounds.Extents();
    return std::ranges::all_of(planes, [&](const Vec4& plane) {
        // The value at the box's corner farthest along the plane's normal. With plane (1, 0, 0,
        // -5) and half-size 2 in x, a centre at 4 gives 1 and is kept, one at 2 gives -1 and is
        // dropped.
        return glm::dot(Vec3(plane), center) + glm::dot(glm::abs(Vec3(plane)), extents) + plane.w >= 0;
    });
}

Sight::Sight(const Camera& camera, const Frustum& frustum) : camera(camera), frustum(frustum) {
    for (const ScreenPass* pass : Roster<ScreenPass>::All()) covers.push_back(pass);
}

bool Sight::Sees(const Bounds& box, bool aboveCovers) const {
    if (!frustum.Sees(box)) return false;
    // One cover must hide the whole box: two that hide half each leave it drawn.
    return aboveCovers || box.IsEmpty() ||
           std::ranges::none_of(covers, [&](const ScreenPass* pass) { return pass->Hides(camera, box); });
}

void RenderScene::Add(Renderer& renderer) {
    renderer.slot = entries.size();
    entries.push_back({&renderer, dynamic_cast<MeshRenderer*>(&renderer), nextSerial++});
}

// Moves the last entry into the gap, so the list loses its order of enabling and only `serial`
// keeps it. The check lets a renderer be removed twice.
void RenderScene::Remove(Renderer& renderer) {
    if (renderer.slot >= entries.size() || entries[renderer.slot].renderer != &renderer) return;
    entries.back().renderer->slot = renderer.slot;
    entries[renderer.slot] = entries.back();
    entries.pop_back();
}

std::vector<MeshRenderer*> RenderScene::Meshes(const Camera& camera) const {
    std::vector<MeshRenderer*> meshes;
    for (const Entry& entry : entries) {
        if (entry.mesh && entry.mesh->model && camera.SharesWorldWith(*entry.mesh)) meshes.push_back(entry.mesh);
    }
    return meshes;
}

std::vector<Renderer*> RenderScene::InView(const Camera& camera, const Sight& sight) const {
    const Vec3 forward = camera.Object().Rotation() * kForward;
    std::vector<Ranked> ranked;
    for (const auto& [renderer, mesh, serial] : entries) {
        if (mesh || renderer->pass != RenderPass::World || !camera.SharesWorldWith(*renderer)) continue;
        Guard([&] {
            if (!sight.Sees(renderer->WorldBounds(), renderer->aboveScreenPasses)) return;
            // Depth along the view, negated: 10 ahead gives -10 and is drawn before 3 ahead, -3.
            ranked.push_back(
                {renderer->sortingOrder, -glm::dot(renderer->Object().Position(), forward), serial, renderer});
        });
    }
    return InOrder(std::move(ranked));
}

std::vector<Renderer*> RenderScene::Overlay() const {
    std::vector<Ranked> ranked;
    for (const Entry& entry : entries) {
        if (entry.renderer->pass != RenderPass::Overlay) continue;
        ranked.push_back({entry.renderer->sortingOrder, 0, entry.serial, entry.renderer});
    }
    return InOrder(std::move(ranked));
}

}  // namespace hexfief
