/*
 * Reads the YAML sources of a folder once, then builds any model from them on request.
 * Construction sorts the entries into palette, parts and addressed models but keeps their items as
 * YAML nodes, so a fault inside an item shows only when its model is built. A build takes each
 * item through key check, placement, shaping, transform and paint, and recurses into used recipes
 * and groups. One random stream runs through the whole build, so a change in the order of draws
 * changes the shapes.
 */
#include "bake/ModelLibrary.h"

#include <fmt/format.h>

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <set>

namespace hexfief {
namespace {

using Node = YAML::Node;

// `use` and `group` both count as a step. The model itself is level 0, so 16 steps down still
// build and the 17th throws.
constexpr int kMaxNesting = 16;
constexpr float kDefaultVary = 0.025f;

// Marks a fault that already has its file and line, so that the outer calls of `Locate` pass it on
// unchanged.
struct SourceError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

float Number(const Node& node, float fallback) { return node ? node.as<float>() : fallback; }
std::string Text(const Node& node) { return node ? node.as<std::string>() : ""; }

/// A list of N numbers, or one number for all.
template <int N>
glm::vec<N, float> Vector(const Node& node, float fallback = 0) {
    glm::vec<N, float> vector(fallback);
    if (!node) return vector;
    if (node.IsSequence() && node.size() != N) throw std::runtime_error(fmt::format("expected {} numbers", N));
    for (int i = 0; i < N; ++i) vector[i] = (node.IsSequence() ? node[i] : node).template as<float>();
    return vector;
}

template <int N>
std::vector<glm::vec<N, float>> Points(const Node& node) {
    std::vector<glm::vec<N, float>> points;
    for (const Node& point : node) points.push_back(Vector<N>(point));
    if (points.empty()) throw std::runtime_error("expected a list of points");
    return points;
}

Mat4 Move(Vec3 offset) { return glm::translate(Mat4(1), offset); }
Mat4 Scale(Vec3 factors) { return glm::scale(Mat4(1), factors); }
Mat4 Turn(Vec3 degrees) { return glm::mat4_cast(FromEuler(degrees)); }
Mat4 Yaw(float degrees) { return Turn({0, degrees, 0}); }

// Reads [count, radius, first angle, step]. Moving out along z before the yaw turns each copy with
// its place: [4, 2, 45] puts copies 2 from the middle at 45, 135, 225 and 315 degrees, as a
// missing step shares out the full circle.
std::vector<Mat4> Ring(const Node& ring) {
    const int count = ring[0].as<int>();
    const float step = Number(ring[3], 360.0f / float(count));
    std::vector<Mat4> places;
    for (int i = 0; i < count; ++i)
        places.push_back(Yaw(ring[2].as<float>() + step * float(i)) * Move({0, 0, ring[1].as<float>()}));
    return places;
}

/// Each copy keeps to a sector of its own, so that they do not pile up.
std::vector<Mat4> Scatter(Vec3 scatter, RandomStream& random) {
    std::vector<Mat4> places;
    const float start = random.Range(0.0f, 360.0f);
    for (int i = 0; i < int(scatter.x); ++i) {
        // Of four copies each has a sector of 90 degrees and strays over at most 54 of them, so
        // neighbours stay at least 36 apart.
        const float angle = start + (float(i) + random.Range(0.0f, 0.6f)) * 360 / scatter.x;
        const float radius = random.Range(scatter.y, scatter.z);
        const float size = random.Range(0.8f, 1.2f);
        places.push_back(Yaw(angle) * Move({0, 0, radius}) * Scale(Vec3(size)));
    }
    return places;
}

/// One matrix for each copy of an item.
std::vector<Mat4> Placements(const Node& item, RandomStream& random) {
    const Node turn = item["turn"], at = item["at"];
    const Mat4 own =
        (turn && turn.IsSequence() ? Turn(Vector<3>(turn)) : Yaw(Number(turn, 0))) * Scale(Vector<3>(item["scale"], 1));
    // Worked out once for the item: each point of `at` and each step of `row` repeats the same
    // ring or scatter. `ring` wins if both are given.
    const auto around = item["ring"]      ? Ring(item["ring"])
                        : item["scatter"] ? Scatter(Vector<3>(item["scatter"]), random)
                                          : std::vector{Mat4(1)};
    const Vec4 row = item["row"] ? Vector<4>(item["row"]) : Vec4(1, 0, 0, 0);
    std::vector<Mat4> places;
    // `at` is one point or a list of points, told apart by its first element. Two points, a row of
    // 3 and a ring of 4 make 24 copies.
    for (const Vec3 origin : at&& at[0].IsSequence() ? Points<3>(at) : std::vector{Vector<3>(at)}) {
        for (int i = 0; i < int(row[0]); ++i) {
            for (const Mat4& place : around)
                places.push_back(Move(origin + Vec3(row[1], row[2], row[3]) * float(i)) * place * own);
        }
    }
    return places;
}

Solid Primitive(const Node& item, RandomStream& random) {
    const Coat coat{Text(item["color"]), Text(item["top"]),
                    item["bands"] ? item["bands"].as<std::vector<std::string>>() : std::vector<std::string>(),
                    Text(item["stripes"])};
    const auto lathe = [&](const std::vector<Vec2>& profile) {
        return Lathe(profile, std::max(3, int(Number(item["sides"], 6))), Number(item["rough"], 0), coat, random);
    };
    if (item["box"]) return Box(Vector<3>(item["box"]), Vector<2>(item["taper"], 1), coat);
    if (item["plate"]) return Plate(Points<2>(item["plate"]), Number(item["depth"], 0.05f), coat);
    if (item["lathe"]) return lathe(Points<2>(item["lathe"]));
    // A profile of one point gives a single ring, which `Loft` closes above and below into a flat
    // disc.
    if (item["patch"]) return lathe({{item["patch"].as<float>(), 0}});
    if (item["beam"]) {
        const auto ends = Points<3>(item["beam"]);
        return Beam(ends.front(), ends.back(), Number(item["width"], 0.05f), coat);
    }
    if (item["prism"] || item["cone"]) {
        const Vec2 size = Vector<2>(item[item["cone"] ? "cone" : "prism"]);
        // With [1, 2], a cone runs from radius 1 to a tip at height 2; a prism with `taper: 0.5`
        // ends in radius 0.5 instead.
        return lathe({{size.x, 0}, {item["cone"] ? 0 : size.x * Number(item["taper"], 1), size.y}});
    }
    if (item["ball"]) {
        Solid ball = lathe({{0.55f, -0.85f}, {1, -0.25f}, {0.95f, 0.35f}, {0.55f, 0.85f}, {0, 1}});
        Transform(ball, Scale(Vector<3>(item["ball"])));
        return ball;
    }
    throw std::runtime_error("the item names no shape");
}

void CheckKeys(const Node& item) {
    static const std::set<std::string> kKeys{"box",   "prism", "cone",  "lathe", "patch",   "ball",    "plate",
                                             "beam",  "use",   "group", "taper", "sides",   "rough",   "depth",
                                             "width", "color", "top",   "bands", "stripes", "vary",    "paint",
                                             "at",    "turn",  "scale", "ring",  "row",     "scatter", "smooth"};
    for (const auto& entry : item) {
        // Absent keys fall back to defaults, so without this check a misspelt key would pass
        // unnoticed. A new field must join the set.
        if (!kKeys.contains(Text(entry.first))) throw std::runtime_error("unknown field " + Text(entry.first));
    }
}

Swatch ReadSwatch(const Node& node) {
    static const std::map<std::string, Surface> kSurfaces{{"Faction1", Surface::Faction1},
                                                          {"Faction2", Surface::Faction2},
                                                          {"Window", Surface::Window},
                                                          {"Water", Surface::Water},
                                                          {"Glow", Surface::Glow}};
    const auto color = Color::Parse(Text(node.IsMap() ? node["color"] : node));
    if (!color) throw std::runtime_error("expected a colour as #RRGGBB");
    if (!node.IsMap()) return {color->ToVec4()};
    const auto surface = kSurfaces.find(Text(node["surface"]));
    if (surface == kSurfaces.end()) throw std::runtime_error("unknown surface");
    return {color->ToVec4(), surface->second};
}

/// Gives whatever goes wrong in `read` the place of the innermost node.
template <class Read>
void Locate(const std::filesystem::path& file, const Node& node, Read read) {
    try {
        read();
    } catch (const SourceError&) {
        throw;
    } catch (const std::exception& error) {
        throw SourceError(fmt::format("{}:{}: {}", file.string(), node.Mark().line + 1, error.what()));
    }
}

}  // namespace

// One build of one model. Its random stream moves on with each draw, so a second build by the same
// builder would draw other numbers.
class ModelLibrary::Builder {
public:
    Builder(const ModelLibrary& source, uint64_t seed) : library(source), random(seed) {}

    std::vector<Solid> Build(const Recipe& recipe, int nesting) {
        if (nesting > kMaxNesting) throw std::runtime_error("the model uses itself");
        std::vector<Solid> solids;
        for (const Node& item : recipe.items) {
            Locate(recipe.file, item, [&] {
                CheckKeys(item);
                for (const Mat4& place : Placements(item, random)) {
                    // Made anew for each place, so copies get a roughness and brightness of their
                    // own.
                    for (Solid& solid : Shapes(item, recipe, nesting)) {
                        Transform(solid, place);
                        // Nested items have been painted already, so this `paint` sees the names
                        // that theirs left: `{wall: stone}` inside and `{stone: brick}` outside
                        // turn wall into brick.
                        Paint(solid, item["paint"]);
                        solids.push_back(std::move(solid));
                    }
                }
            });
        }
        return solids;
    }

    /// A name is looked for in the user's own file first.
    const Recipe& Find(const std::string& name, const std::string& ownFile) const {
        // In houses.yaml, `use: roof` tries "houses/roof" and then "roof", the form in which parts
        // are stored. The second key also finds a full address.
        for (const std::string& key : {ownFile + "/" + name, name}) {
            if (const auto found = library.recipes.find(key); found != library.recipes.end()) return found->second;
        }
        throw std::runtime_error("unknown model " + name);
    }

private:
    std::vector<Solid> Shapes(const Node& item, const Recipe& recipe, int nesting) {
        if (item["use"]) return Build(Find(Text(item["use"]), recipe.file.stem()), nesting + 1);
        if (item["group"]) return Build({item["group"], recipe.file}, nesting + 1);
        Solid solid = Primitive(item, random);
        const float vary = Number(item["vary"], kDefaultVary);
        for (Facet& facet : solid) {
            facet.brightness += random.Range(-vary, vary);
            facet.isSmooth = item["smooth"].as<bool>(false);
        }
        return {solid};
    }

    void Paint(Solid& solid, const Node& paint) const {
        for (Facet& facet : solid) {
            if (paint && paint[facet.color]) facet.color = Text(paint[facet.color]);
            // Checked at each level, so a colour that an outer `paint` is to replace must be in
            // the palette as well.
            if (!library.palette.contains(facet.color))
                throw std::runtime_error("unknown colour '" + facet.color + "'");
        }
    }

    const ModelLibrary& library;
    RandomStream random;
};

ModelLibrary::ModelLibrary(const std::filesystem::path& folder) {
    // Directories are listed in no fixed order. The sorted set gives the addresses the same order
    // on every run.
    std::set<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.path().extension() == ".yaml" && entry.path().stem() != "pictures") files.insert(entry.path());
    }
    for (const auto& file : files) {
        const bool holdsParts = file.parent_path().filename() == "parts";
        for (const auto& entry : YAML::LoadFile(file)) {
            Locate(file, entry.first, [&] {
                const std::string key = Text(entry.first);
                if (file.stem() == "palette") {
                    palette[key] = ReadSwatch(entry.second);
                    return;
                }
                // Only the file's own name counts, not its folders: `inn` in town/houses.yaml
                // becomes "houses/inn".
                const std::string name = holdsParts ? key : file.stem().string() + "/" + key;
                if (!recipes.emplace(name, Recipe{entry.second, file}).second)
                    throw std::runtime_error(name + " is defined twice");
                if (!holdsParts) addresses.push_back(name);
            });
        }
    }
}

std::vector<Solid> ModelLibrary::Solids(const std::string& name) const {
    uint64_t seed = 0;
    // A rolling hash that wraps at 64 bits: "ab" gives 97 * 131 + 98 = 12805. The cast keeps
    // letters beyond ASCII from depending on whether char is signed. Renaming a model changes its
    // random details.
    for (const char letter : name) seed = seed * 131 + uint8_t(letter);
    Builder builder(*this, seed);
    return builder.Build(builder.Find(name, ""), 0);
}

}  // namespace hexfief
