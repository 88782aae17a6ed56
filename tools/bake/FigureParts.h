#pragma once

#include <map>
#include <span>

#include "bake/Yaml.h"
#include "engine/core/Math.h"

namespace hexfief {

/// One shape of a figure's part. docs/figures.md explains the words of its class.
struct PartShape {
    bool Is(std::string_view word) const { return std::ranges::count(words, word) > 0; }

    /// The element's name and geometry.
    std::string element;
    std::string transform;
    /// The material first.
    std::vector<std::string> words;
    std::string layer;
    /// The animation that alone shows it, and the one that hides it.
    std::string when;
    std::string unless;
    float opacity = 1;
    /// 0 for the usual.
    float strokeWidth = 0;
    std::string where;
};

/// The `<symbol>`s of the part sheets, each as a plain list of shapes.
class PartLibrary {
public:
    explicit PartLibrary(const std::vector<FilePath>& files);

    /// What the parts draw on a layer during an animation. Of each family, the last part listed is worn.
    std::vector<const PartShape*> ShapesOn(const std::string& layer, std::span<const std::string> wear,
                                           const std::string& animation) const;
    bool Has(const std::string& part) const { return parts.contains(part) || part.ends_with("-none"); }

private:
    std::map<std::string, std::vector<PartShape>> parts;
};

/// A figure's colour for each material.
using Materials = std::map<std::string, Color>;

/// SVG elements that draw the shapes as one cut-out: inked all round, each with its shade and highlight.
/// The ids that they define begin with `id`. `lineScale` thins the ink for a close view.
std::string PaintShapes(std::span<const PartShape* const> shapes, const Materials& materials, const std::string& id,
                        float lineScale = 1);

}  // namespace hexfief
