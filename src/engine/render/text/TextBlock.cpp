/*
 * Parses a rich text and lays it out on demand, to measure or draw it. Characters parses again
 * once the text has changed, and Refresh lays out again once the format differs. PreferredSize has
 * a cached layout apart from the one for a box, so that measuring and drawing in turn do not
 * rebuild each other's.
 */
#include "engine/render/text/TextBlock.h"

#include "engine/render/Sprite.h"

namespace hexfief {

void Codec<Alignment>::Read(const Json& json, Alignment& value, Reader& reader) {
    value.fraction = ReadPlace(json, reader);
}

std::string TextBlock::PlainText() const {
    std::u32string codes;
    for (const RichCharacter& character : Characters()) {
        if (character.sprite.empty()) codes += character.code;
    }
    return ToUtf8(codes);
}

Vec2 TextBlock::PreferredSize(float width) const {
    // The smallest size equals the full one, so the text is not shrunk to fit the height of 0.
    const TextFormat format{{width, 0}, size, size, Vec2(0), wrap, lineHeight};
    return Refresh(preferred, format).extent;
}

std::string TextBlock::MissingGlyphs() const {
    std::string missing;
    for (const RichCharacter& character : Characters()) {
        if (character.sprite.empty()) {
            if (font->Measure(character.code).missing) missing += ToUtf8({&character.code, 1});
        } else if (!Assets::Load<Sprite>(character.sprite)) {
            missing += "<sprite=" + character.sprite + ">";
        }
    }
    return missing;
}

float TextBlock::SmallestLetterSizeIn(Vec2 box) const {
    const TextLayout& layout = LayoutIn(box);
    const auto& parsed = Characters();
    float smallest = 0;
    for (size_t i = 0; i < parsed.size() && i < layout.places.size(); ++i) {
        if (!parsed[i].sprite.empty() || parsed[i].code <= U' ' || parsed[i].code == U'\u200B') continue;
        const float letter = layout.places[i].size;
        smallest = smallest > 0 ? std::min(smallest, letter) : letter;
    }
    return smallest;
}

const TextLayout& TextBlock::LayoutIn(Vec2 box) const {
    // The lower limit never exceeds the size: 24 with a minSize of 30 gives a limit of 24.
    return Refresh(shown, {box, size, std::min(minSize, size), align.fraction, wrap, lineHeight});
}

void TextBlock::DrawText(Batch& batch, const Mat4& matrix, const Rect& box, Color color, Color tint, float grey) const {
    std::span<const RichCharacter> visible = Characters();
    if (visibleCharacters >= 0) visible = visible.first(std::min(visible.size(), size_t(visibleCharacters)));
    // A color without alpha hides the whole text, letters coloured by tags included.
    if (visible.empty() || color.a <= 0) return;
    const TextLook look{color, bold, outline, outlineColor, shadow, tint, grey};
    TextShape{*font, visible, LayoutIn(box.Size()), look, matrix, box.min, &effect}.Draw(batch);
}

const std::vector<RichCharacter>& TextBlock::Characters() const {
    if (parsedText != text) {
        parsedText = text;
        characters = ParseRichText(text);
        // A format says nothing of the text, so both layouts are dropped even where the format
        // stays the same.
        shown.format = preferred.format = std::nullopt;
    }
    return characters;
}

const TextLayout& TextBlock::Refresh(Cached& cached, const TextFormat& format) const {
    // Called before the comparison, because it clears the cached format when the text has changed.
    const auto& parsed = Characters();
    if (cached.format != format) cached = {format, TextLayout(parsed, *font, format)};
    return cached.layout;
}

}  // namespace hexfief
