#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace hexfief {

/// One character of a rich text with what the tags around it say.
struct RichCharacter {
    char32_t code = 0;
    std::optional<Color> color;
    /// The size is `size` where a tag gave one in units, else the text's own; times `scale`.
    float size = 0.0f;
    float scale = 1.0f;
    bool bold = false;
    /// Not empty: the character is this sprite.
    std::string sprite;
};

/// Decodes UTF-8 and applies `<color=#RRGGBB[AA]>` (or a plain name such as `red`), `<size=40>`, `<size=80%>`, `<b>`,
/// their closing tags, and `<sprite=address>`. Anything else in angle brackets is text.
std::vector<RichCharacter> ParseRichText(std::string_view text);

std::string ToUtf8(std::u32string_view characters);

}  // namespace hexfief
