#pragma once

#include <vector>

#include "engine/render/Renderer.h"

namespace hexfief {

class Camera;
class MeshRenderer;
class ScreenPass;

/// The volume that a view-projection matrix sees, or that part of it that falls within `part` of the clip space's
/// x and y.
class Frustum {
public:
    explicit Frustum(const Mat4& viewProjection, const Rect& part = {Vec2(-1), Vec2(1)});
    /// May say yes for a box just outside a corner. An empty box, which stands for "unknown", is seen, unless the part
    /// has no area: then nothing is.
    bool Sees(const Bounds& bounds) const;

private:
    std::array<Vec4, 6> planes;
    bool isBlind = false;
};

/// What a camera shows this frame: what lies in a frustum, less what the enabled screen passes' covers hide.
class Sight {
public:
    Sight(const Camera& camera, const Frustum& frustum);
    /// Whether anything of a box shows. What is drawn above the covers is hidden by none of them.
    bool Sees(const Bounds& box, bool aboveCovers = false) const;

private:
    const Camera& camera;
    Frustum frustum;
    std::vector<const ScreenPass*> covers;
};

/// Every enabled renderer: `Global<RenderScene>()`.
class RenderScene {
public:
    void Add(Renderer& renderer);
    void Remove(Renderer& renderer);

    /// The meshes that belong to the camera's world, in or out of its view.
    std::vector<MeshRenderer*> Meshes(const Camera& camera) const;
    /// The renderers of the world pass that the camera has in `sight`, in drawing order.
    std::vector<Renderer*> InView(const Camera& camera, const Sight& sight) const;
    /// The renderers of the overlay pass in drawing order.
    std::vector<Renderer*> Overlay() const;

private:
    struct Entry {
        Renderer* renderer;
        /// The same object, when it is a mesh.
        MeshRenderer* mesh;
        std::uint64_t serial;
    };

    std::vector<Entry> entries;
    std::uint64_t nextSerial = 0;
};

}  // namespace hexfief
