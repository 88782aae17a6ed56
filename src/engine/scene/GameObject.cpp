/*
 * Keeps the scene tree and derives from it which objects are active and where they stand in the
 * world. Activity is pushed down: `RefreshActivity` sets the flags of a subtree, then brings its
 * components into line. World matrices are pulled up: a setter calls `Invalidate`, and the next
 * reading computes the matrix again from the parent's. Each parent owns its children, and `parent`
 * is a plain link back. `MoveUnder` leaves the activity flags as they were, so its callers here
 * follow it with `RefreshActivity`.
 */
#include "engine/scene/GameObject.h"

#include <algorithm>

#include "engine/scene/Component.h"
#include "engine/scene/World.h"

namespace hexfief {

Ref<GameObject> GameObject::Create(std::string name, Ref<GameObject> parent) {
    // The new child starts with `activeInHierarchy` false, so the refresh below sees a change if
    // the parent is active.
    GameObject& object = (parent ? *parent : Global<World>().ActiveScene()).AddChild(std::move(name));
    object.RefreshActivity();
    return object;
}

GameObject::~GameObject() {
    // One at a time, so that a destructor finds the rest of the tree whole.
    while (!children.empty()) children.back()->Detach();
    while (!components.empty()) {
        // Taken out of the list before it dies, so that its destructor does not meet itself among
        // the components.
        const auto last = std::move(components.back());
        components.pop_back();
    }
}

// `Parent()` is empty at the top of a scene, so the scene's own name stays out: "Arm" in "Body"
// gives "Body/Arm".
std::string GameObject::Path() const { return Parent() ? parent->Path() + '/' + name : name; }

void GameObject::SetActive(bool active) {
    if (std::exchange(activeSelf, active) != active) RefreshActivity();
}

void GameObject::RefreshActivity() {
    // Every flag is set before any hook runs, and every component is created before any is enabled.
    std::vector<Ref<Component>> affected;
    // Handles are collected, and tested before each use, because a hook run for one component may
    // do away with another.
    SpreadActivity(affected);
    for (const auto& component : affected) {
        if (component) component->CreateIfDue();
    }
    for (const auto& component : affected) {
        if (component) component->RefreshLiveness();
    }
}

void GameObject::SpreadActivity(std::vector<Ref<Component>>& affected) {
    const bool active = activeSelf && (!parent || parent->activeInHierarchy);
    // A descendant's flag rests on this one and its own `activeSelf`, so where this flag stays the
    // same the subtree needs no visit.
    if (std::exchange(activeInHierarchy, active) == active) return;
    for (const auto& component : components) {
        if (!active) component->EndSequencesOfHidden();
        affected.emplace_back(component.get());
    }
    for (const auto& child : children) child->SpreadActivity(affected);
}

// A top object does have a parent, the unseen holder of the scene, which is known by having no
// parent itself and is kept from callers.
Ref<GameObject> GameObject::Parent() const { return parent && parent->parent ? parent : nullptr; }

void GameObject::SetParent(Ref<GameObject> newParent, bool keepWorldTransform) {
    GameObject& target = newParent ? *newParent : World::SceneOf(*this);
    // Tested before anything moves, since a node put below itself would form a ring that nothing
    // else owns.
    if (target.IsWithin(*this)) throw std::logic_error("cannot put " + Path() + " under itself");
    // The world values must be read now, as the move makes them count from the new parent.
    const Vec3 oldPosition = Position();
    const Quat oldRotation = Rotation();
    const Vec3 oldScale = WorldScale();
    MoveUnder(target);
    if (keepWorldTransform) {
        const Vec3 inherited = target.WorldScale();
        // A world scale of 2 under a target of scale 4 becomes a local 0.5. If the target is flat
        // on some axis the division has no answer, and the local scale stays as it was.
        if (inherited.x * inherited.y * inherited.z != 0) SetLocalScale(oldScale / inherited);
        SetRotation(oldRotation);
        SetPosition(oldPosition);
    }
    RefreshActivity();
}

GameObject& GameObject::AddChild(std::string childName) {
    GameObject& child = *children.emplace_back(new GameObject());
    child.name = std::move(childName);
    child.parent = this;
    return child;
}

// Leaves `parent` pointing at the old parent, which `SetSiblingIndex` uses to put the object back.
// The caller must keep the result, or the object is destroyed.
std::unique_ptr<GameObject> GameObject::Detach() {
    auto& siblings = parent->children;
    const auto place = siblings.begin() + SiblingIndex();
    auto self = std::move(*place);
    siblings.erase(place);
    return self;
}

void GameObject::MoveUnder(GameObject& newParent) {
    // Must come before `parent` changes, because it looks for the object in the old parent's list.
    auto self = Detach();
    newParent.children.push_back(std::move(self));
    parent = &newParent;
    Invalidate();
}

bool GameObject::IsWithin(const GameObject& ancestor) const {
    return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

std::vector<Ref<GameObject>> GameObject::Children() const {
    std::vector<Ref<GameObject>> list;
    list.reserve(children.size());
    for (const auto& child : children) list.emplace_back(child.get());
    return list;
}

// Searches from the end, so the last child, which the destructor takes each time, is found at
// once. There is no stop at the front: the object must have a parent and be in its list.
int GameObject::SiblingIndex() const {
    int index = parent->ChildCount() - 1;
    while (parent->children[index].get() != this) --index;
    return index;
}

void GameObject::SetSiblingIndex(int index) {
    auto self = Detach();
    // The count is now one less, so `index` is the place in the finished list: among three
    // children, 5 is clamped to 2, the last place.
    parent->children.insert(parent->children.begin() + Clamp(index, 0, parent->ChildCount()), std::move(self));
}

Ref<GameObject> GameObject::Find(std::string_view path) const {
    if (path.empty()) return const_cast<GameObject*>(this);
    const std::string_view first = path.substr(0, path.find('/'));
    // "a/b" splits into "a" and "b". For a lone "a" the cut at 2 is capped to the length 1, which
    // leaves an empty rest, and that ends the search at the child.
    const std::string_view rest = path.substr(std::min(path.size(), first.size() + 1));
    if (first == ".") return Find(rest);
    if (first == "..") return Parent() ? parent->Find(rest) : nullptr;
    for (const auto& child : children) {
        if (child->name != first) continue;
        // When the rest fails here, the search goes on to later siblings of the same name.
        if (const auto found = child->Find(rest)) return found;
    }
    return {};
}

Ref<GameObject> GameObject::FindDeep(std::string_view path) const {
    // Breadth first, beginning with this object. The loop goes by index because the queue grows,
    // and may move in memory, while it is read.
    std::vector<const GameObject*> queue{this};
    for (size_t next = 0; next < queue.size(); ++next) {
        if (const auto found = queue[next]->Find(path)) return found;
        for (const auto& child : queue[next]->children) queue.push_back(child.get());
    }
    return {};
}

void GameObject::DestroyChildren() {
    for (const auto& child : Children()) {
        // `Destroy` waits for the end of the frame, so each child is first moved out of this list.
        // The loop runs over a copy because the move changes `children`.
        child->MoveUnder(Global<World>().Backstage());
        child->RefreshActivity();
        Destroy(child);
    }
}

Vec3 GameObject::LocalPosition() const {
    // With a rectangle, only the z of `position` counts; x and y follow the anchors, and so the
    // parent's size.
    return rect ? Vec3(rect->AnchorPoint() + rect->layout.anchoredPosition, position.z) : position;
}

void GameObject::SetLocalPosition(Vec3 value) {
    // With the anchor point at (100, 0), a value of (130, 20) is stored as an offset of (30, 20).
    // That call invalidates by itself; the test below is still needed for a change of z.
    if (rect) rect->SetAnchoredPosition(Vec2(value) - rect->AnchorPoint());
    if (std::exchange(position, value) != value) Invalidate();
}

void GameObject::SetLocalRotation(Quat value) {
    if (std::exchange(rotation, value) != value) Invalidate();
}

void GameObject::SetLocalScale(Vec3 value) {
    if (std::exchange(scale, value) != value) Invalidate();
}

Quat GameObject::Rotation() const { return parent ? parent->Rotation() * rotation : rotation; }
Vec3 GameObject::WorldScale() const { return parent ? parent->WorldScale() * scale : scale; }
void GameObject::SetPosition(Vec3 value) { SetLocalPosition(Parent() ? parent->InverseTransformPoint(value) : value); }
// Undoes `Rotation()`, which puts the parent's turn on the left. The object must have a parent,
// which the holder of a scene has not.
void GameObject::SetRotation(Quat value) { SetLocalRotation(glm::inverse(parent->Rotation()) * value); }

Vec3 GameObject::InverseTransformPoint(Vec3 point) const {
    // Axis by axis, so that one of scale 0 gives 0 and spoils no other.
    const Vec3 stretched =
        glm::inverse(rotation) * ((parent ? parent->InverseTransformPoint(point) : point) - LocalPosition());
    const auto undo = [](float value, float factor) { return factor == 0 ? 0 : value / factor; };
    return {undo(stretched.x, scale.x), undo(stretched.y, scale.y), undo(stretched.z, scale.z)};
}

uint32_t GameObject::TransformVersion() const {
    // The count goes up when the matrix is computed, so without this call a change not yet worked
    // out would go unnoticed.
    WorldMatrix();
    return version;
}

void GameObject::ComputeWorld() const {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    const Mat4 local(Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0),
                     Vec4(LocalPosition(), 1));
    world = parent ? parent->WorldMatrix() * local : local;
    worldKnown = true;
    ++version;
}

void GameObject::Invalidate() {
    // What a descendant has worked out rests on this object's results, so with none there is nothing below to forget.
    if (!worldKnown && !(rect && rect->size)) return;
    worldKnown = false;
    // The sizes and anchor points of children may rest on this size, so it is dropped along with
    // the matrix.
    if (rect) rect->size.reset();
    for (const auto& child : children) child->Invalidate();
}

RectTransform& GameObject::Rect() {
    if (!rect) {
        rect = std::make_unique<RectTransform>(*this);
        // A position of (50, 10) with the anchor point at (20, 0) gives an offset of (30, 10), so
        // the object stays put. Its children are invalidated because their anchors now count from
        // this rectangle.
        rect->layout.anchoredPosition = Vec2(position) - rect->AnchorPoint();
        for (const auto& child : children) child->Invalidate();
    }
    return *rect;
}

Component* GameObject::Attach(std::unique_ptr<Component> component) {
    Component* added = components.emplace_back(std::move(component)).get();
    // The component is in the list and knows its object before the two calls below, so its hooks
    // can use both.
    added->object = this;
    added->CreateIfDue();
    added->RefreshLiveness();
    return added;
}

// Defined here because the header has no more than a forward declaration of `Component`.
bool GameObject::IsLive(size_t componentIndex) const { return components[componentIndex]->IsActiveAndEnabled(); }

void Destroy(Ref<GameObject> object) {
    if (object) Global<World>().Doom(*object);
}

}  // namespace hexfief
