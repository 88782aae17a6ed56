/*
 * Turns a laid-out text into textured quads for a batch. Draw goes over the text once per layer,
 * from back to front: shadow, outline, letters, then sprites. All layers go through `add`, which
 * places a picture by the layout, lets the effect change it and applies the tint.
 */
#include "engine/render/text/TextShape.h"

#include "engine/assets/Assets.h"
#include "engine/render/Batch.h"
#include "engine/render/Sprite.h"
#include "engine/render/text/Font.h"

namespace hexfief {
namespace {

constexpr float kBoldSwell = 0.018f;
constexpr float kSpriteSize = 1.2f;

/// The value of a glyph's field that far outside its edge.
float FieldAt(float distance) { return std::max(0.06f, 0.5f - 0.5f * distance / Font::kSpread); }

// Fits the longer side to kSpriteSize and centres the picture on its advance and on the letters'
// middle. A sprite of 200 by 100 becomes 1.2 by 0.6 and spans 0.05 to 0.65 above the baseline.
Font::Picture PictureOf(const Sprite& sprite, float advance) {
    const Vec2 half = sprite.size / std::max(sprite.size.x, sprite.size.y) * kSpriteSize / 2.0f;
    const Vec2 center(advance / 2, TextLayout::kMiddle);
    return {sprite.texture.get(), {center - half, center + half}, sprite.uvMin, sprite.uvMax};
}

}  // namespace

void TextShape::Draw(Batch& batch) const {
    const auto add = [&](size_t index, const Font::Picture& picture, Color color, float edge, float drop) {
        if (!picture.page) return;
        const TextLayout::Place& place = layout.places[index];
        const Vec2 pen = origin + place.pen - Vec2(0, drop * place.size);
        constexpr Vec2 kCorners[] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
        CharacterQuad quad;
        for (size_t i = 0; i < 4; ++i) {
            quad.corners[i] = Vec3(pen + glm::mix(picture.box.min, picture.box.max, kCorners[i]) * place.size, 0);
        }
        // Runs once for each layer a character is in, so up to three times for a letter. An effect
        // has to give the same result each time, or the outline and shadow part from their letter.
        if (effect && *effect) (*effect)(int(index), quad);

        const Paint paint{.color = color.WithAlpha(color.a * quad.alpha) * look.tint, .grey = look.grey, .edge = edge};
        std::array<BatchVertex, 4> vertices;
        for (size_t i = 0; i < 4; ++i) {
            vertices[i] = {Vec3(matrix * Vec4(quad.corners[i], 1)), glm::mix(picture.uvMin, picture.uvMax, kCorners[i]),
                           paint};
        }
        batch.AddQuads(picture.page, vertices);
    };
    // Layer by layer, so that no outline covers a neighbouring letter.
    const auto addLetters = [&](bool isRim, float drop) {
        for (size_t i = 0; i < text.size(); ++i) {
            if (!text[i].sprite.empty()) continue;
            Color color = isRim ? look.outlineColor : text[i].color.value_or(look.color);
            // A fading rim shows through the letter, so it fades faster.
            const float opacity = look.color.a * look.tint.a;
            // The look's own colour already holds this alpha; the others need it multiplied in.
            // With a look alpha of 0.5 and an opaque tint, a letter gets 0.5 and an opaque rim
            // 0.25.
            if (isRim || text[i].color) color.a *= look.color.a * (isRim ? opacity : 1);
            const float swell = (look.bold || text[i].bold ? kBoldSwell : 0) + (isRim ? look.outline : 0);
            add(i, font.PictureOf(text[i].code), color, FieldAt(swell), drop);
        }
    };
    // The shadow is the rim drawn again further down, so it includes the outline's width.
    if (look.shadow > 0) addLetters(true, look.shadow);
    if (look.outline > 0) addLetters(true, 0);
    addLetters(false, 0);

    for (size_t i = 0; i < text.size(); ++i) {
        if (const auto sprite = Assets::Load<Sprite>(text[i].sprite)) {
            // `add` multiplies by the size again, so the advance is first taken back to text
            // sizes.
            const TextLayout::Place& place = layout.places[i];
            add(i, PictureOf(*sprite, place.advance / place.size), kWhite.WithAlpha(look.color.a), 0, 0);
        }
    }
}

}  // namespace hexfief
