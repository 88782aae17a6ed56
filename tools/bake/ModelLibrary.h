#pragma once

#include <yaml-cpp/yaml.h>

#include <filesystem>

#include "bake/ModelMesh.h"

namespace hexfief {

/// The model sources of one folder (see docs/models.md). Faults are thrown with file and line.
class ModelLibrary {
public:
    explicit ModelLibrary(const std::filesystem::path& folder);

    /// Of every model, as "file/key". Parts have none.
    const std::vector<std::string>& Addresses() const { return addresses; }
    const Palette& Colors() const { return palette; }

    /// The primitives of a model or part, in place. The same name always gives the same shapes.
    std::vector<Solid> Solids(const std::string& name) const;

private:
    struct Recipe {
        YAML::Node items;
        std::filesystem::path file;
    };
    class Builder;

    Palette palette;
    std::map<std::string, Recipe> recipes;
    std::vector<std::string> addresses;
};

}  // namespace hexfief
