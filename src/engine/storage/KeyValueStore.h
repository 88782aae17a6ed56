#pragma once

#include <string>

#include "engine/core/Json.h"

namespace hexfief {

/// Keyed JSON values that live in memory and reach their file all together, at a commit.
class KeyValueStore {
public:
    /// How many commits are skipped after a failed write, so that a full disk does not cost every frame a write.
    static constexpr int kCommitsBetweenRetries = 120;

    virtual ~KeyValueStore() = default;

    /// The value under `key`, or null. Good until the next `Set`.
    const Json* Find(const std::string& key) const;
    void Set(const std::string& key, Json value);

    /// The end of a frame: writes when a value has changed. A failure is logged and tried again a little later.
    void Commit();
    /// Pause and quit: as `Commit`, without waiting out an earlier failure.
    void Flush();
    /// The last write failed, and the changes since the one before it are on no disk yet.
    bool Failing() const { return !lastFailure.empty(); }

protected:
    /// Writes `values`, or throws and leaves the old file whole.
    virtual void Write() = 0;

    Json values = Json::object();
    /// Since the last write.
    bool changed = false;
    /// Since the values were read.
    bool edited = false;

private:
    int commitsUntilRetry = 0;
    std::string lastFailure;
};

}  // namespace hexfief
