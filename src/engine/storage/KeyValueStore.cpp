#include "engine/storage/KeyValueStore.h"

#include <fmt/format.h>

#include "engine/core/Log.h"

namespace hexfief {

const Json* KeyValueStore::Find(const std::string& key) const {
    const auto entry = values.find(key);
    return entry == values.end() ? nullptr : &*entry;
}

void KeyValueStore::Set(const std::string& key, Json value) {
    if (const Json* old = Find(key); old && *old == value) return;
    values[key] = std::move(value);
    changed = true;
}

void KeyValueStore::Commit() {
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
        changed = false;
        commitsUntilRetry = 0;
        lastFailure.clear();
    } catch (const std::exception& failure) {
        if (lastFailure != failure.what())
            Log::Error(fmt::format("[Storage] Not saved, trying again later: {}", failure.what()));
        lastFailure = failure.what();
        commitsUntilRetry = kCommitsBetweenRetries;
    }
}

}  // namespace hexfief
