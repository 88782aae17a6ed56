#pragma once

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Format.h"
#include "engine/core/Json.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "game/framework/NDebug.h"

// The saved records and how they are read: value by value, so that one value that cannot be read costs that value
// alone and never the rest of the save.
namespace hexfief {

/// A saved record names its members, under their stored names, in a specialisation with
/// `static void Visit(T& record, auto&& member)` that calls `member("Name", record.field)` for each: one list for
/// writing and for reading.
template <class T>
struct StoredMembers {};

template <class T>
concept StoredRecord = requires(T& record) { StoredMembers<T>::Visit(record, [](const char*, auto&) {}); };

/// Lists, maps and shared records as they are stored. A map's keys are written as text; an enumeration's as its number.
template <class T>
Json WriteStored(const T& value) {
    Json json;
    if constexpr (StoredRecord<T>) {
        StoredMembers<T>::Visit(const_cast<T&>(value),
                                [&](const char* name, auto& member) { json[name] = WriteStored(member); });
    } else if constexpr (std::is_same_v<T, Calendar::Instant>) {
        json = value.time_since_epoch().count();
    } else if constexpr (requires { typename T::element_type; }) {
        json = WriteStored(*value);
    } else if constexpr (requires { typename T::mapped_type; }) {
        json = Json::object();
        for (const auto& [key, item] : value) {
            if constexpr (std::is_enum_v<typename T::key_type>) {
                json[ToText(int(key))] = WriteStored(item);
            } else {
                json[ToText(key)] = WriteStored(item);
            }
        }
    } else if constexpr (requires(T list) { list.emplace_back(); }) {
        json = Json::array();
        for (const auto& item : value) json.push_back(WriteStored(item));
    } else {
        json = value;
    }
    return json;
}

/// What one reading found beside the values: the places of those that it could not take as stored.
struct StoredReading {
    /// The name that the log lines carry in brackets.
    std::string_view log;
    /// Each place where a value was dropped or kept its default, in reading order.
    std::vector<std::string> fallbacks;
};

namespace stored {

/// The place of a stored value, as the log names it: "PlayerLord.LastPos.x", "SquadUnits.spear", "UnitTeams.0".
inline std::string Inside(const std::string& where, std::string_view name) {
    return where.empty() ? std::string(name) : where + '.' + std::string(name);
}

inline constexpr std::string_view kKept = "it keeps its default";
inline constexpr std::string_view kDropped = "it is dropped";

/// A value of the wrong kind is damage, and an error. A missing one may come from a save older than its member, and a
/// null one from a number that was not finite when written: each is a warning.
inline void LogFallback(StoredReading& reading, const std::string& where, const Json* json, std::string_view outcome) {
    reading.fallbacks.push_back(where);
    if (!json) return NDebug::LogWarningFormat("[{0}] {1} is missing: {2}", reading.log, where, outcome);
    if (json->is_null()) return NDebug::LogWarningFormat("[{0}] {1} is null: {2}", reading.log, where, outcome);
    constexpr size_t kShown = 40;
    std::string shown = json->dump(-1, ' ', false, Json::error_handler_t::replace);
    if (shown.size() > kShown) shown = shown.substr(0, kShown) + "...";
    NDebug::LogErrorFormat("[{0}] {1} cannot be read from {2}: {3}", reading.log, where, shown, outcome);
}

}  // namespace stored

/// Reads what can be read, value by value. A value of the wrong kind, or a number that names no value of its
/// enumeration, gives false and leaves `value` as it was. Inside a record a member that is missing, null or cannot be
/// read keeps its default; inside a container an entry that cannot be read is dropped. Each of those gives a line
/// under `[log]` that names its place below `where`, and is listed in `reading`. A record that has members but none
/// that can be read is itself unreadable.
template <class T>
bool ReadStored(const Json& json, T& value, StoredReading& reading, const std::string& where = {}) {
    using stored::Inside;
    using stored::kDropped;
    using stored::kKept;
    using stored::LogFallback;
    if constexpr (StoredRecord<T>) {
        if (!json.is_object()) return false;
        bool anyRead = false;
        StoredMembers<T>::Visit(value, [&](const char* name, auto& member) {
            const auto found = json.find(name);
            const bool read = found != json.end() && ReadStored(*found, member, reading, Inside(where, name));
            if (!read) LogFallback(reading, Inside(where, name), found == json.end() ? nullptr : &*found, kKept);
            anyRead |= read;
        });
        return anyRead || json.empty();
    } else if constexpr (std::is_same_v<T, int>) {
        if (!json.is_number()) return false;
        value = ToInt(json.get<double>());
    } else if constexpr (std::is_same_v<T, int64_t>) {
        if (!json.is_number()) return false;
        value = int64_t(Clamp(json.get<double>(), -1e14, 1e14));
    } else if constexpr (std::is_same_v<T, Calendar::Instant>) {
        int64_t milliseconds = 0;
        if (!ReadStored(json, milliseconds, reading, where)) return false;
        value = T(std::chrono::milliseconds(milliseconds));
    } else if constexpr (requires { typename T::element_type; }) {
        auto read = std::make_shared<typename T::element_type>();
        if (!ReadStored(json, *read, reading, where)) return false;
        value = std::move(read);
    } else if constexpr (requires { typename T::mapped_type; }) {
        using Key = typename T::key_type;
        if (!json.is_object()) return false;
        value.clear();
        for (const auto& [key, found] : json.get_ref<const Json::object_t&>()) {
            typename T::mapped_type item{};
            if constexpr (std::is_same_v<Key, int> || std::is_enum_v<Key>) {
                const std::optional<int> number = ParseInt(key);
                if (number && ReadStored(found, item, reading, Inside(where, key))) {
                    value[Key(*number)] = std::move(item);
                    continue;
                }
            } else if (ReadStored(found, item, reading, Inside(where, key))) {
                value[key] = std::move(item);
                continue;
            }
            LogFallback(reading, Inside(where, key), &found, kDropped);
        }
    } else if constexpr (requires { value.emplace_back(); }) {
        if (!json.is_array()) return false;
        value.clear();
        for (size_t index = 0; index < json.size(); ++index) {
            typename T::value_type item{};
            if (ReadStored(json[index], item, reading, Inside(where, std::to_string(index)))) {
                value.push_back(std::move(item));
            } else {
                LogFallback(reading, Inside(where, std::to_string(index)), &json[index], kDropped);
            }
        }
    } else {
        try {
            T read = json.get<T>();
            // An enumeration's number must name one of its values.
            if constexpr (NamedEnum<T>) {
                const std::vector<T> values = EnumValues<T>();
                if (std::ranges::find(values, read) == values.end()) return false;
            }
            value = std::move(read);
        } catch (const Json::exception&) {
            return false;
        }
    }
    return true;
}

/// As above, for a caller that needs only the log lines.
template <class T>
bool ReadStored(const Json& json, T& value, std::string_view log, const std::string& where = {}) {
    StoredReading reading{log};
    return ReadStored(json, value, reading, where);
}

}  // namespace hexfief
