#pragma once

#include <string>
#include <vector>

#include "engine/storage/Disk.h"
#include "engine/storage/KeyValueStore.h"

namespace hexfief {

/// The player's progress: one encrypted file (see `SaveFormat`), with the previous good one kept beside it.
/// A file that cannot be read is renamed aside, never overwritten, and the previous one takes its place.
class SaveStore final : public KeyValueStore {
public:
    static constexpr const char* kFileName = "SaveData.sav";
    static constexpr const char* kPreviousFileName = "SaveData.sav.previous";

    SaveStore(const Disk::Path& folder, std::string password, Disk& disk = Disk::Real());

private:
    bool TryLoad(const Disk::Path& candidate);
    void SetDamagedFilesAside();
    void Write() override;

    Disk& disk;
    Disk::Path file;
    Disk::Path previousFile;
    std::string password;
    /// Unreadable files that still stand under their own name. Nothing is written while there are any.
    std::vector<Disk::Path> damagedFiles;
};

}  // namespace hexfief
