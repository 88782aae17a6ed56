/*
 * Packs pictures into atlas pages and draws SVG documents and contact sheets through cairo.
 * WriteAtlas runs the atlas path: Pack chooses a page and a corner for each size, ComposePages
 * copies the pixels there, and EncodePage turns each page into file bytes. Pack and ComposePages
 * both measure margins with CellsFor and match pictures to places by index, so they must agree on
 * its result and on the order of the pictures. Painted is the shared way from a cairo drawing back
 * to a Bitmap.
 */
#include "bake/Pictures.h"

#include <fmt/format.h>
#include <librsvg/rsvg.h>
#include <webp/encode.h>

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

#include "bake/Baker.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace hexfief {
namespace {

// On WebP's lossy quality scale from 0 to 100.
constexpr float kCompactQuality = 94;
/// Boxes sit on a grid of this many pixels and keep one cell of margin, so the smallest mip level mixes no two of them.
constexpr int kCell = 4;

// Ties a C object to the function that releases it. A unique_ptr does not call its deleter on
// null, so the result of a failed call can be wrapped and tested afterwards.
template <class T, class Free>
std::unique_ptr<T, Free> Owned(T* object, Free free) {
    return {object, free};
}

/// Draws on a new surface and returns its pixels with straight colours.
template <class Draw>
Bitmap Painted(Vec2i size, Draw draw) {
    // The surface starts out transparent. The context made on the next line is a temporary that
    // lives until the end of that statement, so it is gone before the pixels are read.
    const auto surface = Owned(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size.x, size.y), &cairo_surface_destroy);
    draw(Owned(cairo_create(surface.get()), &cairo_destroy).get());
    // Cairo may hold back drawing until it is flushed, so this must come before the direct access
    // to the pixels.
    cairo_surface_flush(surface.get());

    Bitmap bitmap(size);
    // A row of ARGB32 takes exactly four bytes a pixel, without padding, so one pointer can run
    // through all the rows.
    const auto* words = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(surface.get()));
    for (Color32& pixel : bitmap.pixels) {
        const std::uint32_t word = *words++;
        const std::uint32_t alpha = word >> 24;
        // A transparent pixel has no colour to recover, and would divide by zero below.
        if (alpha == 0) continue;
        const auto straight = [&](int shift) {
            // Cairo stores colours multiplied by alpha. This divides it out again, and half of
            // alpha makes the division round: 64 at alpha 128 gives (16320 + 64) / 128 = 128.
            return static_cast<std::uint8_t>(((word >> shift & 255) * 255 + alpha / 2) / alpha);
        };
        pixel = {straight(16), straight(8), straight(0), static_cast<std::uint8_t>(alpha)};
    }
    return bitmap;
}

/// Draws a bitmap centred in a square, shrunk if it is larger.
void DrawFitted(cairo_t* cairo, Bitmap bitmap, Vec2 corner, float side) {
    bitmap.Premultiply();
    // ARGB32 is a native-endian word, so on a little-endian machine its bytes run blue, green,
    // red, alpha. The bitmap is a copy, so the caller's pixels keep their order.
    for (Color32& pixel : bitmap.pixels) std::swap(pixel.r, pixel.b);
    // The surface borrows the pixels instead of copying them. The bitmap outlives it, being a
    // parameter.
    const auto source = Owned(cairo_image_surface_create_for_data(&bitmap.pixels[0].r, CAIRO_FORMAT_ARGB32,
                                                                  bitmap.size.x, bitmap.size.y, bitmap.size.x * 4),
                              &cairo_surface_destroy);
    const float scale = std::min(1.0f, side / static_cast<float>(std::max(bitmap.size.x, bitmap.size.y)));
    // Whole pixels keep an unscaled picture sharp: 51 pixels in a side of 100 start at 24, not
    // 24.5.
    const Vec2 at = corner + glm::floor((side - Vec2(bitmap.size) * scale) / 2.0f);
    cairo_save(cairo);
    cairo_translate(cairo, at.x, at.y);
    cairo_scale(cairo, scale, scale);
    cairo_set_source_surface(cairo, source.get(), 0, 0);
    cairo_paint(cairo);
    cairo_restore(cairo);
}

// Rounds up to whole cells and adds a margin cell on both sides: 10 pixels need 3 cells, and 5
// with the margins.
Vec2i CellsFor(Vec2i size) { return (size + kCell - 1) / kCell + 2; }

/// Packs what fits into an area of cells and returns the cells used.
Vec2i PackInto(std::vector<stbrp_rect>& boxes, Vec2i area) {
    // With at least one node for each column, the packer need not round widths to coarser steps.
    std::vector<stbrp_node> nodes(area.x);
    stbrp_context context;
    stbrp_init_target(&context, area.x, area.y, nodes.data(), area.x);
    stbrp_pack_rects(&context, boxes.data(), static_cast<int>(boxes.size()));
    Vec2i used(0);
    for (const stbrp_rect& box : boxes) {
        // A box that did not fit has no usable position, and would spoil the maximum.
        if (box.was_packed) used = glm::max(used, Vec2i(box.x + box.w, box.y + box.h));
    }
    return used;
}

}  // namespace

Bitmap RasterizeSvg(const std::string& svg, const std::filesystem::path& base, Vec2i size) {
    GError* error = nullptr;
    // The exception copies the message before the temporary owner frees the error. `error` is
    // captured by reference, so this sees what the failed call has stored there.
    const auto fail = [&] { throw std::runtime_error(Owned(error, &g_error_free)->message); };
    // The stream only borrows the bytes of `svg`, which is enough because the document is read
    // completely before this function returns.
    const auto stream =
        Owned(g_memory_input_stream_new_from_data(svg.data(), std::ssize(svg), nullptr), &g_object_unref);
    const auto file = Owned(g_file_new_for_path(base.c_str()), &g_object_unref);
    const auto handle =
        Owned(rsvg_handle_new_from_stream_sync(stream.get(), file.get(), RSVG_HANDLE_FLAGS_NONE, nullptr, &error),
              &g_object_unref);
    if (!handle) fail();
    return Painted(size, [&](cairo_t* cairo) {
        const RsvgRectangle viewport{0, 0, static_cast<double>(size.x), static_cast<double>(size.y)};
        if (!rsvg_handle_render_document(handle.get(), cairo, &viewport, &error)) fail();
    });
}

// Copies row by row, since the rows of the part do not lie next to each other in the source.
Bitmap Crop(const Bitmap& bitmap, Vec2i corner, Vec2i size) {
    Bitmap part(size);
    for (int y = 0; y < size.y; ++y) std::copy_n(&bitmap.At(corner.x, corner.y + y), size.x, &part.At(0, y));
    return part;
}

// Fills one page after another: what does not fit on a page waits for the next. This ends because
// a page is at least as large as the largest box, so each round places something.
Packing Pack(std::span<const Vec2i> sizes, int largestPage) {
    std::vector<stbrp_rect> waiting;
    Vec2i largest(1);
    int area = 0;
    for (const Vec2i size : sizes) {
        const Vec2i cells = CellsFor(size);
        // The id keeps the box's place in `sizes`, which its index in `waiting` loses once packed
        // boxes are erased.
        waiting.push_back({.id = static_cast<int>(waiting.size()), .w = cells.x, .h = cells.y});
        largest = glm::max(largest, cells);
        area += cells.x * cells.y;
    }
    // A page is about square, and grows past its limit only for a box that is larger still.
    const int limit = largestPage / kCell;
    // Only the width is fitted to the area, with 5% to spare; the height may run to the limit. 100
    // boxes of 5 by 5 cells cover 2500, so the page is 53 cells wide.
    const Vec2i page =
        glm::max(largest, Vec2i(std::min(limit, CeilToInt(std::sqrt(static_cast<float>(area)) * 1.05f)), limit));

    Packing packing;
    packing.places.resize(sizes.size());
    while (!waiting.empty()) {
        const int index = static_cast<int>(packing.pageSizes.size());
        // The page is cut down to the cells in use, so the unused height costs nothing.
        packing.pageSizes.push_back(PackInto(waiting, page) * kCell);
        for (const stbrp_rect& box : waiting) {
            // Steps over the margin cell: a box at cell (5, 0) has its picture at pixel (24, 4).
            if (box.was_packed) packing.places[box.id] = {index, (Vec2i(box.x, box.y) + 1) * kCell};
        }
        std::erase_if(waiting, [](const stbrp_rect& box) { return box.was_packed; });
    }
    return packing;
}

// `pictures` must have the sizes and the order that the packing was made from.
std::vector<Bitmap> ComposePages(std::span<const Picture> pictures, const Packing& packing) {
    std::vector<Bitmap> pages(packing.pageSizes.begin(), packing.pageSizes.end());
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        const Bitmap& source = pictures[i].bitmap;
        const auto [page, corner] = packing.places[i];
        // Counted from the picture's corner, so the leading margin is negative. For 10 pixels the
        // loops run from -4 to 15, the whole 5 cells of the box.
        const Vec2i end = (CellsFor(source.size) - 1) * kCell;
        for (int y = -kCell; y < end.y; ++y) {
            for (int x = -kCell; x < end.x; ++x) {
                pages[page].At(corner.x + x, corner.y + y) =
                    source.At(std::clamp(x, 0, source.size.x - 1), std::clamp(y, 0, source.size.y - 1));
            }
        }
    }
    return pages;
}

std::string EncodePage(const Bitmap& page, PageFormat format) {
    if (format == PageFormat::Exact) return page.ToPng();
    std::uint8_t* bytes = nullptr;
    const size_t count =
        WebPEncodeRGBA(&page.pixels[0].r, page.size.x, page.size.y, page.size.x * 4, kCompactQuality, &bytes);
    // The encoder reports failure as a size of zero.
    if (count == 0) throw std::runtime_error("a page cannot be encoded as WebP");
    // The string copies the bytes before the temporary owner frees them.
    return {reinterpret_cast<const char*>(Owned(bytes, &WebPFree).get()), count};
}

void WriteAtlas(BakeJob& job, const std::string& name, std::span<const Picture> pictures, PageFormat format) {
    std::vector<Vec2i> sizes;
    for (const Picture& picture : pictures) sizes.push_back(picture.bitmap.size);
    const Packing packing = Pack(sizes);
    const auto pageAddress = [&](size_t page) { return fmt::format("{}-{}", name, page); };
    const std::vector<Bitmap> pages = ComposePages(pictures, packing);
    for (size_t page = 0; page < pages.size(); ++page)
        job.Write(Texture::kKind, pageAddress(page), EncodePage(pages[page], format));

    Json names = Json::array();
    for (size_t i = 0; i < pictures.size(); ++i) {
        const Picture& picture = pictures[i];
        const auto [page, corner] = packing.places[i];
        // Fractions of the finished page, so this needs the cut-down size and not the limit given
        // to Pack.
        const Vec2 topLeft = Vec2(corner) / Vec2(pages[page].size);
        const Vec2 bottomRight = Vec2(corner + sizes[i]) / Vec2(pages[page].size);
        const Vec2 size = Vec2(sizes[i]) / picture.scale;
        // `uv` runs left, bottom, right, top, like the border, while rows count from the top. A 10
        // by 10 picture at (4, 4) on a page of 40 by 40 gets 0.1, 0.35, 0.35, 0.1.
        Json data{{"page", pageAddress(page)},
                  {"uv", {topLeft.x, bottomRight.y, bottomRight.x, topLeft.y}},
                  {"size", {size.x, size.y}},
                  {"pivot", {picture.pivot.x, picture.pivot.y}},
                  {"border", {picture.border.x, picture.border.y, picture.border.z, picture.border.w}}};
        if (picture.solidMiddle) data["solidMiddle"] = true;
        job.WriteData(Sprite::kKind, picture.name, data);
        names.push_back(picture.name);
    }
    // The atlas holds only names; each sprite's own data says which page it is on.
    job.WriteData(SpriteAtlas::kKind, "Atlas/" + name + ".spriteatlasv2", names);
}

Bitmap ContactSheet(std::span<const Picture> pictures) {
    constexpr int kWidth = 1600, kGap = 8, kCaption = 18;
    const int count = static_cast<int>(pictures.size());
    // 40 pictures give 8 columns, a side of 192 and 5 rows of 218 pixels. At least one column
    // keeps the divisions below valid when there are no pictures.
    const int columns = std::clamp(CeilToInt(std::sqrt(static_cast<float>(count) * 1.6f)), 1, 11);
    const int side = kWidth / columns - kGap;
    const Vec2i cell(side + kGap, side + kGap + kCaption);
    return Painted({kWidth, std::max(1, (count + columns - 1) / columns * cell.y)}, [&](cairo_t* cairo) {
        // A middle tone shows both ink outlines and white sprites.
        cairo_set_source_rgb(cairo, 0.47, 0.52, 0.56);
        cairo_paint(cairo);
        cairo_set_source_rgb(cairo, 1, 1, 1);
        cairo_set_font_size(cairo, 12);
        for (int i = 0; i < count; ++i) {
            const Vec2 corner(Vec2i(i % columns, i / columns) * cell + kGap / 2);
            DrawFitted(cairo, pictures[i].bitmap, corner, static_cast<float>(side));
            // Text is placed by its baseline, which is 4 pixels above the lower edge of the
            // caption.
            cairo_move_to(cairo, corner.x, corner.y + static_cast<float>(side + kCaption - 4));
            cairo_show_text(cairo, pictures[i].name.c_str());
        }
    });
}

}  // namespace hexfief
