#pragma once

#include <nlohmann/json.hpp>

namespace hexfief {

/// Objects keep their keys in insertion order.
using Json = nlohmann::ordered_json;

}  // namespace hexfief
