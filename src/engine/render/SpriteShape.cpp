/*
 * Turns fractions of a box, and matching fractions of a sprite, into batch vertices for whole,
 * partial, nine-slice and radial drawing. Each way of drawing picks its fractions and passes them
 * to `VertexAt`, which places the point by the matrix and looks up its texture coordinates. A box
 * may be flipped, with min beyond max: positions follow its signed size, while rims are measured
 * against the absolute one.
 */
#include "engine/render/SpriteShape.h"

#include "engine/render/Sprite.h"

namespace hexfief {
namespace {

const Texture* TextureOf(const SpriteShape& shape) { return shape.sprite ? shape.sprite->texture.get() : nullptr; }

/// The vertex at a fraction of the box that shows a fraction of the sprite.
BatchVertex VertexAt(const SpriteShape& shape, Vec2 ofBox, Vec2 ofSprite) {
    const Vec2 local = shape.box.min + shape.box.Size() * ofBox;
    // The point has z = 0, so the matrix's third column drops out.
    return {Vec3(shape.matrix[0] * local.x + shape.matrix[1] * local.y + shape.matrix[3]),
            shape.sprite ? shape.sprite->Uv(ofSprite) : ofSprite, shape.paint};
}

BatchVertex VertexAt(const SpriteShape& shape, Vec2 fraction) { return VertexAt(shape, fraction, fraction); }

/// Where a hand at that angle leaves the unit square.
Vec2 RimAt(float degrees) {
    const Vec2 direction(std::sin(glm::radians(degrees)), std::cos(glm::radians(degrees)));
    // Dividing by the larger component stretches the direction to the edge: 45 degrees gives (1,
    // 1), 90 gives (1, 0.5).
    return 0.5f + 0.5f * direction / std::max(std::abs(direction.x), std::abs(direction.y));
}

/// The middle slice's corners as fractions of a box of that size: the border keeps its size, times the scale, but
/// for a box too small for it.
std::pair<Vec2, Vec2> MiddleOfBox(const Sprite& sprite, Vec2 size, float borderScale) {
    const Vec2 low(sprite.border.x, sprite.border.y);
    const Vec2 high(sprite.border.z, sprite.border.w);
    // Dividing by at least both rims together keeps them from crossing. At scale 1, rims of 20 and
    // 20 end at 0.2 and 0.8 of a box of 100, and meet at 0.5 in a box of 20.
    const Vec2 toBox = borderScale / glm::max(size, (low + high) * borderScale);
    return {low * toBox, 1.0f - high * toBox};
}

}  // namespace

void SpriteShape::DrawPart(Batch& batch, Vec2 from, Vec2 to) const {
    const BatchVertex corners[] = {VertexAt(*this, from), VertexAt(*this, {from.x, to.y}), VertexAt(*this, to),
                                   VertexAt(*this, {to.x, from.y})};
    batch.AddQuads(TextureOf(*this), corners);
}

void SpriteShape::DrawSliced(Batch& batch, float borderScale) const {
    if (!sprite || sprite->border == Vec4(0)) return Draw(batch);
    const Vec2 size = glm::abs(box.Size());
    if (size.x == 0 || size.y == 0) return;

    const Vec2 low(sprite->border.x, sprite->border.y);
    const Vec2 high(sprite->border.z, sprite->border.w);
    const auto [middleFrom, middleTo] = MiddleOfBox(*sprite, size, borderScale);
    const Vec2 ofBox[] = {Vec2(0), middleFrom, middleTo, Vec2(1)};
    // Cut by the natural size, without the scale, so a rim shows the same part of the picture
    // however the box is stretched.
    const Vec2 ofSprite[] = {Vec2(0), low / sprite->size, 1.0f - high / sprite->size, Vec2(1)};

    std::array<BatchVertex, 16> grid;
    for (int i = 0; i < 16; ++i) {
        grid[i] = VertexAt(*this, {ofBox[i % 4].x, ofBox[i / 4].y}, {ofSprite[i % 4].x, ofSprite[i / 4].y});
    }
    static constexpr auto kCells = [] {
        std::array<std::uint16_t, 54> indices{};
        auto out = indices.begin();
        // A cell is named by its first vertex, and the one a row further is 4 higher. 3 and 7 are
        // left out because they end a row. Cell 5, the middle, becomes the triangles 5, 9, 10 and
        // 5, 10, 6.
        for (const int cell : {0, 1, 2, 4, 5, 6, 8, 9, 10}) {
            for (const int corner : {0, 4, 5, 0, 5, 1}) *out++ = static_cast<std::uint16_t>(cell + corner);
        }
        return indices;
    }();
    batch.Add(TextureOf(*this), grid, kCells);
}

Rect SpriteShape::SlicedMiddle(float borderScale) const {
    const Vec2 size = glm::abs(box.Size());
    if (!sprite || sprite->border == Vec4(0) || size.x == 0 || size.y == 0) return box;
    const auto [from, to] = MiddleOfBox(*sprite, size, borderScale);
    return {glm::mix(box.min, box.max, from), glm::mix(box.min, box.max, to)};
}

void SpriteShape::DrawArc(Batch& batch, float start, float sweep) const {
    if (std::abs(sweep) >= 360) return Draw(batch);
    start = std::fmod(start, 360.0f);
    // A negative sweep is walked from its far end: start 0 and sweep -90 run from -90 up to 0.
    const float end = std::max(start, start + sweep);
    // A fan with a spoke to each corner of the box that the arc passes.
    for (float from = std::min(start, start + sweep); from < end;) {
        // Steps to the next corner angle (45, 135, 225 and so on): 0 leads to 45, and 45 to 135.
        // The small addend lets a `from` that rounding left just short of a corner count as on it,
        // instead of adding a sliver.
        const float to = std::min(end, 45 + 90 * (std::floor((from - 45) / 90 + 1e-4f) + 1));
        const BatchVertex wedge[] = {VertexAt(*this, Vec2(0.5f)), VertexAt(*this, RimAt(from)),
                                     VertexAt(*this, RimAt(to))};
        static constexpr std::uint16_t kCorners[] = {0, 1, 2};
        batch.Add(TextureOf(*this), wedge, kCorners);
        from = to;
    }
}

}  // namespace hexfief
