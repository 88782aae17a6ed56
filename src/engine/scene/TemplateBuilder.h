#pragma once

#include "engine/scene/Component.h"

namespace hexfief {

/// Makes trees of objects, from baked documents and from other trees.
class TemplateBuilder {
public:
    /// A tree that is not active, behind the scenes. Throws `ContentError`.
    static GameObject& Build(const Json& document, Reader& reader);
    static GameObject& Clone(const GameObject& original, GameObject& parent,
                             const std::function<void(GameObject&)>& prepare);

private:
    /// A component whose fields are filled in once every object that they may refer to exists.
    struct Unread {
        Component* component;
        const Json* components;
        const std::string* key;
    };
    using Copies = std::vector<std::pair<const Component*, Component*>>;

    static void BuildNode(const Json& node, GameObject& object, Reader& reader, std::vector<Unread>& unread);
    static void ReadFields(const Unread& unread, Reader& reader);
    static void CloneNode(const GameObject& from, GameObject& to, CloneMap& clones, Copies& copies);
};

/// The `rect` of a node; docs/content.md lists its keys.
HEXFIEF_CODEC(RectTransform::Layout);

}  // namespace hexfief
