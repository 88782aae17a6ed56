#pragma once

#include "bake/FigureParts.h"
#include "engine/animation/SkeletonData.h"
#include "engine/core/OrderedMap.h"

namespace hexfief {

/// One skin of a figure, with all that it is `like` worked in.
struct Look {
    static constexpr std::array<std::string_view, 2> kAtlases{"people", "fighters"};

    /// A cut-out: the shapes of some layers, hung on a bone.
    struct Cutout {
        size_t bone = 0;
        Vec2 at{0};
        bool dim = false;
        std::vector<const PartShape*> shapes;
    };
    struct Move {
        SkeletonData::Animation animation;
        std::vector<Cutout> cutouts;
    };

    std::string figure;
    std::string skin;
    /// The texture that it shares with the figures it is seen among.
    std::string atlas;
    float scale = 1;
    Materials materials;
    std::vector<int> parents;
    std::vector<Move> moves;
    /// How it sits for a close portrait.
    Move sitting;
    /// The sprite for each kind of portrait.
    OrderedMap<std::string, std::string> portraits;
    /// The squares that close portraits show, as left, top and side. Without a bust the whole figure serves.
    Vec3 face{0};
    std::optional<Vec3> bust;
};

/// Everything under content/figures. Throws `ContentError`.
class FigureCast {
public:
    explicit FigureCast(const FilePath& folder);

    /// By the name of the file that lists them; the skins of a figure follow one another.
    OrderedMap<std::string, std::vector<Look>> groups;

private:
    PartLibrary parts;
};

}  // namespace hexfief
