#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace hexfief {

/// The single steps that storage takes on the file system. Each throws `std::system_error` when it fails.
/// They are virtual so that a test can break any one of them.
class Disk {
public:
    using Path = std::filesystem::path;

    virtual ~Disk() = default;

    /// The device's file system.
    static Disk& Real();

    /// The whole file, or nothing when there is none.
    virtual std::optional<std::string> Read(const Path& file);
    virtual void Write(const Path& file, std::string_view bytes);
    /// Returns once the file, or the folder's list of names, would survive a power cut.
    virtual void Flush(const Path& fileOrFolder);
    virtual void Rename(const Path& from, const Path& to);

    /// Gives `file` new contents so that, wherever this is interrupted, the old or the new ones exist whole.
    /// With `keepOldAs`, the old contents move there.
    void Replace(const Path& file, std::string_view bytes, const Path& keepOldAs = {});
    /// Where `Replace` puts the new contents until they take the file's place.
    static Path Temporary(const Path& file) { return Path(file) += ".tmp"; }
};

/// Keeps every other process out of a folder while it lives. The system drops the lock when its process dies.
class FolderLock {
public:
    /// Creates the folder when needed. Throws, with one line for the player, when it is unwritable or taken.
    explicit FolderLock(const std::filesystem::path& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int descriptor = -1;
};

}  // namespace hexfief
