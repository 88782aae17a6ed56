#pragma once

#include <algorithm>
#include <ranges>
#include <vector>

namespace hexfief {
namespace ListExtensions {

/// A pointer or handle without a target is absent; a plain value never is.
template <class T>
bool IsAbsent(const T& item) {
    if constexpr (requires { *item; }) {
        return !item;
    } else {
        return false;
    }
}

template <class T>
void AddIfNotNull(std::vector<T>& self, const T& item) {
    if (!IsAbsent(item)) self.push_back(item);
}

template <class T>
void AddUnique(std::vector<T>& self, const T& item) {
    if (std::ranges::find(self, item) == self.end()) AddIfNotNull(self, item);
}

/// The first element with the greatest key; the empty value for an empty list.
template <class List, class Key>
std::ranges::range_value_t<List> MaxBy(const List& self, Key condition) {
    const auto best = std::ranges::max_element(self, {}, condition);
    return best == self.end() ? std::ranges::range_value_t<List>{} : *best;
}

}  // namespace ListExtensions

namespace ORVAExtension {

/// Adds `value` to the number under `key`.
template <class Map>
void AddOrUpdate(Map& dictionary, const typename Map::key_type& key, typename Map::mapped_type value) {
    auto& sum = dictionary[key];
    sum = static_cast<typename Map::mapped_type>(static_cast<double>(sum) + static_cast<double>(value));
}

/// Leaves `handler` in the list once, at its end.
template <class Handler>
void AddUniqueHandler(std::vector<Handler>& eventHandler, Handler handler) {
    std::erase(eventHandler, handler);
    eventHandler.push_back(std::move(handler));
}

}  // namespace ORVAExtension
}  // namespace hexfief
