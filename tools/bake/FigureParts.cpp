/*
 * Loads the drawn parts from SVG files and paints chosen shapes as layered SVG text. `PartLibrary`
 * parses the files into `Element` trees, and `Flatten` turns each symbol into a list of shapes
 * that carry what they inherit. `ShapesOn` picks the shapes of one layer for what is worn and the
 * move being played. `PaintShapes` hands such a list to a `Painter`, which draws ink outlines
 * below everything and then each shape with its shading and seam. The order of the shapes is the
 * order of painting throughout.
 */
#include "bake/FigureParts.h"

#include <fmt/format.h>
#include <glib.h>

#include <sstream>

#include "engine/core/OrderedMap.h"

namespace hexfief {
namespace {

struct Element {
    std::string name;
    std::map<std::string, std::string> attributes;
    std::string where;
    std::vector<Element> children;
};

Element ParseXml(const FilePath& file) {
    struct State {
        std::string file;
        // Begins with one blank element that stands above the document's root, so every element
        // that closes has a parent to move into.
        std::vector<Element> open{1};
    } state{file};
    const GMarkupParser parser{
        .start_element =
            [](GMarkupParseContext* context, const char* name, const char** keys, const char** values, void* data,
               GError**) {
                State& state = *static_cast<State*>(data);
                int line = 0;
                g_markup_parse_context_get_position(context, &line, nullptr);
                // The innermost open element is last; the line recorded here is what later errors
                // point to.
                Element& element =
                    state.open.emplace_back(Element{.name = name, .where = fmt::format("{}:{}", state.file, line)});
                while (*keys) element.attributes[*keys++] = *values++;
            },
        .end_element =
            [](GMarkupParseContext*, const char*, void* data, GError**) {
                auto& open = static_cast<State*>(data)->open;
                // A closed element moves into the one before it on the stack, children and all.
                open[open.size() - 2].children.push_back(std::move(open.back()));
                open.pop_back();
            },
    };
    const std::string text = ReadFile(file).value();
    g_autoptr(GMarkupParseContext) context = g_markup_parse_context_new(&parser, {}, &state, nullptr);
    g_autoptr(GError) error = nullptr;
    // Ending the parse is what catches a document that stops with elements still open.
    if (!g_markup_parse_context_parse(context, text.data(), std::ssize(text), &error) ||
        !g_markup_parse_context_end_parse(context, &error)) {
        throw ContentError(file, error->message);
    }
    return state.open.front().children.at(0);
}

/// Adds the shapes under an element, each with what it inherits from `shape`.
void Flatten(const Element& element, PartShape shape, const std::map<std::string, Element>& symbols, int depth,
             std::vector<PartShape>& shapes) {
    constexpr int kDeepest = 16;
    // Groups count as well as uses, so even a part that never uses itself may nest no deeper than
    // 16.
    if (depth > kDeepest) throw ContentError(element.where, "a part uses itself");
    const Element* content = &element;
    // Begins the tag's text again for each element. An attribute without a case of its own below
    // is therefore not inherited from a group.
    shape.element = element.name;
    shape.where = element.where;
    for (const auto& [key, value] : element.attributes) {
        if (key == "transform") {
            // The outer transform stands first, as SVG applies it around the inner one.
            shape.transform += " " + value;
        } else if (key == "class") {
            std::istringstream words(value);
            // Replaces the inherited words altogether, whereas opacity multiplies: 0.5 within 0.5
            // gives 0.25.
            shape.words.assign(std::istream_iterator<std::string>(words), {});
        } else if (key == "data-layer") {
            shape.layer = value;
        } else if (key == "data-when") {
            shape.when = value;
        } else if (key == "data-unless") {
            shape.unless = value;
        } else if (key == "opacity") {
            shape.opacity *= std::stof(value);
        } else if (key == "stroke-width") {
            shape.strokeWidth = std::stof(value);
        } else if (key == "href") {
            // The reference begins with "#", which the ids lack. The symbol's children are then
            // walked with what the using element has set.
            const auto used = symbols.find(value.substr(1));
            if (used == symbols.end()) throw ContentError(element.where, "there is no part " + value);
            content = &used->second;
        } else {
            shape.element += fmt::format(" {}=\"{}\"", key, value);
        }
    }
    for (const Element& child : content->children) Flatten(child, shape, symbols, depth + 1, shapes);
    // Only an element without children becomes a shape; a group merely passes on its attributes.
    if (!content->children.empty()) return;
    if (shape.words.empty()) throw ContentError(element.where, "a shape needs a class");
    // The first word must name the material, so "line" alone becomes "ink line", while "skin line"
    // stays as it is.
    if (shape.words.front() == "line") shape.words.insert(shape.words.begin(), "ink");
    shapes.push_back(std::move(shape));
}

// The text before the first dash: "sleeve-long" belongs to "sleeve", and a name without a dash is
// its own family.
std::string FamilyOf(const std::string& part) { return part.substr(0, part.find('-')); }

std::string Hex(Color color) {
    // Clamped because `Highlight` can pass 1, which would need a third hex digit.
    const auto byte = [](float channel) { return RoundToInt(Clamp01(channel) * 255); };
    return fmt::format("#{:02x}{:02x}{:02x}", byte(color.r), byte(color.g), byte(color.b));
}

// Light is warm and shade is cool.
Color Shade(Color color) {
    // Deepening the hue keeps skin and gold from going muddy.
    const Color hue = color * (1 / std::max({color.r, color.g, color.b, 0.01f}));
    // For (0.8, 0.4, 0.2) the hue is (1, 0.5, 0.25), and the result is about (0.66, 0.25, 0.12):
    // the weaker channels sink furthest. The floor of 0.01 above keeps black from dividing by
    // zero.
    return color * Color{0.83f, 0.8f, 0.87f} * Lerp(kWhite, hue, 0.42f);
}
Color Highlight(Color color) { return Lerp(color * 1.1f, Color{1, 0.98f, 0.88f}, 0.3f); }

class Painter {
public:
    // The materials are kept by reference and must outlive the painter; one called "ink" has to be
    // among them.
    Painter(const Materials& materials, std::string id, float lineScale)
        : materials(materials), ink(materials.at("ink")), id(std::move(id)), lineScale(lineScale) {}

    std::string Paint(std::span<const PartShape* const> shapes) {
        svg = R"(<g stroke-linejoin="round" stroke-linecap="round">)";
        // All outlines go down before any shape, so ink shows only around the whole and not where
        // shapes overlap. Half of a stroke lies outside the edge: a width of 4.4 shows as 2.2. A
        // rod is itself a stroke, so its own width is added.
        for (const PartShape* shape : shapes) {
            if (IsInked(*shape))
                Stroke(*shape, ink, (shape->Is("rod") ? shape->strokeWidth : 0) + kOutline * lineScale);
        }
        for (size_t i = 0; i < shapes.size(); ++i) PaintOne(*shapes[i], shapes.subspan(i + 1));
        // No later shape follows to finish the last surface, so its seam is drawn here.
        FinishSurface();
        return svg + "</g>";
    }

private:
    static constexpr float kOutline = 4.4f;
    static constexpr float kSeam = 1.35f;

    static bool IsInked(const PartShape& shape) {
        return !shape.Is("bare") && !shape.Is("line") && !shape.Is("inside");
    }

    Color ColorOf(const PartShape& shape) const {
        const auto found = materials.find(shape.words.front());
        if (found == materials.end()) throw ContentError(shape.where, "there is no material " + shape.words.front());
        // The first word picks the colour and the others change it; "dark" wins over "light".
        return shape.Is("dark") ? Shade(found->second) : shape.Is("light") ? Highlight(found->second) : found->second;
    }
    Color SeamOf(const PartShape& shape) const { return Lerp(Shade(ColorOf(shape)), ink, 0.68f); }

    void Add(const PartShape& shape, const std::string& style, Vec2 shift = {}) {
        // The shift stands before the shape's transform, so a turned or scaled shape still moves
        // in the direction of the drawing.
        svg += fmt::format(R"svg(<{} transform="translate({} {}){}" {}/>)svg", shape.element, shift.x, shift.y,
                           shape.transform, style);
    }
    void Fill(const PartShape& shape, Color color, Vec2 shift = {}) {
        Add(shape, fmt::format(R"(fill="{}" fill-opacity="{}")", Hex(color), shape.opacity), shift);
    }
    void Stroke(const PartShape& shape, Color color, float width, Vec2 shift = {}) {
        Add(shape,
            fmt::format(R"(fill="none" stroke="{}" stroke-width="{}" stroke-opacity="{}")", Hex(color), width,
                        shape.opacity),
            shift);
    }
    template <class Draw>
    void Within(const PartShape& shape, Vec2 shift, Draw draw) {
        // The number makes each clip differ, as "arm-0" and "arm-1". Ids are shared across an SVG
        // document, so `id` must differ between drawings that end up in one.
        const std::string clip = fmt::format("{}-{}", id, clips++);
        svg += fmt::format(R"(<clipPath id="{}">)", clip);
        Add(shape, {}, shift);
        svg += fmt::format(R"svg(</clipPath><g clip-path="url(#{})">)svg", clip);
        draw();
        svg += "</g>";
    }

    /// The light comes from the upper left: the shape, shifted against itself, leaves a rim of each tone.
    void Model(const PartShape& shape, std::span<const PartShape* const> above) {
        const Color color = ColorOf(shape);
        if (shape.Is("flat")) return Fill(shape, color);
        const bool isRound = shape.Is("round");
        const Vec2 lit = isRound ? Vec2(-4.6f, -3.2f) : Vec2(-2.2f, -1.8f);
        // Shade covers the whole shape first. Highlight is then confined to where the shape
        // overlaps its copy moved up and left, which leaves a shaded rim at the lower right.
        Fill(shape, Shade(color));
        Within(shape, {}, [&] {
            Within(shape, lit, [&] {
                // The plain colour lies over the highlight, moved down and right, so the highlight
                // survives only as a rim at the upper left.
                Fill(shape, Highlight(color));
                Fill(shape, color, isRound ? Vec2(2, 3) : Vec2(1.3f, 1.7f));
            });
            if (!isRound) return;
            // Shapes painted later drop a shadow on a round one. It is their outline in the shade
            // colour, moved mostly down and clipped to this shape.
            for (const PartShape* caster : above) {
                if (IsInked(*caster) && !caster->Is("flat") && !caster->Is("rod"))
                    Fill(*caster, Shade(color), {1, 2.8f});
            }
        });
    }

    void PaintOne(const PartShape& shape, std::span<const PartShape* const> above) {
        const auto draw = [&] {
            // A line without a width of its own is as thin as a seam, though not scaled by
            // `lineScale`.
            if (shape.Is("line"))
                return Stroke(shape, ColorOf(shape), shape.strokeWidth > 0 ? shape.strokeWidth : kSeam);
            if (!shape.Is("rod")) return Model(shape, above);
            // Three strokes, each narrower, make a tube. For a width of 10 at scale 1 the seam is
            // 12.7 wide, the shade 10 and the colour 6, moved up and left by 1.4.
            Stroke(shape, SeamOf(shape), shape.strokeWidth + 2 * kSeam * lineScale);
            Stroke(shape, Shade(ColorOf(shape)), shape.strokeWidth);
            Stroke(shape, ColorOf(shape), shape.strokeWidth * 0.6f, Vec2(-0.14f * shape.strokeWidth));
        };
        if (shape.Is("inside")) {
            if (!surface) throw ContentError(shape.where, "there is no shape for this to lie inside");
            // Returns before `FinishSurface`, so several markings in a row can lie inside the same
            // surface.
            return Within(*surface, {}, draw);
        }
        FinishSurface();
        draw();
        // Lines and rods leave no surface, so a marking placed right after one is an error.
        if (!shape.Is("line") && !shape.Is("rod")) surface = &shape;
    }

    /// A shape's seam waits for the markings inside it, so that it lies over them.
    void FinishSurface() {
        // Must run before the next shape that is not a marking is painted, or the seam would lie
        // over that shape.
        if (surface && IsInked(*surface)) Stroke(*surface, SeamOf(*surface), kSeam * lineScale);
        surface = nullptr;
    }

    const Materials& materials;
    Color ink;
    std::string id;
    float lineScale;
    std::string svg;
    int clips = 0;
    // The last filled shape, whose seam is still to be drawn; null when there is none.
    const PartShape* surface = nullptr;
};

}  // namespace

PartLibrary::PartLibrary(const std::vector<FilePath>& files) {
    // The symbols of every file are gathered before any is flattened, so a part may use one from
    // another file or one drawn later.
    std::map<std::string, Element> symbols;
    for (const FilePath& file : files) {
        for (const Element& symbol : ParseXml(file).children) {
            const std::string id = ValueOr(symbol.attributes, "id");
            if (!symbols.emplace(id, symbol).second)
                throw ContentError(symbol.where, "the part " + id + " is drawn twice");
        }
    }
    // A shape belongs to the layer of its part's family unless the drawing names another layer.
    for (const auto& [id, symbol] : symbols) Flatten(symbol, {.layer = FamilyOf(id)}, symbols, 0, parts[id]);
}

std::vector<const PartShape*> PartLibrary::ShapesOn(const std::string& layer, std::span<const std::string> wear,
                                                    const std::string& animation) const {
    std::vector<const PartShape*> shapes;
    // Whether the shape taken last came from the layer's own family. With the layer "arm" and wear
    // [arm-bare, mail], the first arm shape of the mail clears those of arm-bare; garments after
    // the mail add to it.
    bool holdsOwnFamily = false;
    for (auto part = wear.begin(); part != wear.end(); ++part) {
        const std::string family = FamilyOf(*part);
        const auto isKin = [&](const std::string& later) { return FamilyOf(later) == family; };
        // The last of a family wins and keeps its own place in the order: [hat-a, coat, hat-b]
        // gives the coat and then hat-b.
        if (!parts.contains(*part) || std::any_of(part + 1, wear.end(), isKin)) continue;
        for (const PartShape& shape : parts.at(*part)) {
            if (shape.layer != layer || shape.unless == animation || (!shape.when.empty() && shape.when != animation))
                continue;
            // Armour that brings its own arms takes the place of the sleeves put on before it.
            if (std::exchange(holdsOwnFamily, family == layer) && family != layer) shapes.clear();
            // Points into `parts`, so the result must not outlive the library.
            shapes.push_back(&shape);
        }
    }
    return shapes;
}

std::string PaintShapes(std::span<const PartShape* const> shapes, const Materials& materials, const std::string& id,
                        float lineScale) {
    return Painter(materials, id, lineScale).Paint(shapes);
}

}  // namespace hexfief
