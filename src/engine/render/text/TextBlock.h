#pragma once

#include "engine/assets/Assets.h"
#include "engine/render/text/Font.h"
#include "engine/render/text/TextShape.h"
#include "engine/scene/Theme.h"

namespace hexfief {

/// Where something sits in the room it has: from 0 (left, bottom) to 1 (right, top).
/// Content writes `center`, `left`, `top-left`, `bottom`, ... or `[x, y]`.
struct Alignment {
    Vec2 fraction{0.5f};
};
HEXFIEF_CODEC(Alignment);

/// A rich text (see `ParseRichText`) with its type and its layout: what a `Label` and a `TextRenderer` share.
class TextBlock {
public:
    static constexpr std::string_view kStyles = "text";

    const std::string& Text() const { return text; }
    /// Also makes every character visible.
    void SetText(std::string value) {
        text = std::move(value);
        visibleCharacters = -1;
    }
    /// The text without its tags and sprites.
    std::string PlainText() const;
    /// Tags do not count; a sprite counts as one.
    int CharacterCount() const { return int(Characters().size()); }
    /// The room that the text needs at its full size, when it is wrapped at `width`.
    Vec2 PreferredSize(float width = 1e6f) const;
    /// The characters that the font cannot show.
    std::string MissingGlyphs() const;
    /// The size of the smallest letter as laid out in `box`, after shrinking; 0 when there is none.
    float SmallestLetterSizeIn(Vec2 box) const;

    Asset<Font> font = "main";
    float size = 36;
    /// The text shrinks as far as this to fit its box.
    float minSize = 30;
    Alignment align;
    bool wrap = true;
    float lineHeight = 1.25f;
    bool bold = false;
    /// These two are fractions of the size. An outline is at most 0.13.
    float outline = 0;
    float shadow = 0;
    Color outlineColor = kBlack;
    /// Only so many characters are drawn, in the places they have in the whole text; all when negative.
    int visibleCharacters = -1;
    /// Called for each character as it is drawn.
    CharacterEffect effect;

protected:
    template <class T>
    static void DescribeText(Schema<T>& schema) {
        Theme::AddStyleField(schema);
        schema.Field("text", &TextBlock::text);
        schema.Field("font", &TextBlock::font);
        schema.Field("size", &TextBlock::size);
        schema.Field("minSize", &TextBlock::minSize);
        schema.Field("align", &TextBlock::align);
        schema.Field("wrap", &TextBlock::wrap);
        schema.Field("lineHeight", &TextBlock::lineHeight);
        schema.Field("bold", &TextBlock::bold);
        schema.Field("outline", &TextBlock::outline);
        schema.Field("shadow", &TextBlock::shadow);
        schema.Field("outlineColor", &TextBlock::outlineColor);
    }

    const TextLayout& LayoutIn(Vec2 box) const;
    /// `tint` multiplies everything; `color` is that of the letters that no tag colours.
    void DrawText(Batch& batch, const Mat4& matrix, const Rect& box, Color color, Color tint, float grey) const;

private:
    /// A layout, kept until the text or the format changes.
    struct Cached {
        std::optional<TextFormat> format;
        TextLayout layout;
    };

    const std::vector<RichCharacter>& Characters() const;
    const TextLayout& Refresh(Cached& cached, const TextFormat& format) const;

    std::string text;
    mutable std::string parsedText;
    mutable std::vector<RichCharacter> characters;
    mutable Cached shown;
    mutable Cached preferred;
};

}  // namespace hexfief
