/*
 * Parses JSON through a callback that watches the depth.
 */
#include "engine/core/Json.h"

#include <fmt/format.h>

#include <stdexcept>

namespace hexfief {

Json ParseJson(std::string_view text, bool allowExceptions) {
    const auto bound = [](int depth, Json::parse_event_t, const Json&) {
        // Thrown by the callback and not by the parser, so `allowExceptions` does not suppress it.
        if (depth > kDeepestJson) throw std::runtime_error(fmt::format("it nests deeper than {}", kDeepestJson));
        // True keeps the value; false would drop it from the result.
        return true;
    };
    return Json::parse(text, bound, allowExceptions);
}

}  // namespace hexfief
