/*
 * Makes a uniquely named folder and deletes it with its contents.
 */
#include "drive/TempFolder.h"

namespace hexfief {

TempFolder::TempFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "hexfief-XXXXXX";
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make " + pattern);
    path = pattern;
}

TempFolder::~TempFolder() {
    // Given an error code, remove_all reports failures there instead of throwing from the
    // destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

}  // namespace hexfief
