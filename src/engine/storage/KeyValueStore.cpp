/*
 * Tracks whether the values differ from what was last written, and turns a failed write into a
 * later retry instead of an exception.
 */
#include "engine/storage/KeyValueStore.h"

#include <fmt/format.h>

#include "engine/core/Log.h"

namespace hexfief {

const Json* KeyValueStore::Find(const std::string& key) const {
    const auto entry = values.find(key);
    return entry == values.end() ? nullptr : &*entry;
}

void KeyValueStore::Set(const std::string& key, Json value) {
    // Setting an equal value marks nothing as changed, so it causes no write.
    if (const Json* old = Find(key); old && *old == value) return;
    values[key] = std::move(value);
    changed = edited = true;
}

void KeyValueStore::Commit() {
    // After a failure 120 commits only count down, and the 121st tries again.
    if (commitsUntilRetry > 0) {
        --commitsUntilRetry;
        return;
    }
    Flush();
}

void KeyValueStore::Flush() {
    if (!changed) return;
    try {
        Write();
        // Skipped when `Write` throws, so the values still count as changed for the retry.
        changed = false;
        commitsUntilRetry = 0;
        if (Failing()) Log::Info("[Storage] Saved again");
        lastFailure.clear();
    } catch (const std::exception& failure) {
        const std::string reason = *failure.what() ? failure.what() : "unknown failure";
        if (lastFailure != reason) Log::Error(fmt::format("[Storage] Not saved, trying again later: {}", reason));
        lastFailure = reason;
        commitsUntilRetry = kCommitsBetweenRetries;
    }
}

}  // namespace hexfief
