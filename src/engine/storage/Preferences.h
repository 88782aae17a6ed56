#pragma once

#include <string>

#include "engine/storage/Disk.h"
#include "engine/storage/KeyValueStore.h"

namespace hexfief {

/// Small settings of this device, as one plain JSON object. A damaged file is logged and counts as empty.
/// Each getter gives `fallback` for a key that is missing or holds another kind of value.
class Preferences final : public KeyValueStore {
public:
    static constexpr const char* kFileName = "preferences.json";

    explicit Preferences(const Disk::Path& folder, Disk& disk = Disk::Real());

    int GetInt(const std::string& key, int fallback = 0) const;
    float GetFloat(const std::string& key, float fallback = 0.0f) const;
    std::string GetString(const std::string& key, const std::string& fallback = {}) const;

private:
    void Write() override;

    Disk& disk;
    Disk::Path file;
};

}  // namespace hexfief
