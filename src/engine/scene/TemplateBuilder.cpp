/*
 * Makes object trees in two passes, from a document or from an existing tree. The first pass
 * creates every object and component and notes the work left over; the second fills in the fields,
 * when whatever they refer to within the tree exists. Both kinds of tree grow under the inactive
 * backstage, and a clone then moves to its parent.
 */
#include "engine/scene/TemplateBuilder.h"

#include "engine/core/Format.h"
#include "engine/scene/World.h"

namespace hexfief {

// Later keys override earlier ones: `stretch` replaces `anchor`, `anchorMin` and `anchorMax`
// replace either, and `width` and `height` replace the parts of `size`.
void Codec<RectTransform::Layout>::Read(const Json& json, RectTransform::Layout& layout, Reader& reader) {
    // Each entry holds the lower anchor's x and y, then the upper anchor's.
    static const std::unordered_map<std::string, Vec4> kStretches = {
        {"all", {0, 0, 1, 1}},    {"x", {0, 0.5f, 1, 0.5f}}, {"y", {0.5f, 0, 0.5f, 1}}, {"top", {0, 1, 1, 1}},
        {"bottom", {0, 0, 1, 0}}, {"left", {0, 0, 0, 1}},    {"right", {1, 0, 1, 1}},
    };
    reader.Expect(json,
                  {"anchor", "stretch", "anchorMin", "anchorMax", "pivot", "at", "size", "width", "height", "margin"});
    if (json.contains("anchor")) layout.anchorMin = layout.anchorMax = ReadPlace(json["anchor"], reader);
    if (std::string stretch; reader.ReadKey(json, "stretch", stretch)) {
        if (!kStretches.contains(stretch)) reader.Fail(Format("unknown stretch '{0}'", stretch));
        const Vec4 span = kStretches.at(stretch);
        layout.anchorMin = {span.x, span.y};
        layout.anchorMax = {span.z, span.w};
    }
    reader.ReadKey(json, "anchorMin", layout.anchorMin);
    reader.ReadKey(json, "anchorMax", layout.anchorMax);
    // Without a pivot of its own, the rectangle takes the middle of its anchors: "top" gives (0.5,
    // 1).
    layout.pivot =
        json.contains("pivot") ? ReadPlace(json["pivot"], reader) : (layout.anchorMin + layout.anchorMax) * 0.5f;
    reader.ReadKey(json, "at", layout.anchoredPosition);
    reader.ReadKey(json, "size", layout.sizeDelta);
    reader.ReadKey(json, "width", layout.sizeDelta.x);
    reader.ReadKey(json, "height", layout.sizeDelta.y);

    const Vec4 margin = json.contains("margin") ? ReadMargin(json["margin"], reader) : Vec4(0);
    // Only axes whose anchors differ use the margin, and there it replaces any size given, even
    // when the margin is zero. With anchors 0 and 1, pivot 0.5 and margins 10 and 30, the size
    // becomes -40 and the position moves by 10 - 20 = -10, which leaves the edges 10 and 30 inside
    // the anchors.
    for (int axis = 0; axis < 2; ++axis) {
        if (layout.anchorMin[axis] == layout.anchorMax[axis]) continue;
        layout.sizeDelta[axis] = -(margin[axis] + margin[axis + 2]);
        layout.anchoredPosition[axis] += margin[axis] + layout.sizeDelta[axis] * layout.pivot[axis];
    }
}

GameObject& TemplateBuilder::Build(const Json& document, Reader& reader) {
    GameObject& root = Global<World>().Backstage().AddChild({});
    try {
        // The entries point into `document`, which must stay unchanged until their fields are
        // read.
        std::vector<Unread> unread;
        BuildNode(document, root, reader, unread);
        for (const Unread& component : unread) ReadFields(component, reader);
    } catch (...) {
        // A failed build must not leave its half-made tree in the backstage.
        root.Detach();
        throw;
    }
    return root;
}

void TemplateBuilder::BuildNode(const Json& node, GameObject& object, Reader& reader, std::vector<Unread>& unread) {
    reader.At(node);
    reader.Expect(node, {"name", "active", "layer", "position", "rotation", "scale", "rect", "components", "children"});
    reader.ReadKey(node, "name", object.name);
    reader.ReadKey(node, "active", object.activeSelf);
    reader.ReadKey(node, "layer", object.layer);
    reader.ReadKey(node, "position", object.position);
    reader.ReadKey(node, "scale", object.scale);
    if (Vec3 euler; reader.ReadKey(node, "rotation", euler)) object.rotation = FromEuler(euler);
    if (RectTransform::Layout layout; reader.ReadKey(node, "rect", layout)) object.Rect().SetLayout(layout);

    if (const auto components = node.find("components"); components != node.end()) {
        for (const auto& [key, fields] : Entries(*components)) {
            reader.At(*components, key);
            // "Image#2" is a second component of one type.
            const ComponentType* type = ComponentType::Find(Split(key, '#')[0]);
            if (!type) reader.Fail(Format("unknown component '{0}'", key));
            // Only the component is made here. Its fields may name an object further down the
            // document, so they wait for `ReadFields`.
            unread.push_back({object.Attach(type->make()), &*components, &key});
        }
    }
    if (const auto children = node.find("children"); children != node.end()) {
        for (const Json& child : ExpectList(*children, reader)) BuildNode(child, object.AddChild({}), reader, unread);
    }
}

// `enabled` belongs to every component and not to its schema, which would reject it as unknown.
// The fields are therefore copied without it, but only when it is given.
void TemplateBuilder::ReadFields(const Unread& unread, Reader& reader) {
    Component& component = *unread.component;
    const TypeSchema& schema = ComponentType::Of(component).schema();
    const Json& fields = (*unread.components)[*unread.key];
    reader.SetOwner(component.Object());
    reader.At(*unread.components, *unread.key);
    if (!reader.ReadKey(fields, "enabled", component.enabled)) {
        // The cast to `void*` gives the address of the most derived object, which is what the
        // schema's untyped accessors expect.
        return schema.Read(fields, dynamic_cast<void*>(&component), reader);
    }
    Json own = fields;
    own.erase("enabled");
    schema.Read(own, dynamic_cast<void*>(&component), reader);
}

GameObject& TemplateBuilder::Clone(const GameObject& original, GameObject& parent,
                                   const std::function<void(GameObject&)>& prepare) {
    // Built behind the scenes, since the parent may lie within the original.
    GameObject& root = Global<World>().Backstage().AddChild({});
    // Maps the ids of the original objects and components to their clones; nothing outside the
    // original tree is in it.
    CloneMap clones;
    Copies copies;
    CloneNode(original, root, clones, copies);
    // Starts only when `clones` is complete, since a component may refer to a later sibling.
    // `Remap` has to follow `Copy`, which brings in the original's references and would overwrite
    // remapped ones.
    for (const auto& [from, to] : copies) {
        const TypeSchema& schema = ComponentType::Of(*from).schema();
        schema.Copy(dynamic_cast<const void*>(from), dynamic_cast<void*>(to));
        schema.Remap(dynamic_cast<void*>(to), clones);
    }
    root.MoveUnder(parent);
    // Runs when all fields are in place but before activity is refreshed, so a change it makes to
    // the active flags is taken into account.
    if (prepare) prepare(root);
    root.RefreshActivity();
    return root;
}

void TemplateBuilder::CloneNode(const GameObject& from, GameObject& to, CloneMap& clones, Copies& copies) {
    clones.emplace(RefBase(&from).Id(), RefBase(&to));
    to.name = from.name;
    to.layer = from.layer;
    to.activeSelf = from.activeSelf;
    to.position = from.position;
    to.rotation = from.rotation;
    to.scale = from.scale;
    if (from.rect) to.Rect().SetLayout(from.rect->GetLayout());
    for (const auto& component : from.components) {
        Component* copy = to.Attach(ComponentType::Of(*component).make());
        // `enabled` is not a schema field, so `Copy` would miss it.
        copy->enabled = component->enabled;
        clones.emplace(RefBase(component.get()).Id(), RefBase(copy));
        copies.emplace_back(component.get(), copy);
    }
    for (const auto& child : from.children) CloneNode(*child, to.AddChild({}), clones, copies);
}

}  // namespace hexfief
