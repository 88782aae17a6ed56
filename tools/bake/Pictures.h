#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "engine/render/Bitmap.h"

namespace hexfief {

class BakeJob;

/// A sprite on its way into an atlas. The colours are straight, not premultiplied.
struct Picture {
    std::string name;
    Bitmap bitmap;
    /// Pixels for each of the sprite's units.
    float scale = 1;
    Vec2 pivot{0.5f, 0.5f};
    /// Left, bottom, right, top, in units.
    Vec4 border{0, 0, 0, 0};
    /// Of a sliced picture: whether its middle is opaque throughout.
    bool solidMiddle = false;
};

/// Renders an SVG document to `size` pixels; one without a size of its own is drawn a pixel to the unit.
/// `base` is the file that its relative references start from. Throws with the parser's message.
Bitmap RasterizeSvg(const std::string& svg, const std::filesystem::path& base, Vec2i size);

/// The pixels of an area, which must lie inside the bitmap.
Bitmap Crop(const Bitmap& bitmap, Vec2i corner, Vec2i size);

/// Boxes laid out on as few and as small pages as they need.
struct Packing {
    struct Place {
        int page = 0;
        Vec2i corner{0, 0};
    };
    std::vector<Vec2i> pageSizes;
    /// One for each box, in the order given.
    std::vector<Place> places;
};
/// Leaves a margin around each box, wide enough for its extruded edge to survive mip-mapping.
Packing Pack(std::span<const Vec2i> sizes, int largestPage = 2048);

/// The pages of a packing, each picture surrounded by copies of its edge pixels.
std::vector<Bitmap> ComposePages(std::span<const Picture> pictures, const Packing& packing);

/// Exact is PNG. Compact is WebP at less than half the size: its loss does not show in an outlined picture, but would
/// in one that is stretched.
enum class PageFormat { Exact, Compact };
std::string EncodePage(const Bitmap& page, PageFormat format);

/// Packs the pictures into pages, and writes those, a sprite for each picture, and the atlas of that name.
void WriteAtlas(BakeJob& job, const std::string& name, std::span<const Picture> pictures,
                PageFormat format = PageFormat::Exact);

/// A grid of the pictures with their names, for a person to look over.
Bitmap ContactSheet(std::span<const Picture> pictures);

}  // namespace hexfief
