#pragma once

#include <memory>
#include <optional>

#include "engine/render/Texture.h"

namespace hexfief {

/// A picture that can be drawn into and then read as a texture, with v = 0 at the bottom of the screen.
class RenderTarget {
public:
    RenderTarget() = default;
    ~RenderTarget() { Release(); }
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;

    /// Makes new storage only when the size differs.
    void Resize(Vec2i newSize);
    void Release();
    void Swap(RenderTarget& other);
    Vec2i Size() const { return size; }
    const std::shared_ptr<Texture>& Picture() const { return picture; }

    /// Makes it the place drawn into, with `depth` as its depth buffer; for the render module alone.
    void Bind(const Texture* depth = nullptr);
    /// Keeps drawing within a box of its pixels (y up) from the next `Bind` on; nothing lets it draw everywhere.
    void Confine(std::optional<Rect> box) { confined = box; }

private:
    Vec2i size{0, 0};
    std::shared_ptr<Texture> picture;
    unsigned framebuffer = 0;
    std::optional<Rect> confined;
};

}  // namespace hexfief
