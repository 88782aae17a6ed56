/*
 * Handles reads that miss: a wrong type throws, naming both types, and an index past the end
 * yields a shared null.
 */
#include "engine/core/Value.h"

#include <stdexcept>

namespace hexfief {

void Value::ThrowMismatch(const std::type_info& wanted) const {
    throw std::logic_error("a value of type " + TypeName(held.type()) + " was read as " + TypeName(wanted));
}

const Value& Values::operator[](size_t index) const {
    static const Value kNull;
    return index < values.size() ? values[index] : kNull;
}

}  // namespace hexfief
