/*
 * Appends records as lines, moving the file aside before a line would take it past the limit.
 */
#include "engine/storage/RecordFile.h"

#include <fmt/format.h>

#include <fstream>
#include <utility>

#include "engine/core/Log.h"

namespace hexfief {

RecordFile::RecordFile(const std::filesystem::path& folder, std::uintmax_t maxBytes)
    : file(folder / kFileName), maxBytes(maxBytes) {}

bool RecordFile::Append(std::string_view service, const Json& fields) {
    Json record = {{"service", service}};
    // A "service" among the fields replaces the argument's.
    record.update(fields);
    if (TryAppend(record.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n')) return true;
    if (!std::exchange(warned, true)) Log::Warning(fmt::format("[Storage] Cannot add a record to {}", file.string()));
    return false;
}

bool RecordFile::TryAppend(const std::string& line) const {
    // Such a line would not fit even in an empty file.
    if (line.size() > maxBytes) return false;

    // Opening a pipe in the file's place would wait for a reader.
    std::error_code failure;
    if (std::filesystem::exists(file, failure) && !std::filesystem::is_regular_file(file, failure)) return false;
    const std::uintmax_t size = std::filesystem::file_size(file, failure);
    // With the default limit of 262144, a file of 262000 bytes and a line of 200 make 262200, so
    // the file moves first. A missing file sets `failure` and skips this; the stream then creates
    // it.
    if (!failure && size + line.size() > maxBytes) {
        std::filesystem::rename(file, std::filesystem::path(file) += ".old", failure);
        if (failure) return false;
    }

    std::ofstream stream(file, std::ios::app | std::ios::binary);
    return (stream << line).flush().good();
}

}  // namespace hexfief
