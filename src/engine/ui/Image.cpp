/*
 * Draws a sprite or a plain colour in a rectangle: whole, nine-sliced, partly filled or as an arc.
 * Draw prepares one SpriteShape, adjusts its box to the sprite and the fill, and picks one of
 * three ways to draw it. Last, it reports an opaque box to the batch as cover.
 */
#include "engine/ui/Image.h"

#include "engine/render/SpriteShape.h"
#include "engine/scene/Theme.h"

namespace hexfief {
namespace {

/// The part of a unit square that a linear fill covers.
Rect FilledPart(Fill fill, float amount) {
    switch (fill) {
        case Fill::Right: return {{0, 0}, {amount, 1}};
        case Fill::Left: return {{1 - amount, 0}, {1, 1}};
        case Fill::Up: return {{0, 0}, {1, amount}};
        case Fill::Down: return {{0, 1 - amount}, {1, 1}};
        default: return {{0, 0}, {1, 1}};
    }
}

Rect FitShape(const Rect& room, Vec2 shape) {
    // The smaller ratio wins: a 200 x 100 shape in a 300 x 300 room gets 1.5 and becomes 300 x
    // 150.
    const Vec2 scale = room.Size() / shape;
    const Vec2 half = shape * std::min(scale.x, scale.y) / 2.0f;
    return {room.Center() - half, room.Center() + half};
}

}  // namespace

HEXFIEF_COMPONENT(Image);

void Image::Describe(Schema<Image>& schema) {
    schema.Base<Graphic>();
    Theme::AddStyleField(schema);
    schema.Field("sprite", &Image::sprite);
    schema.Field("fill", &Image::fill);
    schema.Field("fillAmount", &Image::fillAmount);
    schema.Field("stretch", &Image::stretch);
    schema.Field("borderScale", &Image::borderScale);
    schema.Field("grey", &Image::grey);
    schema.Field("additive", &Image::additive);
}

void Image::SetNativeSize() {
    if (sprite) Object().Rect().SetSize(sprite->size);
}

void Image::Draw(Batch& batch, const CanvasState& state) const {
    // Alpha is left out of the test for white, so a half-clear white image without a sprite draws
    // nothing either.
    if (color.a <= 0 || (!sprite && color.WithAlpha(1) == kWhite) || (fill != Fill::None && fillAmount <= 0)) return;
    SpriteShape shape{sprite.Get(),
                      state.nudge * Object().WorldMatrix(),
                      Object().Rect().LocalRect(),
                      {.color = color * state.tint, .grey = std::max(grey, state.grey), .additive = float(additive)}};
    const bool isSliced = sprite && sprite->border != Vec4(0);
    if (sprite && !isSliced && !stretch) shape.box = FitShape(shape.box, sprite->size);

    const Rect part = FilledPart(fill, fillAmount);
    if (fill == Fill::Clockwise || fill == Fill::CounterClockwise) {
        // The sign sets the direction: an amount of 0.25 sweeps 90 or -90 degrees.
        shape.DrawArc(batch, 0, (fill == Fill::Clockwise ? 360.0f : -360.0f) * fillAmount);
    } else if (isSliced) {
        // A bar keeps its round end as it shortens.
        shape.box = {glm::mix(shape.box.min, shape.box.max, part.min),
                     glm::mix(shape.box.min, shape.box.max, part.max)};
        // The box itself was shortened, not the picture cropped: 400 units filled to 0.5 are
        // sliced anew over 200.
        shape.DrawSliced(batch, borderScale);
    } else {
        shape.DrawPart(batch, part.min, part.max);
    }
    // A plain box of solid colour, upright, hides what the world draws under it, and so does the middle of a panel
    // whose sprite is opaque there.
    const Mat4& matrix = shape.matrix;
    // The paint already includes the canvas tint, so a fading group ends the cover too. The two
    // matrix terms are zero only without a turn or skew in the plane.
    if ((!sprite || (isSliced && sprite->solidMiddle)) && fill == Fill::None && !additive &&
        shape.paint.color.a == 255 && matrix[0][1] == 0 && matrix[1][0] == 0) {
        const Rect box = shape.SlicedMiddle(borderScale);
        const Vec2 a(matrix * Vec4(box.min, 0, 1)), b(matrix * Vec4(box.max, 0, 1));
        // A negative scale swaps the corners, so they are sorted again.
        batch.AddCover({glm::min(a, b), glm::max(a, b)});
    }
}

}  // namespace hexfief
