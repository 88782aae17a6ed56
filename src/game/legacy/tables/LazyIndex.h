#pragma once

#include <map>
#include <optional>
#include <stdexcept>

#include "engine/core/Format.h"

namespace hexfief {

/// Finds the entries of a list by one of their fields, through a map that is built at the first lookup.
template <class Key, class Entry>
class LazyIndex {
public:
    explicit LazyIndex(Key Entry::* field) : field(field) {}

    /// Null when no entry has the key; throws when two share any key. While the map is being built, `admit` sees each
    /// entry and says whether it belongs there.
    const Entry* Find(const std::vector<Entry>& entries, const Key& key, bool (*admit)(const Entry&) = nullptr) const {
        if (!places) places = Build(entries, admit);
        const auto found = places->find(key);
        return found == places->end() ? nullptr : &entries.at(found->second);
    }

private:
    std::map<Key, size_t> Build(const std::vector<Entry>& entries, bool (*admit)(const Entry&)) const {
        std::map<Key, size_t> built;
        for (size_t i = 0; i < entries.size(); ++i) {
            if (admit && !admit(entries[i])) continue;
            const Key& key = entries[i].*field;
            if (!built.emplace(key, i).second) throw std::invalid_argument(Format("two entries have the key {0}", key));
        }
        return built;
    }

    Key Entry::* field;
    mutable std::optional<std::map<Key, size_t>> places;
};

}  // namespace hexfief
