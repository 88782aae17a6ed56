#pragma once

#include "engine/scene/Component.h"

namespace hexfief {

/// A component's field by the name that content gives it; null unless it has one of that type.
template <class T>
T* FieldOf(Component& component, std::string_view name) {
    const FieldSchema* field = ComponentType::Of(component).schema().FindField(name);
    if (!field || field->operations->type != typeid(T)) return nullptr;
    return static_cast<T*>(field->locate(dynamic_cast<void*>(&component)));
}

inline Color* ColorOf(Component& component) { return FieldOf<Color>(component, "color"); }

/// Its `alpha`, or else that of its `color`, or null.
inline float* AlphaOf(Component& component) {
    if (float* alpha = FieldOf<float>(component, "alpha")) return alpha;
    Color* color = ColorOf(component);
    return color ? &color->a : nullptr;
}

}  // namespace hexfief
