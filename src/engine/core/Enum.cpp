/*
 * Splits the source text of an enum into names and values, and looks up one by the other.
 */
#include "engine/core/Enum.h"

#include "engine/core/Format.h"

namespace hexfief {

EnumTable::EnumTable(std::string_view source) {
    int32_t next = 0;
    while (!Trim(source).empty()) {
        const std::string_view item = source.substr(0, source.find(','));
        // The last item has no comma after it, hence the limit.
        source.remove_prefix(std::min(source.size(), item.size() + 1));
        const size_t equals = item.find('=');
        // Counts as the language does: "Left, Right = 4, Up" gives 0, 4 and 5.
        if (equals != item.npos) next = ParseInt(item.substr(equals + 1)).value();
        entries.push_back({Trim(item.substr(0, equals)), next++});
    }
}

std::string EnumTable::Name(int32_t value) const {
    // Where names share a value, the one declared first is given.
    for (const Entry& entry : entries) {
        if (entry.value == value) return std::string(entry.name);
    }
    return std::to_string(value);
}

std::optional<int32_t> EnumTable::Find(std::string_view name) const {
    for (const Entry& entry : entries) {
        if (entry.name == name) return entry.value;
    }
    return std::nullopt;
}

}  // namespace hexfief
