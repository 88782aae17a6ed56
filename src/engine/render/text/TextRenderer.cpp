/*
 * Draws a text block in the world and reports bounds for it, both converting from the text's units
 * to the world's.
 */
#include "engine/render/text/TextRenderer.h"

#include "engine/render/Sprite.h"

namespace hexfief {

HEXFIEF_COMPONENT(TextRenderer);

void TextRenderer::Describe(Schema<TextRenderer>& schema) {
    schema.Base<Renderer>();
    DescribeText(schema);
    schema.Field("color", &TextRenderer::color);
    schema.Field("box", &TextRenderer::box);
}

void TextRenderer::Draw(Batch& batch) {
    const Mat4 matrix = glm::scale(DrawMatrix(batch), Vec3(1 / Sprite::kUnitsPerWorldUnit));
    DrawText(batch, matrix, {-box / 2.0f, box / 2.0f}, color, kWhite, 0);
}

Bounds TextRenderer::WorldBounds() const {
    // Half the box's diagonal, so the bounds hold however the object is turned. The default box at
    // scale 1 reaches about 5.1.
    const float reach = glm::length(box * Vec2(Object().WorldScale())) / 2 / Sprite::kUnitsPerWorldUnit;
    return {Object().Position() - reach, Object().Position() + reach};
}

}  // namespace hexfief
