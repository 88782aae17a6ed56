/*
 * Turns the glyphs of a FreeType face into distance fields on atlas pages, each character when it
 * is first asked for. Measure reads the advance alone, while PictureOf measures, draws through
 * Render and finds room through Reserve. Both remember their results in mutable maps and share the
 * face's one glyph slot, so even these const methods must not run on two threads at once.
 */
#include "engine/render/text/Font.h"

#include <freetype/freetype.h>
#include <freetype/ftmodapi.h>

#include <stdexcept>

#include "engine/assets/Assets.h"
#include "engine/render/Texture.h"

namespace hexfief {
namespace {

constexpr int kEmPixels = 48;
constexpr int kPageSize = 1024;
constexpr char32_t kStandIn = U'?';

bool IsBlank(char32_t code) { return code == U' ' || code == U'\u00A0' || code == U'\u3000'; }

}  // namespace

std::shared_ptr<const Font> Font::Load(const std::string& address) {
    auto file = Assets::ReadBytes(kKind, address);
    return file ? std::make_shared<Font>(std::move(*file)) : nullptr;
}

Font::Font(std::string fileBytes) : bytes(std::move(fileBytes)) {
    const auto* data = reinterpret_cast<const FT_Byte*>(bytes.data());
    // FreeType reads the bytes in place, so they have to stay unchanged as long as the face lives.
    // A constructor that throws runs no destructor, hence the library is released here.
    if (FT_Init_FreeType(&library) || FT_New_Memory_Face(library, data, FT_Long(bytes.size()), 0, &face)) {
        FT_Done_FreeType(library);
        throw std::runtime_error("not a font file");
    }
    const int spread = RoundToInt(kSpread * kEmPixels);
    FT_Property_Set(library, "bsdf", "spread", &spread);
    FT_Set_Pixel_Sizes(face, 0, kEmPixels);
}

Font::~Font() { FT_Done_FreeType(library); }

Font::Metrics Font::Measure(char32_t code) const {
    if (const auto known = metrics.find(code); known != metrics.end()) return known->second;

    Metrics measured;
    if (code >= U' ' && code != U'\u200B') {
        const bool found = FT_Get_Char_Index(face, code) != 0 && !FT_Load_Char(face, code, FT_LOAD_NO_SCALE);
        // A typeface may list a rare syllable and leave its shape empty.
        if (found && (face->glyph->outline.n_points > 0 || IsBlank(code))) {
            measured.advance = float(face->glyph->metrics.horiAdvance) / float(face->units_per_EM);
        } else {
            // A question mark that is itself missing gets no width, which also ends the recursion.
            measured = {code == kStandIn ? 0.0f : Measure(kStandIn).advance, true};
        }
    }
    return metrics[code] = measured;
}

const Font::Picture& Font::PictureOf(char32_t code) const {
    // The entry is made before rendering, so a blank or a glyph that fails keeps its empty picture
    // and is not tried again.
    const auto [entry, isNew] = pictures.try_emplace(code);
    if (isNew && Measure(code).advance > 0 && !IsBlank(code)) {
        entry->second = Render(Measure(code).missing ? kStandIn : code);
    }
    return entry->second;
}

Font::Picture Font::Render(char32_t code) const {
    // A field made from the rendered coverage is many times quicker than one made from the curves.
    if (FT_Load_Char(face, code, FT_LOAD_NO_HINTING | FT_LOAD_RENDER)) return {};
    if (FT_Render_Glyph(face->glyph, FT_RENDER_MODE_SDF)) return {};

    const FT_Bitmap& field = face->glyph->bitmap;
    const Vec2i size(field.width, field.rows);
    Bitmap bitmap(size);
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) bitmap.At(x, y) = {255, 255, 255, field.buffer[y * field.pitch + x]};
    }
    const Vec2i corner = Reserve(size);
    pages.back()->Write(bitmap, corner);

    // The top is counted up from the baseline: 40 with 50 rows puts the bottom at -10 pixels, or
    // -10 / 48 ems. Rows run down the page, so uvMin has the larger y.
    const Vec2 bottomLeft(face->glyph->bitmap_left, face->glyph->bitmap_top - size.y);
    return {.page = pages.back().get(),
            .box = {bottomLeft / float(kEmPixels), (bottomLeft + Vec2(size)) / float(kEmPixels)},
            .uvMin = Vec2(corner.x, corner.y + size.y) / float(kPageSize),
            .uvMax = Vec2(corner.x + size.x, corner.y) / float(kPageSize)};
}

Vec2i Font::Reserve(Vec2i size) const {
    // Glyphs fill rows from left to right: at x = 1000 a width of 40 would end at 1040, past 1024,
    // so a new row begins below the tallest glyph.
    if (cursor.x + size.x > kPageSize) cursor = {0, cursor.y + std::exchange(rowHeight, 0)};
    if (pages.empty() || cursor.y + size.y > kPageSize) {
        pages.push_back(std::make_unique<Texture>(Vec2i(kPageSize)));
        cursor = {0, 0};
        rowHeight = 0;
    }
    rowHeight = std::max(rowHeight, size.y + 1);
    return {std::exchange(cursor.x, cursor.x + size.x + 1), cursor.y};
}

}  // namespace hexfief
