/*
 * Carries out storage's file steps, turning a failed system call into an exception. A small owner
 * holds the descriptor for the length of one step; the folder lock takes its descriptor over and
 * holds it until it is destroyed. Replacing a file chains the virtual steps, so an override of one
 * of them takes effect there too.
 */
#include "engine/storage/Disk.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <system_error>
#include <utility>

namespace hexfief {
namespace {

class OpenFile {
public:
    // A throw in this body skips the destructor, and a failed open leaves no descriptor to close.
    // The mode 0600 counts only when the call creates the file.
    OpenFile(const Disk::Path& path, int flags) : path(path), descriptor(open(path.c_str(), flags | O_CLOEXEC, 0600)) {
        Check(descriptor, "open");
    }
    ~OpenFile() {
        if (descriptor >= 0) close(descriptor);
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    int Descriptor() const { return descriptor; }
    // Leaves -1 behind, so the destructor does not close what the caller now owns.
    int Release() { return std::exchange(descriptor, -1); }

    /// A pipe or a device in a file's place would block, or never end.
    void RequireRegular() const {
        struct stat status{};
        Check(fstat(descriptor, &status), "inspect");
        if (!S_ISREG(status.st_mode)) {
            throw std::system_error(std::make_error_code(std::errc::invalid_argument),
                                    fmt::format("{} is not a regular file", path.string()));
        }
    }

    /// Turns a system call's failure into an exception, and passes its count on otherwise.
    size_t Check(ssize_t result, std::string_view verb) const {
        if (result >= 0) return static_cast<size_t>(result);
        // Saved first, since building the message may change `errno`.
        const int cause = errno;
        throw std::system_error(cause, std::generic_category(), fmt::format("cannot {} {}", verb, path.string()));
    }

private:
    Disk::Path path;
    int descriptor;
};

}  // namespace

Disk& Disk::Real() {
    static Disk disk;
    return disk;
}

std::optional<std::string> Disk::Read(const Path& file) {
    if (!std::filesystem::exists(file)) return std::nullopt;
    // Without blocking, opening a pipe returns at once.
    const OpenFile source(file, O_RDONLY | O_NONBLOCK);
    source.RequireRegular();
    std::string bytes;
    std::array<char, 16384> chunk;
    // A count of 0 is the end of the file and ends the loop.
    while (const size_t count = source.Check(read(source.Descriptor(), chunk.data(), chunk.size()), "read")) {
        bytes.append(chunk.data(), count);
    }
    return bytes;
}

void Disk::Write(const Path& file, std::string_view bytes) {
    // O_TRUNC drops the old contents on opening, so `Replace` writes to a temporary name instead
    // of the file itself.
    const OpenFile target(file, O_WRONLY | O_CREAT | O_TRUNC | O_NONBLOCK);
    target.RequireRegular();
    while (!bytes.empty()) {
        // `write` may take fewer bytes than offered; the loop sends what is left.
        bytes.remove_prefix(target.Check(write(target.Descriptor(), bytes.data(), bytes.size()), "write"));
    }
}

void Disk::Flush(const Path& fileOrFolder) {
    const OpenFile target(fileOrFolder, O_RDONLY);
    target.Check(fsync(target.Descriptor()), "flush");
}

void Disk::Rename(const Path& from, const Path& to) { std::filesystem::rename(from, to); }

void Disk::Replace(const Path& file, std::string_view bytes, const Path& keepOldAs) {
    const Path temporary = Temporary(file);
    Write(temporary, bytes);
    // The bytes must be on disk before the rename, or a power cut could leave the file's name on
    // incomplete contents.
    Flush(temporary);
    // Between the two renames nothing stands under `file`: the old contents are at `keepOldAs`,
    // the new ones still at the temporary name.
    if (!keepOldAs.empty() && std::filesystem::exists(file)) Rename(file, keepOldAs);
    Rename(temporary, file);
    // The renames changed the folder's list of names, which is flushed on its own.
    Flush(file.parent_path());
}

FolderLock::FolderLock(const std::filesystem::path& folder) {
    std::error_code cause;
    std::filesystem::create_directories(folder, cause);
    if (!cause && access(folder.c_str(), W_OK | X_OK) != 0) cause = {errno, std::generic_category()};
    if (cause) throw std::system_error(cause, fmt::format("cannot write to the data folder {}", folder.string()));

    OpenFile lock(folder / "lock", O_RDWR | O_CREAT);
    const int result = flock(lock.Descriptor(), LOCK_EX | LOCK_NB);
    if (result != 0 && errno == EWOULDBLOCK) {
        throw std::runtime_error(
            fmt::format("another copy of the game is already running on the data folder {}", folder.string()));
    }
    lock.Check(result, "lock");
    // Last, so that a throw above still closes the descriptor. The lock holds as long as this
    // stays open.
    descriptor = lock.Release();
}

FolderLock::~FolderLock() { close(descriptor); }

}  // namespace hexfief
