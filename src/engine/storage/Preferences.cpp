/*
 * Loads the settings once, on construction, and answers the typed getters from memory. Changes
 * return to the file through the base class, which calls `Write`.
 */
#include "engine/storage/Preferences.h"

#include <fmt/format.h>

#include "engine/core/Log.h"

namespace hexfief {

Preferences::Preferences(const Disk::Path& folder, Disk& disk) : disk(disk), file(folder / kFileName) {
    try {
        // A missing file reads as an empty object, so a first start logs no damage.
        Json stored = ParseJson(disk.Read(file).value_or("{}"));
        if (!stored.is_object()) throw std::runtime_error("it is not a JSON object");
        values = std::move(stored);
    } catch (const std::exception& failure) {
        Log::Error(fmt::format("[Storage] {} is damaged, using defaults: {}", file.string(), failure.what()));
    }
}

int Preferences::GetInt(const std::string& key, int fallback) const {
    const Json* value = Find(key);
    // Stricter than `GetFloat`: a stored 2.0 gives the fallback here, while a stored 2 serves both
    // getters.
    return value && value->is_number_integer() ? value->get<int>() : fallback;
}

float Preferences::GetFloat(const std::string& key, float fallback) const {
    const Json* value = Find(key);
    return value && value->is_number() ? value->get<float>() : fallback;
}

std::string Preferences::GetString(const std::string& key, const std::string& fallback) const {
    const Json* value = Find(key);
    return value && value->is_string() ? value->get<std::string>() : fallback;
}

// Invalid UTF-8 is replaced, where the default handler would throw and fail the write.
void Preferences::Write() { disk.Replace(file, values.dump(2, ' ', false, Json::error_handler_t::replace) + '\n'); }

}  // namespace hexfief
