#pragma once

#include <span>
#include <vector>

#include "engine/render/text/RichText.h"

namespace hexfief {

class Font;

/// What decides where the characters of a text go.
struct TextFormat {
    /// The room for the text.
    Vec2 box{0};
    float size = 36;
    /// The text shrinks as far as this to fit the box.
    float minSize = 36;
    /// From 0 (left, bottom) to 1 (right, top).
    Vec2 alignment{0.5f};
    bool wrap = true;
    /// From one baseline to the next, in text sizes.
    float lineHeight = 1.25f;

    bool operator==(const TextFormat&) const = default;
};

/// A rich text broken into lines and placed in its box, whose bottom left corner is the origin.
struct TextLayout {
    /// Where the middle of a capital or a syllable lies above the baseline, in text sizes.
    static constexpr float kMiddle = 0.35f;

    struct Place {
        /// On the baseline, at the character's left.
        Vec2 pen{0};
        float advance = 0;
        float size = 0;
    };

    TextLayout() = default;
    /// Lines break at spaces. A word is only split when it is too long for a line even at the smallest size.
    TextLayout(std::span<const RichCharacter> text, const Font& font, const TextFormat& format);

    /// One for each character.
    std::vector<Place> places;
    /// The width of the longest line and the height of all.
    Vec2 extent{0};
    /// The size after shrinking.
    float size = 0;
    int lineCount = 0;
    /// It does not fit the box even at the smallest size.
    bool overflows = false;
};

}  // namespace hexfief
