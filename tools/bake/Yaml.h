#pragma once

#include <string>
#include <vector>

#include "engine/core/Files.h"
#include "engine/scene/Reader.h"

namespace hexfief {

/// The documents of a YAML text. Quoted scalars are text; others are null, flags or numbers where they read as such.
/// Each key of a map gets its "@key" twin (see `Entries` and `Where`), and "<<" merges an anchored map.
/// Throws `ContentError`, also for a key that stands twice.
std::vector<Json> ParseYaml(const std::string& text, const std::string& fileName);
std::vector<Json> LoadYaml(const FilePath& file);

/// A copy without the files and lines.
Json WithoutPlaces(const Json& json);

/// The bytes that `Assets::ReadData` reads.
std::string ToCbor(const Json& json);

}  // namespace hexfief
