#pragma once

#include "engine/scene/Schema.h"

namespace hexfief::Theme {

inline constexpr std::string_view kKind = "theme";

/// A section of content/theme.yaml; throws when there is none.
const Json& Section(std::string_view name);

/// Reads the fields of the style that `name` gives, out of a section of the theme, into an object of that schema.
void ApplyStyle(std::string_view section, const Json& name, const TypeSchema& schema, void* object, Reader& reader);

/// Gives a component the field `style`, which names an entry of the section `T::kStyles`: a set of values for its other
/// fields. Those that the content gives beside it hold over the style's.
template <class T>
void AddStyleField(Schema<T>& schema) {
    // The fields that a style has set are cloned like any other, so the style itself needs no copying.
    static constexpr FieldSchema::Operations kOperations{
        typeid(T),
        [](const Json& name, void* object, Reader& reader) {
            ApplyStyle(T::kStyles, name, SchemaOf<T>(), object, reader);
        },
        [](const void*, void*) {},
        [](void*, const CloneMap&) {},
    };
    schema.fields.emplace_back("style", &kOperations, [](void* object) { return object; }).readFirst = true;
}

}  // namespace hexfief::Theme
