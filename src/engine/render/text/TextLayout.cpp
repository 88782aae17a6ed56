/*
 * Breaks a rich text into lines and gives each character a pen position in its box. The TextLayout
 * constructor builds one Attempt after another, each smaller than the last, until one fits without
 * splitting a word or the smallest size is reached. An Attempt sizes all characters first, because
 * FindBreak and MeasureLine both read `places`, and then breaks, measures and judges the result.
 * Pens are set only for the Attempt that is kept.
 */
#include "engine/render/text/TextLayout.h"

#include "engine/render/text/Font.h"

namespace hexfief {
namespace {

// In sizes of the character: a sprite at size 40 moves the pen by 50.
constexpr float kSpriteAdvance = 1.25f;
constexpr float kBoldAdvance = 0.03f;
constexpr float kShrinkStep = 0.96f;
/// Keeps a text from wrapping in a box that was measured for it, when rounding has cost the box a hair.
constexpr float kSlack = 0.5f;

struct Line {
    size_t begin = 0;
    size_t end = 0;
    /// Without the spaces at its end.
    float width = 0;
    /// Of its largest character.
    float size = 0;
};

/// The text broken into lines at one size.
struct Attempt {
    Attempt(std::span<const RichCharacter> text, const Font& font, const TextFormat& format, float baseSize)
        : size(baseSize) {
        places.reserve(text.size());
        for (const RichCharacter& character : text) {
            // A character's own size shrinks with the text: before its scale, a 72 in a format of
            // 36 becomes 36 once the text is down to 18.
            const float own = (character.size > 0 ? character.size * size / format.size : size) * character.scale;
            const float advance = character.sprite.empty() ? font.Measure(character.code).advance : kSpriteAdvance;
            places.push_back({.advance = (advance + (character.bold ? kBoldAdvance : 0)) * own, .size = own});
        }
        for (size_t begin = 0; begin < text.size(); begin = lines.back().end) {
            lines.push_back(MeasureLine(text, begin, format.wrap ? FindBreak(text, begin, format.box.x) : text.size()));
        }
        for (const Line& line : lines) {
            extent.x = std::max(extent.x, line.width);
            extent.y += line.size * format.lineHeight;
        }
        // The leading above the first line and below the last holds no ink, so it may stick out.
        if (!lines.empty()) extent.y -= size * (format.lineHeight - 1);
        fits = extent.x <= format.box.x + kSlack && extent.y <= format.box.y + kSlack;
    }

    /// Where the line that starts at `begin` must end to stay within `width`.
    size_t FindBreak(std::span<const RichCharacter> text, size_t begin, float width) {
        size_t lastBreak = begin;
        float x = 0;
        for (size_t i = begin; i < text.size(); ++i) {
            const char32_t code = text[i].code;
            x += places[i].advance;
            if (code == U'\n') return i + 1;
            // Spaces never trigger a break, so they may hang over the edge. With advances of 10
            // and a width of 42, "ab cd" reaches 50 at the d and breaks behind the space, at index
            // 3.
            if (code == U' ' || code == U'\u200B') {
                lastBreak = i + 1;
            } else if (x > width + kSlack && i > begin) {
                // Without a break since `begin`, the word is cut before this character. The test
                // for `i > begin` leaves at least one character on the line; otherwise the loop
                // over the lines would never advance.
                splitsWord |= lastBreak == begin;
                return lastBreak > begin ? lastBreak : i;
            }
        }
        return text.size();
    }

    Line MeasureLine(std::span<const RichCharacter> text, size_t begin, size_t limit) const {
        Line line{begin, begin};
        float x = 0;
        while (line.end < limit) {
            const size_t i = line.end++;
            line.size = std::max(line.size, places[i].size);
            // The newline counts for the line's height but not for its width, so an empty line
            // still takes up room.
            if (text[i].code == U'\n') break;
            x += places[i].advance;
            if (text[i].code != U' ') line.width = x;
        }
        return line;
    }

    float size;
    std::vector<TextLayout::Place> places;
    std::vector<Line> lines;
    Vec2 extent{0};
    bool splitsWord = false;
    bool fits = false;
};

}  // namespace

TextLayout::TextLayout(std::span<const RichCharacter> text, const Font& font, const TextFormat& format) {
    // The floor of 1 keeps a `minSize` of zero from shrinking the text without end.
    const float smallest = std::max(1.0f, format.minSize);
    Attempt attempt(text, font, format, format.size);
    // Each size needs a new Attempt, as the breaks may move. From 36 the sizes run 34.56, 33.18
    // and so on, and the last is exactly `smallest`.
    while ((!attempt.fits || attempt.splitsWord) && attempt.size > smallest) {
        attempt = Attempt(text, font, format, std::max(smallest, attempt.size * kShrinkStep));
    }
    places = std::move(attempt.places);
    extent = attempt.extent;
    size = attempt.size;
    lineCount = int(attempt.lines.size());
    overflows = !attempt.fits;

    // Starts above the first line's ink by half the leading that `extent` left out. One line of
    // size 40 in a box 100 high, centred, with a line height of 1.25: extent 40, top 75, baseline
    // 75 - 25 - 14 = 36, so the letters' middle lies at 50.
    float top = extent.y + (format.box.y - extent.y) * format.alignment.y + size * (format.lineHeight - 1) / 2;
    for (const Line& line : attempt.lines) {
        const float height = line.size * format.lineHeight;
        Vec2 pen((format.box.x - line.width) * format.alignment.x, top - height / 2 - line.size * kMiddle);
        for (size_t i = line.begin; i < line.end; ++i) {
            places[i].pen = pen;
            pen.x += places[i].advance;
        }
        top -= height;
    }
}

}  // namespace hexfief
