/*
 * Keeps named values in a list searched from the front; setting a name again replaces its value,
 * whatever type it had.
 */
#include "engine/render/Material.h"

namespace hexfief {

const Material::Property* Material::Find(std::string_view name) const {
    for (const auto& [key, value] : properties) {
        if (key == name) return &value;
    }
    return nullptr;
}

void Material::Set(std::string_view name, Property value) {
    if (const Property* existing = Find(name)) {
        *const_cast<Property*>(existing) = std::move(value);
    } else {
        properties.emplace_back(name, std::move(value));
    }
}

Vec4 Material::GetVector(std::string_view name, const Vec4& fallback) const {
    // `get_if` gives null for a null pointer as well as for another type, so both a missing name
    // and a matrix or texture yield the fallback.
    const Vec4* value = std::get_if<Vec4>(Find(name));
    return value ? *value : fallback;
}

float Material::GetFloat(std::string_view name, float fallback) const { return GetVector(name, Vec4(fallback)).x; }

Color Material::GetColor(std::string_view name, const Color& fallback) const {
    const Vec4 value = GetVector(name, fallback.ToVec4());
    return {value.r, value.g, value.b, value.a};
}

}  // namespace hexfief
