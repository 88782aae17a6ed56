#pragma once

#include "engine/scene/Component.h"

namespace hexfief {

/// The template at an address, or nothing. It is a tree that is never active: its components can be inspected, and
/// it must not be changed. It stays loaded until it is released.
Ref<GameObject> LoadTemplate(const std::string& address);
/// Its clones live on.
void ReleaseTemplate(const std::string& address);
/// Has a template that is not loaded yet read on a thread of its own, for a `LoadTemplate` of it that is sure to come.
void ReadTemplateAhead(const std::string& address);

/// Clones a template or a live object under `parent`, or at the top of the active scene, keeping its name and local
/// transform. References within the tree point into the clone, which is created and enabled before this returns.
/// `prepare` sees the clone before any of its hooks. Throws without an original.
Ref<GameObject> Instantiate(Ref<GameObject> original, Ref<GameObject> parent = {},
                            const std::function<void(GameObject&)>& prepare = {});

/// The same, at a position in the world.
Ref<GameObject> InstantiateAt(Ref<GameObject> original, Vec3 position, Ref<GameObject> parent = {});

/// Clones a component's object, and gives the clone's component.
template <std::derived_from<Component> T>
Ref<T> Instantiate(Ref<T> original, Ref<GameObject> parent = {}) {
    return Instantiate(Ref<GameObject>(original->Object()), parent)->template Get<T>();
}

/// A field that names a template. The bake checks the address; it converts to the template itself.
class Prefab {
public:
    static constexpr std::string_view kKind = "template";

    Prefab() = default;
    explicit Prefab(std::string address) : address(std::move(address)) {}

    const std::string& Address() const { return address; }
    /// Nothing for an empty address, and for one that names nothing, which is logged.
    Ref<GameObject> Get() const;
    operator Ref<GameObject>() const { return Get(); }
    explicit operator bool() const { return !address.empty(); }

private:
    std::string address;
};

HEXFIEF_CODEC(Prefab);

/// `Instantiate<ItemSlot>(prefab, list)` gives the component on the clone's root.
template <std::derived_from<Component> T>
Ref<T> Instantiate(const Prefab& prefab, Ref<GameObject> parent = {}) {
    return Instantiate(prefab.Get(), parent)->Get<T>();
}

}  // namespace hexfief
