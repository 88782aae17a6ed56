#pragma once

#include <nlohmann/json.hpp>
#include <string_view>

namespace hexfief {

/// Objects keep their keys in insertion order.
using Json = nlohmann::ordered_json;

/// Deeper than any file of the game nests, and shallow enough for every walk over a value that recurses.
constexpr int kDeepestJson = 100;

/// As `Json::parse`, for text from outside: whatever `allowExceptions`, it throws `std::runtime_error` for one that
/// nests deeper than `kDeepestJson`.
Json ParseJson(std::string_view text, bool allowExceptions = true);

}  // namespace hexfief
