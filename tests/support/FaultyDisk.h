#pragma once

#include <system_error>

#include "engine/storage/Disk.h"

namespace hexfief {

/// A real disk whose step number `failingStep` fails, and every step while it is `full`. A failing write leaves half
/// of its bytes behind. Nothing is tidied after a failure, so the files are then what a kill at that step leaves.
class FaultyDisk final : public Disk {
public:
    /// Write, flush, the backup's rename, the rename, and the folder's flush.
    static constexpr int kStepsOfAReplace = 5;

    void Write(const Path& file, std::string_view bytes) override {
        Disk::Write(file, bytes.substr(0, bytes.size() / 2));
        Step();
        Disk::Write(file, bytes);
    }
    void Flush(const Path& path) override {
        Step();
        Disk::Flush(path);
    }
    void Rename(const Path& from, const Path& to) override {
        Step();
        Disk::Rename(from, to);
    }

    int steps = 0;
    int failingStep = -1;
    bool full = false;

private:
    void Step() {
        if (steps++ == failingStep || full)
            throw std::system_error(std::make_error_code(std::errc::no_space_on_device));
    }
};

}  // namespace hexfief
