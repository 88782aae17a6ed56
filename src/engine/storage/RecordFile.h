#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>

#include "engine/core/Json.h"

namespace hexfief {

/// What a phone would hand to its analytics, crash and notification services, kept on this device as one JSON object
/// a line. A full file moves to "<name>.old" and replaces the one there, so the two never exceed twice the limit.
class RecordFile {
public:
    static constexpr const char* kFileName = "records.jsonl";

    explicit RecordFile(const std::filesystem::path& folder, std::uintmax_t maxBytes = std::uintmax_t{256} * 1024);

    /// Adds `{"service": service, ...fields}`. A record that cannot be written is dropped, and gives false; the first
    /// one is logged.
    bool Append(std::string_view service, const Json& fields);

private:
    bool TryAppend(const std::string& line) const;

    std::filesystem::path file;
    std::uintmax_t maxBytes;
    bool warned = false;
};

}  // namespace hexfief
