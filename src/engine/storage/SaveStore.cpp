#include "engine/storage/SaveStore.h"

#include <fmt/format.h>

#include <utility>

#include "engine/core/Log.h"
#include "engine/storage/SaveFormat.h"

namespace hexfief {
namespace {

Disk::Path UnusedAsideName(const Disk::Path& file) {
    for (int number = 1;; ++number) {
        Disk::Path name = Disk::Path(file) += fmt::format(".damaged-{}", number);
        if (!std::filesystem::exists(name)) return name;
    }
}

}  // namespace

SaveStore::SaveStore(const Disk::Path& folder, std::string password, Disk& disk)
    : disk(disk), file(folder / kFileName), previousFile(folder / kPreviousFileName), password(std::move(password)) {
    if (!TryLoad(file)) FallBack();
}

bool SaveStore::SetAside(std::string_view reason) {
    if (source.empty() || edited || values.empty()) return false;
    Log::Error(fmt::format("[Storage] {} cannot be used and is set aside: {}", source.string(), reason));
    damagedFiles.push_back(std::exchange(source, {}));
    values = Json::object();
    changed = false;
    if (damagedFiles.back() == file) {
        FallBack();
    } else {
        Log::Error("[Storage] No save can be used: starting a new game.");
        SetDamagedFilesAsideNow();
    }
    return !source.empty();
}

bool SaveStore::TryLoad(const Disk::Path& candidate) {
    try {
        const std::optional<std::string> bytes = disk.Read(candidate);
        if (bytes) {
            values = SaveFormat::Decode(*bytes, password);
            source = candidate;
        }
        return bytes.has_value();
    } catch (const std::exception& failure) {
        Log::Error(fmt::format("[Storage] {} is damaged and is set aside: {}", candidate.string(), failure.what()));
        damagedFiles.push_back(candidate);
        return false;
    }
}

void SaveStore::FallBack() {
    // The newest file is also missing when the last run ended between the two renames of a write.
    if (TryLoad(previousFile)) {
        Log::Warning("[Storage] Continuing from the previous save.");
        changed = true;
    } else if (!damagedFiles.empty()) {
        Log::Error("[Storage] No save can be read: starting a new game.");
    }
    SetDamagedFilesAsideNow();
}

void SaveStore::SetDamagedFilesAsideNow() {
    // What fails here is tried again before the next write.
    try {
        SetDamagedFilesAside();
    } catch (const std::exception& failure) {
        Log::Error(fmt::format("[Storage] {}", failure.what()));
    }
}

void SaveStore::SetDamagedFilesAside() {
    for (; !damagedFiles.empty(); damagedFiles.pop_back()) {
        const Disk::Path& damaged = damagedFiles.back();
        if (std::filesystem::exists(damaged)) disk.Rename(damaged, UnusedAsideName(damaged));
    }
}

void SaveStore::Write() {
    SetDamagedFilesAside();
    disk.Replace(file, SaveFormat::Encode(values, password), previousFile);
}

}  // namespace hexfief
