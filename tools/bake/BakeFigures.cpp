/*
 * Draws the cast of figures and writes their atlases, skeletons and portraits. Each atlas job
 * collects the looks that name its atlas, draws their cut-outs once onto a single page, and then
 * writes one skeleton for each figure, whose skins, moves and pieces refer to each other by index.
 * Each portrait job poses the looks of one cast file as SVG, rasterizes them and packs the
 * pictures by kind. All jobs share one lazily read cast, whose looks they point into, so the cast
 * has to outlive the work on them.
 */
#include <fmt/format.h>

#include <mutex>

#include "bake/Baker.h"
#include "bake/FigureCast.h"
#include "bake/Pictures.h"
#include "engine/render/Texture.h"

namespace hexfief {
namespace {

// The density at which cut-outs are drawn for a look of scale 1 or less; Add raises it for larger
// looks.
constexpr float kPixelsPerUnit = 2.25f;
// Applied to the colours when a whole figure is painted, but only noted as a number on an atlas
// piece, so that a near and a far limb can share one drawing.
constexpr float kFarSideBrightness = 0.76f;
/// One page for each atlas, so that no crowd has to change textures.
constexpr int kLargestPage = 4096;
/// A row of a contact sheet, as fractions of an animation.
constexpr float kSheetMoments[] = {0, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.56f, 0.64f, 0.75f, 0.87f, 1};
/// No cut-out reaches further from its bone, and no standing figure from its feet.
const Rect kCutoutReach{{-84, -104}, {76, 60}};
// The y axis points down and the feet stand at 0, so the head has a negative y. At one pixel a
// unit this view is 240 by 210 pixels.
const Rect kFigureReach{{-120, -190}, {120, 20}};

Bitmap Render(const std::string& elements, const Rect& view, float pixelsPerUnit) {
    const Vec2i size = glm::round(view.Size() * pixelsPerUnit);
    const Vec2 extent = Vec2(size) / pixelsPerUnit;
    Bitmap bitmap =
        RasterizeSvg(fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="{} {} {} {}">{}</svg>)",
                                 view.min.x, view.min.y, extent.x, extent.y, elements),
                     "/", size);
    // Without gradients five bits a channel look the same, and the files are little more than half as large.
    for (Color32& pixel : bitmap.pixels) {
        // The top three bits are repeated in the low ones, so that 0 stays 0 and 255 stays 255,
        // while 200 becomes 206. Alpha from 1 to 7 becomes 0, so RenderTrimmed takes such faint
        // pixels for clear ones.
        for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b, &pixel.a})
            *channel = (*channel & 0xF8) | *channel >> 5;
    }
    return bitmap;
}

/// A picture cut down to what is drawn on it, and the box that it then covers.
struct Trimmed {
    Bitmap bitmap;
    Rect box;
};

// The search starts with the corners the wrong way round, so that the first drawn pixel sets both.
// A box in view units comes back with the bitmap, so the caller can put the picture where it was
// drawn.
Trimmed RenderTrimmed(const std::string& elements, const Rect& view, float pixelsPerUnit) {
    const Bitmap whole = Render(elements, view, pixelsPerUnit);
    Vec2i first = whole.size - 1;
    Vec2i last(0);
    for (int y = 0; y < whole.size.y; ++y) {
        for (int x = 0; x < whole.size.x; ++x) {
            if (whole.At(x, y).a == 0) continue;
            first = glm::min(first, Vec2i(x, y));
            last = glm::max(last, Vec2i(x, y));
        }
    }
    // A clear rim keeps the edge smooth when the picture is turned.
    first = glm::max(glm::min(first, last) - 2, 0);
    // The end is exclusive, hence 3 for a rim of two pixels: a drawing from pixel 10 to 20 is cut
    // from 8 up to 23. The rim is narrower where the drawing nears the edge of the view. A blank
    // picture leaves its top left corner, at most 3 by 3 pixels, so the size is never zero.
    const Vec2i end = glm::min(last + 3, whole.size);
    return {Crop(whole, first, end - first),
            {view.min + Vec2(first) / pixelsPerUnit, view.min + Vec2(end) / pixelsPerUnit}};
}

/// The whole figure at a moment of a move, as SVG elements.
std::string Posed(const Look& look, const Look::Move& move, float time, float lineScale = 1,
                  std::initializer_list<std::string_view> withoutLayers = {}) {
    const SkeletonData::Pose pose = move.animation.Sample(time);
    const SkeletonData::Placement placement = SkeletonData::Place(pose, look.parents);
    std::string svg;
    for (const Look::Cutout& cutout : move.cutouts) {
        // The first shape's layer stands for the whole cut-out, so a cut-out must have at least
        // one shape.
        if (std::ranges::count(withoutLayers, cutout.shapes.front()->layer) > 0) continue;
        Materials materials = look.materials;
        for (auto& [name, color] : materials) color = color * (cutout.dim ? kFarSideBrightness : 1);
        const glm::mat3& m = placement[cutout.bone];
        // The matrix columns go out in the order that SVG expects, with the translation last. The
        // cut-out is first moved to its place on the bone, then carried along by the bone. The
        // text grows with every cut-out, so its length gives each a different name within the
        // figure.
        svg += fmt::format(R"svg(<g opacity="{}" transform="matrix({} {} {} {} {} {}) translate({} {})">{}</g>)svg",
                           pose[cutout.bone][SkeletonData::kAlpha], m[0].x, m[0].y, m[1].x, m[1].y, m[2].x, m[2].y,
                           cutout.at.x, cutout.at.y,
                           PaintShapes(cutout.shapes, materials, fmt::format("c{}", svg.size()), lineScale));
    }
    return svg;
}

// The first move at time 0 counts as standing, so a look needs at least one move. At one pixel a
// unit the box is in whole units and includes the clear rim of RenderTrimmed.
Rect StandingBox(const Look& look, std::initializer_list<std::string_view> withoutLayers = {}) {
    return RenderTrimmed(Posed(look, look.moves.front(), 0, 1, withoutLayers), kFigureReach, 1).box;
}

// The longer side decides: a box of 60 by 100 with a margin of 2.4 gives a square of 240 around
// the same centre.
Rect SquareAround(const Rect& box, float margin) {
    const float half = std::max(box.Size().x, box.Size().y) * margin / 2;
    return {box.Center() - half, box.Center() + half};
}

// In `draw`, `units` is the size at which the picture is shown and `pixels` the size at which it
// is drawn, so a face has 160 / 128 = 1.25 pixels a unit. The view is square in every case, and
// its width alone sets the density.
Picture DrawPortrait(const Look& look, const std::string& kind, const std::string& name) {
    const auto draw = [&](const std::string& svg, const Rect& view, float units, float pixels) {
        return Picture{name, Render(svg, view, pixels / view.Size().x), pixels / units};
    };
    // The first two numbers are the top left corner and the third is the side.
    const auto square = [](Vec3 box) { return Rect{Vec2(box), Vec2(box) + box.z}; };
    if (kind == "face")
        return draw(Posed(look, look.sitting, 0, 0.85f, {"shadow", "weapon", "bow", "shield"}), square(look.face), 128,
                    160);
    // A look without a bust box of its own falls through to the next case and shows the whole
    // standing figure.
    if (kind == "bust" && look.bust) return draw(Posed(look, look.sitting, 0, 0.7f), square(*look.bust), 400, 396);
    const std::string whole = Posed(look, look.moves.front(), 0, 0.85f);
    if (kind == "bust" || kind == "whole") return draw(whole, SquareAround(StandingBox(look), 1), 400, 320);
    // An icon is shown three times as large as its neighbours.
    if (kind == "icon") return draw(whole, SquareAround(StandingBox(look), 2.4f), 128, 384);
    throw ContentError(look.figure, "there is no portrait of the kind " + kind);
}

// Writes two pictures for looking over by eye: every look standing, at sizes in proportion to its
// scale, and the moves as rows of frames.
void WriteSheets(const std::vector<Look>& looks, const FilePath& stem) {
    std::vector<Picture> standing;
    std::vector<Picture> frames;
    std::set<std::vector<SkeletonData::BonePose>> seen;
    for (const Look& look : looks) {
        const std::string name = look.skin == "default" ? look.figure : look.skin;
        standing.push_back(
            {name, RenderTrimmed(Posed(look, look.moves.front(), 0), kFigureReach, 1.5f * look.scale).bitmap});
        for (const Look::Move& move : look.moves) {
            // Skins that share an animation would repeat its frames, so a move is skipped when the
            // pose of its second key has been seen before, in this look or an earlier one. Each
            // animation therefore needs two keys or more.
            if (!seen.insert(move.animation.keys[1].bones).second) continue;
            for (const float moment : kSheetMoments) {
                const std::string svg = Posed(look, move, moment * move.animation.seconds);
                frames.push_back({name + " " + move.animation.name, Render(svg, {{-130, -160}, {100, 20}}, 0.6f)});
            }
        }
    }
    ContactSheet(standing).SavePng(stem.string() + ".png");
    ContactSheet(frames).SavePng(stem.string() + "-moves.png");
}

// Portraits of one kind share an atlas, named for the group and the kind, such as
// portraits-heroes-face. An empty sheets path means that no contact sheets are wanted.
void BakePortraits(BakeJob& job, const std::string& group, const std::vector<Look>& looks, const FilePath& sheets) {
    std::map<std::string, std::vector<Picture>> byKind;
    for (const Look& look : looks) {
        for (const auto& [kind, name] : look.portraits) byKind[kind].push_back(DrawPortrait(look, kind, name));
    }
    for (const auto& [kind, pictures] : byKind) {
        const std::string atlas = fmt::format("portraits-{}-{}", group, kind);
        WriteAtlas(job, atlas, pictures, PageFormat::Compact);
        if (!sheets.empty()) ContactSheet(pictures).SavePng(sheets / (atlas + ".png"));
    }
    if (!sheets.empty()) WriteSheets(looks, sheets / ("figures-" + group));
}

/// The place of an item in a list, to which it is added if it is new.
size_t IndexIn(Json& list, const Json& item) {
    // Items are compared by value and only ever added at the end, so an index handed out earlier
    // stays right. In a list of A and B, B gives 1, and a new C gives 2.
    const size_t index = std::find(list.begin(), list.end(), item) - list.begin();
    if (index == list.size()) list.push_back(item);
    return index;
}

// Each key becomes a pair of its time and its bones. Animations that come out equal here are
// stored once in a skeleton, through IndexIn.
Json ToJson(const SkeletonData::Animation& animation) {
    Json keys;
    for (const SkeletonData::Key& key : animation.keys) keys.push_back({key.time, key.bones});
    return {
        {"name", animation.name}, {"seconds", animation.seconds}, {"events", Json(animation.events)}, {"keys", keys}};
}

/// The cut-outs of some figures on one texture, each drawn once however many wear it.
class FigureAtlas {
public:
    // Everything is drawn before anything is packed, since packing needs the trimmed sizes. These
    // go in the order of `pictures`, so one index serves pictures, boxes and places alike.
    explicit FigureAtlas(const std::vector<const Look*>& looks) {
        for (const Look* look : looks) {
            for (const Look::Move& move : look->moves) {
                for (const Look::Cutout& cutout : move.cutouts) Add(*look, cutout);
            }
        }
        std::vector<Vec2i> sizes;
        for (const Picture& picture : pictures) sizes.push_back(picture.bitmap.size);
        packing = Pack(sizes, kLargestPage);
        // A piece records no page, so all the cut-outs must fit on the first one.
        if (packing.pageSizes.size() > 1) throw ContentError(looks.back()->figure, "its atlas is full");
    }

    Bitmap Page() const { return ComposePages(pictures, packing).front(); }

    // Takes only a cut-out of the looks given to the constructor, and the very same object, as the
    // lookup goes by address. The uv values are fractions of the page: a corner at 512 on a page
    // 2048 wide becomes 0.25.
    Json Piece(const Look::Cutout& cutout) const {
        const size_t index = byCutout.at(&cutout);
        const auto corners = [](Vec2 min, Vec2 max) { return Json{min.x, min.y, max.x, max.y}; };
        const Vec2 page = packing.pageSizes.front();
        const Vec2 corner = packing.places[index].corner;
        return {{"bone", cutout.bone},
                {"box", corners(boxes[index].min + cutout.at, boxes[index].max + cutout.at)},
                {"uv", corners(corner / page, (corner + Vec2(pictures[index].bitmap.size)) / page)},
                {"brightness", cutout.dim ? kFarSideBrightness : 1}};
    }

private:
    // Position and dimming are left out of the drawing, so cut-outs that differ only in these
    // share a picture.
    void Add(const Look& look, const Look::Cutout& cutout) {
        const std::string svg = PaintShapes(cutout.shapes, look.materials, "c");
        // Rounding the scale down to thirds lets looks of similar scale share drawings. A scale of
        // 1.5 becomes 4/3 and gives 3 pixels a unit; 0.8 is raised to 1 and gives 2.25.
        const float density = kPixelsPerUnit * std::max(1.0f, std::floor(look.scale * 3) / 3);
        const auto [found, isNew] = byDrawing.emplace(std::pair(svg, density), pictures.size());
        // Noted before the early return, so that a cut-out with a known drawing can be found by
        // Piece as well.
        byCutout[&cutout] = found->second;
        if (!isNew) return;
        Trimmed drawn = RenderTrimmed(svg, kCutoutReach, density);
        pictures.push_back({.bitmap = std::move(drawn.bitmap)});
        boxes.push_back(drawn.box);
    }

    std::vector<Picture> pictures;
    std::vector<Rect> boxes;
    std::map<std::pair<std::string, float>, size_t> byDrawing;
    // Keyed by address, so the looks must neither move nor go away while the atlas is in use.
    std::map<const Look::Cutout*, size_t> byCutout;
    Packing packing;
};

void BakeSkeletons(BakeJob& job, const std::string& texture, const std::vector<const Look*>& looks) {
    const FigureAtlas atlas(looks);
    job.Write(Texture::kKind, texture, EncodePage(atlas.Page(), PageFormat::Compact));

    std::map<std::string, Json> skeletons;
    for (const Look* look : looks) {
        const Json empty{
            {"texture", texture}, {"parents", look->parents}, {"pieces", Json::array()}, {"animations", Json::array()}};
        // Does nothing for a figure that is already there, so its later skins add to the same
        // skeleton.
        Json& skeleton = skeletons.emplace(look->figure, empty).first->second;
        // Bones are referred to by index, and the parents are stored once for the whole figure.
        if (skeleton["parents"] != empty["parents"]) throw ContentError(look->figure, "its skins must share one rig");
        Json moves;
        for (const Look::Move& move : look->moves) {
            Json pieces;
            for (const Look::Cutout& cutout : move.cutouts)
                pieces.push_back(IndexIn(skeleton["pieces"], atlas.Piece(cutout)));
            moves.push_back(
                {{"animation", IndexIn(skeleton["animations"], ToJson(move.animation))}, {"pieces", pieces}});
            job.Provide("animation", move.animation.name);
        }
        // Up is negative, so the top edge is negated: a top at -150 with a scale of 1.2 gives 180.
        // A raised weapon or bow does not make the figure taller.
        const float height = -StandingBox(*look, {"weapon", "bow"}).min.y * look->scale;
        skeleton["skins"].push_back(
            {{"name", look->skin}, {"scale", look->scale}, {"height", height}, {"moves", moves}});
        job.Provide("skin", look->skin);
    }
    // Written only now, as any look in the list may still have added a skin to any figure.
    for (const auto& [figure, skeleton] : skeletons) job.WriteData(SkeletonData::kKind, figure, skeleton);
}

/// Reading the cast is left to the first job that has to run, so that a bake with nothing to do stays quick.
class LazyCast {
public:
    explicit LazyCast(FilePath folder) : folder(std::move(folder)) {}

    // The lock covers both the test and the reading, so that jobs on several threads read the cast
    // once. The cast is never replaced, so the reference stays good after the lock is gone. If
    // reading throws, the cast stays empty and the next call tries again.
    const FigureCast& Get() {
        const std::scoped_lock lock(mutex);
        return cast ? *cast : cast.emplace(folder);
    }

private:
    FilePath folder;
    std::mutex mutex;
    std::optional<FigureCast> cast;
};

void BakeFigures(Baker& baker) {
    std::vector<FilePath> inputs = baker.Files("figures");
    if (inputs.empty()) return;
    std::ranges::copy(baker.Files("figures", ".svg"), std::back_inserter(inputs));
    const auto cast = std::make_shared<LazyCast>(baker.Content() / "figures");

    for (const std::string_view atlas : Look::kAtlases) {
        const std::string name = fmt::format("figures-{}", atlas);
        baker.Job("figures/" + name, inputs, [cast, atlas, name](BakeJob& job) {
            // Pointers into the cast, which the job's own share of it keeps alive.
            std::vector<const Look*> looks;
            for (const auto& [group, members] : cast->Get().groups) {
                for (const Look& look : members) {
                    if (look.atlas == atlas) looks.push_back(&look);
                }
            }
            BakeSkeletons(job, name, looks);
        });
    }
    // The stem of a cast file is the name of its group, and `at` throws if the cast has no such
    // group.
    for (const FilePath& file : baker.Files("figures/cast")) {
        const std::string group = file.stem();
        baker.Job("portraits/" + group, inputs, [&baker, cast, group](BakeJob& job) {
            BakePortraits(job, group, cast->Get().groups.at(group), baker.Sheets());
        });
    }
}

HEXFIEF_BAKE_STEP(BakeFigures);

}  // namespace
}  // namespace hexfief
