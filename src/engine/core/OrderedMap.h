#pragma once

#include <tsl/ordered_map.h>
#include <tsl/ordered_set.h>

namespace hexfief {

/// A hash map that lists its entries in insertion order. Iterators give const values: write through `map[key]` or
/// `it.value()`.
template <class Key, class Mapped>
using OrderedMap = tsl::ordered_map<Key, Mapped>;

template <class Key>
using OrderedSet = tsl::ordered_set<Key>;

/// The value under `key` in any map, or `fallback`.
template <class Map, class Key>
typename Map::mapped_type ValueOr(const Map& map, const Key& key, typename Map::mapped_type fallback = {}) {
    const auto found = map.find(key);
    return found == map.end() ? fallback : found->second;
}

}  // namespace hexfief
