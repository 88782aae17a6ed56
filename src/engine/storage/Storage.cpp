/*
 * Opens the data folder's stores as one unit and drives their writes; use before a successful
 * opening throws.
 */
#include "engine/storage/Storage.h"

#include <cstdlib>
#include <stdexcept>

namespace hexfief {

void Storage::Open(const std::filesystem::path& folder, std::string savePassword, Disk& disk) {
    // A variable that is set but empty is ignored.
    if (const char* chosen = std::getenv("HEXFIEF_SAVE_PASSWORD"); chosen && *chosen) savePassword = chosen;
    files = std::make_unique<Files>(std::filesystem::absolute(folder), std::move(savePassword), disk);
}

void Storage::Commit() {
    // These steps may still set values, so they run before either store writes.
    for (const auto& step : Opened().beforeCommit) step();
    Saves().Commit();
    Prefs().Commit();
}

void Storage::Flush() {
    for (const auto& step : Opened().beforeCommit) step();
    Saves().Flush();
    Prefs().Flush();
}

Storage::Files& Storage::Opened() {
    if (!files) throw std::logic_error("the data folder has not been opened");
    return *files;
}

}  // namespace hexfief
