#pragma once

#include "engine/assets/Assets.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace hexfief {

/// Draws a sprite in its object's x-y plane, 100 of its units to one of the world.
///
/// Reads from `material`: "_Arc1" (degrees cut from the end of a clockwise ring), "_TintColor", "_Grayscale" and
/// "_Tint" (a white flash, 0 to 1).
class SpriteRenderer final : public Renderer {
public:
    static void Describe(Schema<SpriteRenderer>& schema);

    void Draw(Batch& batch) override;
    Bounds WorldBounds() const override;
    /// The size drawn, in the object's units.
    Vec2 Size() const;

    Asset<Sprite> sprite;
    Color color{1, 1, 1, 1};
    /// When set, replaces the sprite's natural size; a sprite with a border is then sliced.
    std::optional<Vec2> size;
    /// When set, replaces the sprite's pivot.
    std::optional<Vec2> pivot;
    bool flipX = false;
    bool additive = false;
    /// Draws the sprite's shape in flat `color`.
    bool silhouette = false;

private:
    Rect Box() const;
};

}  // namespace hexfief
