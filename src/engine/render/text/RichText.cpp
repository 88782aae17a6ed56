/*
 * Turns marked-up UTF-8 into styled characters, and characters back into UTF-8. ParseRichText
 * walks the text from the front: a tag changes the state in OpenTags or adds a sprite, and
 * anything else is decoded by TakeCharacter and given the innermost style by Dress. Bad input does
 * not stop it: an unknown tag stays as text, and a broken sequence becomes a replacement
 * character.
 */
#include "engine/render/text/RichText.h"

#include <bit>
#include <charconv>

namespace hexfief {
namespace {

constexpr char32_t kReplacement = U'\uFFFD';
constexpr char32_t kObject = U'\uFFFC';

/// Takes one character off the front of `text`.
char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading ones give the length in bytes: none for ASCII, 2 to 4 for a longer sequence. A
    // single one marks a continuation byte, which cannot begin a character.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return kReplacement;

    char32_t code = lead & (0x7Fu >> length);
    for (int i = 1; i < length; ++i) {
        // The byte that does not fit is left in place, to be read as the start of the next
        // character.
        if (text.empty() || (text.front() & 0xC0) != 0x80) return kReplacement;
        // For 0xC3 0xA9 the lead gives 3, and 3 * 64 + 0x29 = 0xE9.
        code = code << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    return code;
}

std::optional<Color> ReadColor(std::string_view text) {
    static constexpr std::pair<std::string_view, std::string_view> kNames[] = {
        {"white", "#FFFFFF"}, {"black", "#000000"},  {"red", "#FF0000"},  {"green", "#00FF00"},
        {"blue", "#0000FF"},  {"yellow", "#FFFF00"}, {"cyan", "#00FFFF"}, {"grey", "#808080"}};
    for (const auto& [name, hex] : kNames) {
        if (text == name) text = hex;
    }
    return Color::Parse(text);
}

/// The tags that are open, innermost last.
class OpenTags {
public:
    /// False when `tag` (without its brackets) is none of ours.
    bool Apply(std::string_view tag) {
        if (tag == "b") {
            ++bold;
        } else if (tag == "/b") {
            // Counted, so that an inner closing tag leaves the outer one in force; one too many
            // changes nothing.
            bold = std::max(0, bold - 1);
        } else if (tag == "/color") {
            if (!colors.empty()) colors.pop_back();
        } else if (tag == "/size") {
            if (!sizes.empty()) sizes.pop_back();
        } else if (tag.starts_with("color=")) {
            const std::optional<Color> color = ReadColor(tag.substr(tag.find('=') + 1));
            if (!color) return false;
            colors.push_back(*color);
        } else if (tag.starts_with("size=")) {
            return OpenSize(tag.substr(tag.find('=') + 1));
        } else {
            return false;
        }
        return true;
    }

    RichCharacter Dress(char32_t code) const {
        RichCharacter character;
        character.code = code;
        character.bold = bold > 0;
        if (!colors.empty()) character.color = colors.back();
        if (!sizes.empty()) std::tie(character.size, character.scale) = sizes.back();
        return character;
    }

private:
    bool OpenSize(std::string_view text) {
        int number = 0;
        std::from_chars(text.data(), text.data() + text.size(), number);
        if (number <= 0) return false;
        const auto value = static_cast<float>(number);
        // 80% becomes (0, 0.8) and 40 becomes (40, 1). Dress takes the innermost pair alone, so
        // nested percentages do not multiply.
        sizes.push_back(text.ends_with('%') ? std::pair(0.0f, value / 100.0f) : std::pair(value, 1.0f));
        return true;
    }

    std::vector<Color> colors;
    std::vector<std::pair<float, float>> sizes;
    int bold = 0;
};

}  // namespace

std::string ToUtf8(std::u32string_view characters) {
    std::string text;
    for (const char32_t code : characters) {
        const int trailing = code < 0x80 ? 0 : code < 0x800 ? 1 : code < 0x10000 ? 2 : 3;
        // The shift leaves the lead's marker in the low byte: 0xC0 for 1 trailing byte, 0xE0 for
        // 2, 0xF0 for 3.
        text += char((trailing > 0 ? 0xFF80u >> trailing : 0) | code >> 6 * trailing);
        for (int i = trailing - 1; i >= 0; --i) text += char(0x80 | (code >> 6 * i & 0x3F));
    }
    return text;
}

std::vector<RichCharacter> ParseRichText(std::string_view text) {
    std::vector<RichCharacter> characters;
    characters.reserve(text.size());
    OpenTags tags;
    while (!text.empty()) {
        if (const size_t end = text.front() == '<' ? text.find('>') : text.npos; end != text.npos) {
            const std::string_view tag = text.substr(1, end - 1);
            const bool isSprite = tag.starts_with("sprite=");
            if (isSprite) characters.emplace_back(tags.Dress(kObject)).sprite = tag.substr(tag.find('=') + 1);
            if (isSprite || tags.Apply(tag)) {
                text.remove_prefix(end + 1);
                continue;
            }
        }
        // Of a tag that is not ours just the opening bracket is taken here, so a real tag further
        // on is still found.
        characters.push_back(tags.Dress(TakeCharacter(text)));
    }
    return characters;
}

}  // namespace hexfief
