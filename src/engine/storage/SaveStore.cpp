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
    FinishStoppedWrite();
    if (!TryLoad(file)) FallBack();
}

void SaveStore::FinishStoppedWrite() {
    // A new file that is whole holds the newest save, whether the last run stopped before its renames or between them.
    const Disk::Path temporary = Disk::Temporary(file);
    try {
        const std::optional<std::string> bytes = disk.Read(temporary);
        if (!bytes) return;
        SaveFormat::Decode(*bytes, password);
    } catch (const std::exception& failure) {
        // What a stop in the middle of writing it leaves; the next write replaces it.
        Log::Info(
            fmt::format("[Storage] {} is an unfinished save and is not used: {}", temporary.string(), failure.what()));
        return;
    }
    try {
        if (std::filesystem::exists(file)) disk.Rename(file, previousFile);
        disk.Rename(temporary, file);
        disk.Flush(file.parent_path());
        Log::Warning("[Storage] The last run stopped while saving: its new save was whole, and it is used.");
    } catch (const std::exception& failure) {
        Log::Error(
            fmt::format("[Storage] The save that the last run was writing cannot be put in place: {}", failure.what()));
    }
}

bool SaveStore::SetAside(std::string_view reason) {
    // Values that are empty are still those of their file, which a write would otherwise turn into the previous save.
    if (source.empty() || edited) return false;
    Log::Error(fmt::format("[Storage] {} cannot be used and is set aside: {}", source.string(), reason));
    damagedFiles.push_back(std::exchange(source, {}));
    sourceBytes.clear();
    copyReason.clear();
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
            sourceBytes = *bytes;
        }
        return bytes.has_value();
    } catch (const std::exception& failure) {
        Log::Error(fmt::format("[Storage] {} is damaged and is set aside: {}", candidate.string(), failure.what()));
        damagedFiles.push_back(candidate);
        return false;
    }
}

void SaveStore::FallBack() {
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

void SaveStore::KeepAside(std::string_view reason) {
    // Values set or written since do not change what the file held, and a mend may be found late: the map reads its
    // buildings only once its stage has loaded.
    if (sourceBytes.empty() || !copyReason.empty()) return;
    copyReason = reason.empty() ? "it was mended" : reason;
    // What fails here is tried again before the next write.
    try {
        KeepCopy();
    } catch (const std::exception& failure) {
        Log::Error(fmt::format("[Storage] {}", failure.what()));
    }
}

void SaveStore::KeepCopy() {
    if (copyReason.empty()) return;
    const Disk::Path copy = UnusedAsideName(source);
    disk.Replace(copy, sourceBytes);
    sourceBytes.clear();
    Log::Warning(fmt::format("[Storage] {} is kept as it was read, in {}: {}", source.string(), copy.string(),
                             std::exchange(copyReason, {})));
}

void SaveStore::Write() {
    SetDamagedFilesAside();
    KeepCopy();
    disk.Replace(file, SaveFormat::Encode(values, password), previousFile);
}

}  // namespace hexfief
