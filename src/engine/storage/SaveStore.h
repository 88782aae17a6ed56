#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/Disk.h"
#include "engine/storage/KeyValueStore.h"

namespace hexfief {

/// The player's progress: one encrypted file (see `SaveFormat`), with the previous good one kept beside it.
/// A file that cannot be read is renamed aside, never overwritten, and the previous one takes its place. A write that
/// was stopped once its new file was whole is finished at the next start, so that the newest whole save is the one
/// that loads.
class SaveStore final : public KeyValueStore {
public:
    static constexpr const char* kFileName = "SaveData.sav";
    static constexpr const char* kPreviousFileName = "SaveData.sav.previous";

    SaveStore(const Disk::Path& folder, std::string password, Disk& disk = Disk::Real());

    /// For values that decrypt but that the game cannot use: their file is set aside as a damaged one, and the
    /// previous save, when there is one that can be read, takes their place. False, and nothing changes, when the
    /// values are not those of a file, being none or set since; true when other values stand in their place.
    bool SetAside(std::string_view reason);
    /// For values that the game could use only after mending them: a copy of their file as it was read is kept
    /// aside, as a damaged one, before the next write. Nothing when they were not read from a file, or when a copy
    /// has been kept already.
    void KeepAside(std::string_view reason);

private:
    bool TryLoad(const Disk::Path& candidate);
    /// After the newest file failed to load.
    void FallBack();
    void FinishStoppedWrite();
    void SetDamagedFilesAside();
    /// As that, logging a failure.
    void SetDamagedFilesAsideNow();
    void KeepCopy();
    void Write() override;

    Disk& disk;
    Disk::Path file;
    Disk::Path previousFile;
    std::string password;
    /// The file that the values were read from; empty when none was.
    Disk::Path source;
    /// Its bytes as they were read, until a copy of them is kept.
    std::string sourceBytes;
    /// Why a copy of them is to be kept aside before the next write; empty when none is.
    std::string copyReason;
    /// Unreadable files that still stand under their own name. Nothing is written while there are any.
    std::vector<Disk::Path> damagedFiles;
};

}  // namespace hexfief
