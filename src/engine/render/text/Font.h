#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"

struct FT_LibraryRec_;
struct FT_FaceRec_;

namespace hexfief {

class Texture;

/// A typeface whose glyphs are kept as distance fields, so that one picture of each is crisp at every size and gives
/// outlines for free. Lengths are in ems: fractions of the text's size.
class Font {
public:
    static constexpr std::string_view kKind = "font";
    static std::shared_ptr<const Font> Load(const std::string& address);

    /// How far outside a glyph its field reaches; the field is 0.5 on the glyph's edge and 0 this far out.
    static constexpr float kSpread = 8.0f / 48.0f;

    struct Metrics {
        float advance = 0;
        /// The typeface has no shape for the character; a question mark stands in.
        bool missing = false;
    };

    struct Picture {
        /// Null for a blank.
        const Texture* page = nullptr;
        /// Around the pen on the baseline.
        Rect box;
        /// At `box.min` and `box.max`.
        Vec2 uvMin{0};
        Vec2 uvMax{0};
    };

    /// From the bytes of a TrueType file; throws when they are none.
    explicit Font(std::string fileBytes);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    /// Cheap, and needs no graphics context.
    Metrics Measure(char32_t code) const;
    /// Renders the glyph into the atlas the first time.
    const Picture& PictureOf(char32_t code) const;

private:
    Picture Render(char32_t code) const;
    /// Finds room on the last page, or on a new one.
    Vec2i Reserve(Vec2i size) const;

    std::string bytes;
    FT_LibraryRec_* library = nullptr;
    FT_FaceRec_* face = nullptr;

    mutable std::unordered_map<char32_t, Metrics> metrics;
    mutable std::unordered_map<char32_t, Picture> pictures;
    mutable std::vector<std::unique_ptr<Texture>> pages;
    mutable Vec2i cursor{0};
    mutable int rowHeight = 0;
};

}  // namespace hexfief
