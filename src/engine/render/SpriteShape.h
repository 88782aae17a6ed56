#pragma once

#include "engine/render/Batch.h"

namespace hexfief {

struct Sprite;

/// A sprite stretched over a box in the x-y plane of `matrix`, and the ways to draw it.
/// Without a sprite the box is plain colour.
struct SpriteShape {
    const Sprite* sprite = nullptr;
    Mat4 matrix{1};
    Rect box;
    Paint paint;

    void Draw(Batch& batch) const { DrawPart(batch, {0, 0}, {1, 1}); }
    /// Only the part between two corners given as fractions of the box: a linear fill.
    void DrawPart(Batch& batch, Vec2 from, Vec2 to) const;
    /// Nine-slice: the sprite's border keeps its size, times `borderScale`, and shrinks only where the box is too
    /// small.
    void DrawSliced(Batch& batch, float borderScale = 1) const;
    /// The middle of the nine slices that `DrawSliced` draws, in the box's plane.
    Rect SlicedMiddle(float borderScale = 1) const;
    /// A radial fill. Angles are degrees clockwise from the top; a negative sweep runs counter-clockwise.
    void DrawArc(Batch& batch, float start, float sweep) const;
};

}  // namespace hexfief
