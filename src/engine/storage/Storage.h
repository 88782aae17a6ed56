#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/storage/Disk.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/RecordFile.h"
#include "engine/storage/SaveStore.h"

namespace hexfief {

/// Everything in the player's data folder. Reached as `Global<Storage>()`; the app opens and commits it.
class Storage {
public:
    /// Takes the folder for this process and reads it. HEXFIEF_SAVE_PASSWORD, when set, replaces `savePassword`.
    /// Throws, with one line for the player, when the folder is unwritable or in use.
    void Open(const std::filesystem::path& folder, std::string savePassword, Disk& disk = Disk::Real());

    SaveStore& Saves() { return Opened().saves; }
    Preferences& Prefs() { return Opened().prefs; }
    RecordFile& Records() { return Opened().records; }

    /// The end of a frame: all that the frame changed reaches the disk together.
    void Commit();
    /// Pause and quit, after which there may be no further frame.
    void Flush();
    /// Called at every commit and flush before anything is written, for as long as the folder is open: a value that
    /// many changes of a frame touch is set once, with all of them, and reaches the disk with the rest of the frame.
    void BeforeCommit(std::function<void()> step) { Opened().beforeCommit.push_back(std::move(step)); }

private:
    struct Files {
        Files(const std::filesystem::path& folder, std::string savePassword, Disk& disk)
            : lock(folder), saves(folder, std::move(savePassword), disk), prefs(folder, disk), records(folder) {}

        FolderLock lock;
        SaveStore saves;
        Preferences prefs;
        RecordFile records;
        std::vector<std::function<void()>> beforeCommit;
    };

    Files& Opened();

    std::unique_ptr<Files> files;
};

}  // namespace hexfief
