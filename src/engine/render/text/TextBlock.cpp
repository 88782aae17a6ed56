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

const TextLayout& TextBlock::LayoutIn(Vec2 box) const {
    return Refresh(shown, {box, size, std::min(minSize, size), align.fraction, wrap, lineHeight});
}

void TextBlock::DrawText(Batch& batch, const Mat4& matrix, const Rect& box, Color color, Color tint, float grey) const {
    std::span<const RichCharacter> visible = Characters();
    if (visibleCharacters >= 0) visible = visible.first(std::min(visible.size(), size_t(visibleCharacters)));
    if (visible.empty() || color.a <= 0) return;
    const TextLook look{color, bold, outline, outlineColor, shadow, tint, grey};
    TextShape{*font, visible, LayoutIn(box.Size()), look, matrix, box.min, &effect}.Draw(batch);
}

const std::vector<RichCharacter>& TextBlock::Characters() const {
    if (parsedText != text) {
        parsedText = text;
        characters = ParseRichText(text);
        shown.format = preferred.format = std::nullopt;
    }
    return characters;
}

const TextLayout& TextBlock::Refresh(Cached& cached, const TextFormat& format) const {
    const auto& parsed = Characters();
    if (cached.format != format) cached = {format, TextLayout(parsed, *font, format)};
    return cached.layout;
}

}  // namespace hexfief
