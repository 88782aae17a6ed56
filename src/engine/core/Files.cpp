/*
 * Reads, writes and lists files on disk. An unreadable file comes back as an empty optional, while
 * a failed write throws.
 */
#include "engine/core/Files.h"

#include <algorithm>
#include <fstream>

namespace hexfief {

std::optional<std::string> ReadFile(const FilePath& path) {
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    if (error) return std::nullopt;
    std::string bytes(size, '\0');
    // A read that ends before `size` bytes sets the fail bit, so a file that shrank meanwhile
    // gives nothing rather than a padded string.
    if (!std::ifstream(path, std::ios::binary).read(bytes.data(), std::streamsize(size))) return std::nullopt;
    return bytes;
}

void WriteFile(const FilePath& path, std::string_view bytes) {
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
    // The flush forces buffered bytes out, so that a full disk shows here and not unnoticed in the
    // destructor.
    if (!std::ofstream(path, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size())).flush()) {
        throw std::runtime_error("cannot write " + path.string());
    }
}

std::vector<FilePath> FilesUnder(const FilePath& folder, std::string_view extension) {
    std::vector<FilePath> files;
    std::error_code absent;
    // With an error code, a folder that cannot be opened gives an empty list instead of throwing.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, absent)) {
        // `extension()` includes the dot, so callers pass ".txt", not "txt".
        if (entry.path().extension() == extension) files.push_back(entry.path());
    }
    std::ranges::sort(files);
    return files;
}

FilePath ProgramFolder() { return std::filesystem::canonical("/proc/self/exe").parent_path(); }

}  // namespace hexfief
