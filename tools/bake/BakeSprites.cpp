/*
 * Turns each SVG sheet into an atlas with one picture for each symbol. The opening tags are found
 * by pattern to read names, boxes, borders and scales; from these the symbols are packed, drawn by
 * `use` elements at their packed places, and cut out of the drawn pages again. Each sheet is a job
 * whose inputs include the sheets and style files that it names.
 */
#include <regex>
#include <sstream>

#include "bake/Baker.h"
#include "bake/Pictures.h"

namespace hexfief {
namespace {

/// The opening tag of an SVG element.
struct Tag {
    std::string text;
    std::string where;

    // The space before the name keeps "scale" from matching inside "data-scale". It relies on
    // FindTags having turned line breaks into spaces. A missing attribute gives an empty string.
    std::string Attribute(const std::string& name) const {
        const std::string key = " " + name + "=\"";
        const size_t start = text.find(key);
        if (start == std::string::npos) return {};
        return text.substr(start + key.size(), text.find('"', start + key.size()) - start - key.size());
    }

    // Without the attribute the given values come back unchanged. With it, all the numbers must be
    // there, parted by white space: a viewBox of "0 0 32" throws, as the fourth is missing.
    template <int Count>
    glm::vec<Count, float> Numbers(const std::string& name, glm::vec<Count, float> values) const {
        std::istringstream words(Attribute(name));
        for (int i = 0; i < Count && !words.view().empty(); ++i) {
            if (!(words >> values[i])) throw ContentError(where, fmt::format("{} takes {} numbers", name, Count));
        }
        return values;
    }

    float Scale(float inherited) const { return Numbers<1>("data-scale", glm::vec1(inherited)).x; }
};

std::vector<Tag> FindTags(const FilePath& file, const std::string& svg, const std::string& element) {
    std::vector<Tag> tags;
    // The white space after the name keeps out elements whose names merely begin with it.
    const std::regex pattern("<" + element + "\\s[^>]*>");
    for (std::sregex_iterator match(svg.begin(), svg.end(), pattern), end; match != end; ++match) {
        // Counted in the sheet's own text, so that an error points to the line on which the tag
        // begins.
        const auto line = std::count(svg.begin(), svg.begin() + match->position(), '\n') + 1;
        Tag& tag = tags.emplace_back(match->str(), fmt::format("{}:{}", file.string(), line));
        std::ranges::replace(tag.text, '\n', ' ');
    }
    return tags;
}

/// Whether a sliced picture's middle slice is opaque throughout, so that a panel drawn with it hides what lies under
/// it.
bool HasSolidMiddle(const Picture& picture) {
    if (picture.border == Vec4(0)) return false;
    const Vec4 border = picture.border * picture.scale;
    const Bitmap& bitmap = picture.bitmap;
    // Rounded up, so that a pixel partly under the border is not counted as middle. The border
    // holds left, bottom, right and top in that order, hence w for the top and y for the bottom.
    const int left = CeilToInt(border.x), right = bitmap.size.x - CeilToInt(border.z);
    const int top = CeilToInt(border.w), bottom = bitmap.size.y - CeilToInt(border.y);
    // A border that leaves no middle gives nothing to call solid.
    if (left >= right || top >= bottom) return false;
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            if (bitmap.At(x, y).a < 255) return false;
        }
    }
    return true;
}

/// Draws every symbol of a sheet. They share one document for each page, as parsing costs more than drawing.
std::vector<Picture> DrawSymbols(const FilePath& file) {
    const std::string svg = ReadFile(file).value();
    const size_t end = svg.rfind("</svg>");
    if (end == std::string::npos) throw ContentError(file.string(), "has no closing </svg>");
    // The scale on the svg tag holds for every symbol without one of its own.
    const float sheetScale = FindTags(file, svg, "svg").at(0).Scale(1);

    std::vector<Picture> pictures;
    std::vector<Vec2> boxes;
    std::vector<Vec2i> sizes;
    for (const Tag& symbol : FindTags(file, svg, "symbol")) {
        const Vec4 view = symbol.Numbers<4>("viewBox", Vec4(0));
        const Vec4 border = symbol.Numbers<4>("data-border", Vec4(0));
        // The attribute lists left, top, right and bottom, and the picture keeps left, bottom,
        // right and top: "4 6 4 8" is stored as 4, 8, 4, 6. The reference is good only until the
        // next picture is added.
        const Picture& picture = pictures.emplace_back(Picture{.name = symbol.Attribute("id"),
                                                               .scale = symbol.Scale(sheetScale),
                                                               .border = {border.x, border.w, border.z, border.y}});
        boxes.emplace_back(view.z, view.w);
        sizes.emplace_back(glm::round(boxes.back() * picture.scale));
        if (picture.name.empty() || sizes.back().x < 1 || sizes.back().y < 1) {
            throw ContentError(symbol.where, "a symbol needs an id and a viewBox of a pixel at least");
        }
    }

    const Packing packing = Pack(sizes);
    // Each page starts with the whole sheet but its closing tag, so that the symbols and all they
    // refer to are at hand.
    std::vector<std::string> documents(packing.pageSizes.size(), svg.substr(0, end));
    for (size_t i = 0; i < pictures.size(); ++i) {
        const auto [page, corner] = packing.places[i];
        // Taken from the rounded size, so that the symbol fills its pixels exactly. A box 10.3
        // wide at scale 2 gets 21 pixels, so it is drawn at 2.039. Hiding the overflow keeps it
        // from spilling onto its neighbours.
        const Vec2 scale = Vec2(sizes[i]) / boxes[i];
        documents[page] += fmt::format(
            R"svg(<use href="#{}" width="{}" height="{}" overflow="hidden" transform="matrix({} 0 0 {} {} {})"/>)svg",
            pictures[i].name, boxes[i].x, boxes[i].y, scale.x, scale.y, corner.x, corner.y);
    }
    std::vector<Bitmap> pages;
    try {
        for (const std::string& document : documents) {
            // One page is added for each document, so the count so far is the index of the page
            // being drawn.
            pages.push_back(RasterizeSvg(document + "</svg>", file, packing.pageSizes[pages.size()]));
        }
    } catch (const std::runtime_error& error) {
        throw ContentError(file.string(), error.what());
    }
    for (size_t i = 0; i < pictures.size(); ++i) {
        pictures[i].bitmap = Crop(pages[packing.places[i].page], packing.places[i].corner, sizes[i]);
        // Comes after the crop, as it reads the picture's own pixels.
        pictures[i].solidMiddle = HasSolidMiddle(pictures[i]);
    }
    return pictures;
}

/// The file, and those beside it that it names, directly or through another.
void CollectInputs(const FilePath& file, const std::vector<FilePath>& all, std::vector<FilePath>& inputs) {
    // This also ends the search when two files name each other.
    if (std::ranges::count(inputs, file) > 0) return;
    inputs.push_back(file);
    const std::string text = ReadFile(file).value();
    for (const FilePath& other : all) {
        // A name found anywhere in the text counts, so at worst an input too many is listed.
        if (text.find(other.filename()) != std::string::npos) CollectInputs(other, all, inputs);
    }
}

void BakeSprites(Baker& baker) {
    const std::vector<FilePath> sheets = baker.Files("sprites", ".svg");
    std::vector<FilePath> all = baker.Files("sprites", ".css");
    all.insert(all.end(), sheets.begin(), sheets.end());
    for (const FilePath& file : sheets) {
        std::vector<FilePath> inputs;
        CollectInputs(file, all, inputs);
        const std::string name = file.stem();
        baker.Job("sprites/" + name, inputs, [&baker, file, name](BakeJob& job) {
            const std::vector<Picture> pictures = DrawSymbols(file);
            // A sheet without symbols, such as one that others only draw upon, yields no atlas.
            if (pictures.empty()) return;
            WriteAtlas(job, name, pictures);
            // The symbol that the settings name as the icon is written as a PNG of its own,
            // besides its place in the atlas.
            const auto icon = std::ranges::find(pictures, baker.Settings().value("icon", ""), &Picture::name);
            if (icon != pictures.end()) job.Write("icon", "hexfief", icon->bitmap.ToPng());
            if (!baker.Sheets().empty()) ContactSheet(pictures).SavePng(baker.Sheets() / (name + ".png"));
        });
    }
}

HEXFIEF_BAKE_STEP(BakeSprites);

}  // namespace
}  // namespace hexfief
