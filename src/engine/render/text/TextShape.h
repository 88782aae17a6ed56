#pragma once

#include <array>
#include <functional>
#include <span>

#include "engine/render/text/TextLayout.h"

namespace hexfief {

class Batch;

/// How the letters of a text are coloured. Lengths are in text sizes.
struct TextLook {
    Color color = kWhite;
    bool bold = false;
    /// At most 0.13.
    float outline = 0;
    Color outlineColor = kBlack;
    /// How far below the letters, outline and all, their shadow lies, which has the colour of the outline.
    float shadow = 0;
    /// These two act on everything: letters, outline and sprites.
    Color tint = kWhite;
    float grey = 0;
};

/// One character about to be drawn, for effects that move or fade characters singly.
struct CharacterQuad {
    /// Bottom left, top left, top right, bottom right, in the text's own space.
    std::array<Vec3, 4> corners;
    float alpha = 1;
};
using CharacterEffect = std::function<void(int index, CharacterQuad& quad)>;

/// A laid-out text in the x-y plane of `matrix`, ready to draw.
struct TextShape {
    const Font& font;
    /// The characters to draw: all of the layout's, or its first few.
    std::span<const RichCharacter> text;
    const TextLayout& layout;
    const TextLook& look;
    Mat4 matrix{1};
    /// Where the bottom left corner of the layout's box lies.
    Vec2 origin{0};
    const CharacterEffect* effect = nullptr;

    void Draw(Batch& batch) const;
};

}  // namespace hexfief
