/*
 * Works out the box a sprite fills in its object's plane and hands it, with a paint mixed from the
 * fields and the material, to a `SpriteShape`. Drawing and world bounds share that box, so size,
 * pivot and flip agree in both. `Box` reads the sprite unchecked, so both callers return first
 * when there is none.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/render/SpriteShape.h"

namespace hexfief {

HEXFIEF_COMPONENT(SpriteRenderer);

void SpriteRenderer::Describe(Schema<SpriteRenderer>& schema) {
    schema.Base<Renderer>();
    schema.Field("sprite", &SpriteRenderer::sprite);
    schema.Field("color", &SpriteRenderer::color);
    schema.Field("size", &SpriteRenderer::size);
    schema.Field("pivot", &SpriteRenderer::pivot);
    schema.Field("flipX", &SpriteRenderer::flipX);
    schema.Field("additive", &SpriteRenderer::additive);
    schema.Field("silhouette", &SpriteRenderer::silhouette);
}

Vec2 SpriteRenderer::Size() const {
    return size ? *size : sprite ? sprite->size / Sprite::kUnitsPerWorldUnit : Vec2(0);
}

Rect SpriteRenderer::Box() const {
    const Vec2 extent = Size() * Vec2(flipX ? -1 : 1, 1);
    // Flipped, a 2 by 1 sprite with a centred pivot runs from x = 1 to x = -1: min exceeds max,
    // which mirrors the picture about the pivot.
    const Vec2 corner = -extent * pivot.value_or(sprite->pivot);
    return {corner, corner + extent};
}

Bounds SpriteRenderer::WorldBounds() const {
    const Vec3 position = Object().Position();
    if (!sprite) return {position, position};
    const Rect box = Box();
    if (!billboard) {
        return Bounds{Vec3(glm::min(box.min, box.max), 0), Vec3(glm::max(box.min, box.max), 0)}.Transformed(
            Object().WorldMatrix());
    }
    // A cube reaching as far as the box's farthest corner holds the box however it is turned about
    // the position.
    const float reach = glm::length(glm::max(glm::abs(box.min), glm::abs(box.max)) * Vec2(Object().WorldScale()));
    return {position - reach, position + reach};
}

void SpriteRenderer::Draw(Batch& batch) {
    if (!sprite) return;
    const Paint paint{
        .color = color * material.GetColor("_TintColor"),
        .flash = silhouette ? color.WithAlpha(1) : kWhite.WithAlpha(material.GetFloat("_Tint")),
        .grey = material.GetFloat("_Grayscale"),
        .additive = additive ? 1.0f : 0.0f,
    };
    const SpriteShape shape{&*sprite, DrawMatrix(batch), Box(), paint};
    // A cut of 90 leaves a sweep of 270 degrees; 360 or more leaves 0, which draws nothing.
    if (const float cut = material.GetFloat("_Arc1"); cut > 0) {
        shape.DrawArc(batch, 0, std::max(0.0f, 360 - cut));
    } else {
        // The border is in UI units, the box in the object's: a rim of 20 becomes 0.2.
        shape.DrawSliced(batch, 1 / Sprite::kUnitsPerWorldUnit);
    }
}

}  // namespace hexfief
