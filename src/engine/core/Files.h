#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hexfief {

using FilePath = std::filesystem::path;

/// The whole file as bytes, or nothing when it cannot be read.
std::optional<std::string> ReadFile(const FilePath& path);

/// Writes in place, making the folders on the way; throws on failure. Saves use the storage layer instead.
void WriteFile(const FilePath& path, std::string_view bytes);

/// The files with that extension under a folder, at any depth, sorted.
std::vector<FilePath> FilesUnder(const FilePath& folder, std::string_view extension);

/// The folder that holds the running program.
FilePath ProgramFolder();

}  // namespace hexfief
