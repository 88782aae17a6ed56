#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/RectTransform.h"

namespace hexfief {

class Component;

/// Whether a search also looks at inactive objects.
enum class Search { Active, All };

/// A node of a scene: a name, a transform, components and ordered children, all of which it owns.
class GameObject final : public Referable {
public:
    /// An empty, active object under `parent`, or at the top of the active scene.
    static Ref<GameObject> Create(std::string name, Ref<GameObject> parent = {});
    ~GameObject() override;

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    /// The names from the top of the scene down to this object, joined by slashes.
    std::string Path() const;
    /// Empty for the default layer. A collider reads it when it is enabled.
    const std::string& Layer() const { return layer; }
    void SetLayer(std::string value) { layer = std::move(value); }

    bool ActiveSelf() const { return activeSelf; }
    bool ActiveInHierarchy() const { return activeInHierarchy; }
    void SetActive(bool active);
    /// True from `Destroy` of it or an ancestor until the end of that frame.
    bool IsDoomed() const { return doomed || (parent && parent->IsDoomed()); }

    // The tree.

    /// Nothing at the top of a scene.
    Ref<GameObject> Parent() const;
    /// Becomes the last child of `newParent`, in its scene; with none, goes to the top of its own scene.
    void SetParent(Ref<GameObject> newParent, bool keepWorldTransform = true);
    bool IsWithin(const GameObject& ancestor) const;
    int ChildCount() const { return int(children.size()); }
    Ref<GameObject> Child(int index) const { return children.at(index).get(); }
    /// A copy, so the tree may change while it is walked.
    std::vector<Ref<GameObject>> Children() const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    /// Follows a slash path of names down from here, through inactive objects too; "." and ".." as in file paths.
    Ref<GameObject> Find(std::string_view path) const;
    /// The nearest descendant from which the path can be followed, or nothing.
    Ref<GameObject> FindDeep(std::string_view path) const;
    /// Destroys the children, which leave at once, so that a list can be rebuilt in the same frame.
    void DestroyChildren();

    // The transform.

    Vec3 LocalPosition() const;
    Quat LocalRotation() const { return rotation; }
    Vec3 LocalEuler() const { return ToEuler(rotation); }
    Vec3 LocalScale() const { return scale; }
    void SetLocalPosition(Vec3 value);
    void SetLocalRotation(Quat value);
    void SetLocalEuler(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
    void SetLocalScale(Vec3 value);

    Vec3 Position() const { return Vec3(WorldMatrix()[3]); }
    Quat Rotation() const;
    /// Exact unless a scaled ancestor is turned against this object.
    Vec3 WorldScale() const;
    Vec3 Forward() const { return Rotation() * kForward; }
    void SetPosition(Vec3 value);
    void SetRotation(Quat value);

    const Mat4& WorldMatrix() const {
        if (!worldKnown) ComputeWorld();
        return world;
    }
    Vec3 TransformPoint(Vec3 local) const { return Vec3(WorldMatrix() * Vec4(local, 1)); }
    Vec3 InverseTransformPoint(Vec3 point) const;
    /// Differs from the last reading whenever the world transform or the rectangle may have changed.
    uint32_t TransformVersion() const;

    bool HasRect() const { return rect != nullptr; }
    /// Made on first use, without moving the object.
    RectTransform& Rect();

    // Components. `T` may be a base class.

    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    /// On an active object the new component is created and enabled before this returns.
    template <class T>
    Ref<T> Add() {
        return static_cast<T*>(Attach(std::make_unique<T>()));
    }

    template <class T>
    Ref<T> Get() const {
        for (const auto& component : components) {
            if (T* match = Match<T>(component)) return match;
        }
        return {};
    }

    /// Looks at this object, then at each ancestor.
    template <class T>
    Ref<T> GetInParent() const {
        const Ref<T> match = Get<T>();
        return match || !parent ? match : parent->GetInParent<T>();
    }

    /// Looks at this object, then depth first at its descendants.
    template <class T>
    Ref<T> GetInChildren(Search search = Search::Active) const {
        Ref<T> match = Get<T>();
        for (auto child = children.begin(); !match && child != children.end(); ++child) {
            if (search == Search::All || (*child)->activeSelf) match = (*child)->GetInChildren<T>(search);
        }
        return match;
    }

    template <class T>
    std::vector<Ref<T>> GetAllInChildren(Search search = Search::Active) const {
        std::vector<Ref<T>> matches;
        Collect(matches, search);
        return matches;
    }

    /// Calls `visit(T&)` for each enabled component that is a `T`, which may be an interface.
    template <class T, class Visit>
    void ForEach(Visit&& visit) const {
        for (size_t i = 0; i < components.size(); ++i) {
            if (T* match = Match<T>(components[i]); match && IsLive(i)) visit(*match);
        }
    }

private:
    friend class RectTransform;
    friend class TemplateBuilder;
    friend class World;

    GameObject() = default;

    template <class T, class Owned>
    static T* Match(const Owned& component) {
        return dynamic_cast<T*>(component.get());
    }

    template <class T>
    void Collect(std::vector<Ref<T>>& matches, Search search) const {
        for (const auto& component : components) {
            if (T* match = Match<T>(component)) matches.push_back(match);
        }
        for (const auto& child : children) {
            if (search == Search::All || child->activeSelf) child->Collect(matches, search);
        }
    }

    /// A new, inactive last child.
    GameObject& AddChild(std::string childName);
    std::unique_ptr<GameObject> Detach();
    void MoveUnder(GameObject& newParent);
    Component* Attach(std::unique_ptr<Component> component);
    bool IsLive(size_t componentIndex) const;
    void RefreshActivity();
    void SpreadActivity(std::vector<Ref<Component>>& affected);
    void ComputeWorld() const;
    void Invalidate();

    std::string name;
    std::string layer;
    /// Null only for the unseen object that holds a scene's top objects.
    GameObject* parent = nullptr;
    std::vector<std::unique_ptr<GameObject>> children;
    std::vector<std::unique_ptr<Component>> components;
    std::unique_ptr<RectTransform> rect;

    Vec3 position{0};
    Quat rotation = kNoRotation;
    Vec3 scale{1};
    mutable Mat4 world{1};
    mutable uint32_t version = 0;
    mutable bool worldKnown = false;

    bool activeSelf = true;
    bool activeInHierarchy = false;
    bool doomed = false;
};

/// Takes effect at the end of the frame. Nothing happens for an empty handle.
void Destroy(Ref<GameObject> object);

}  // namespace hexfief
