#pragma once

#include "engine/core/Random.h"
#include "engine/ui/Canvas.h"

/// Short forms for objects and components. One that takes a `Ref` does nothing, and gives nothing, for an empty one.
namespace hexfief {

namespace SceneObjectExtensions {

/// Applies `change` to the object if there is one, and gives it back.
template <class Change>
Ref<GameObject> With(Ref<GameObject> self, Change change) {
    if (self) change(*self);
    return self;
}

Ref<GameObject> SetParent(Ref<GameObject> self, Ref<GameObject> parent);
Ref<GameObject> ResetTransform(Ref<GameObject> self);

template <class T>
Ref<T> AddOrGetComponent(Ref<GameObject> self) {
    if (!self) return {};
    const Ref<T> present = self->Get<T>();
    return present ? present : self->Add<T>();
}

}  // namespace SceneObjectExtensions

namespace TransformExtensions {

using SceneObjectExtensions::AddOrGetComponent;
using SceneObjectExtensions::ResetTransform;

/// Of length 1, or very rarely 0.
Vec3 RandomDirection();
Vec3 RandomDirectionXY();
inline Vec3 GetRandomPosition(float distance) { return RandomDirection() * distance; }

void SetActive(Ref<GameObject> self, bool isActive);
Ref<GameObject> FullStretchAnchor(Ref<GameObject> self);
Ref<GameObject> SetLocalX(Ref<GameObject> self, float x);
Ref<GameObject> SetLocalY(Ref<GameObject> self, float y);
Ref<GameObject> SetLocalZ(Ref<GameObject> self, float z);
/// The zero vector stays as it is.
Vec3 SetLocalZ(Vec3 vector, float z);
Ref<GameObject> SetAnchorY(Ref<GameObject> self, float y);
inline std::string GetHierarchyPath(const GameObject& self) { return self.Path(); }

}  // namespace TransformExtensions

namespace BehaviourExtensions {

inline Ref<GameObject> ObjectOf(Ref<Component> self) { return self ? &self->Object() : nullptr; }

inline void SetActive(Ref<Component> self, bool isActive) { TransformExtensions::SetActive(ObjectOf(self), isActive); }
inline bool IsActive(Ref<Component> self) { return self && self->Object().ActiveInHierarchy(); }
Ref<GameObject> SetParent(Ref<Component> self, Ref<GameObject> parent);
Ref<GameObject> SetSiblingIndex(Ref<Component> self, int index);

template <class T>
Ref<T> AddOrGetComponent(Ref<Component> self) {
    return SceneObjectExtensions::AddOrGetComponent<T>(ObjectOf(self));
}

}  // namespace BehaviourExtensions

namespace CanvasGroupExtensions {

void Show(CanvasGroup& self, bool isInteractable = true, bool isBlocksRaycasts = true);
void Hide(CanvasGroup& self);
inline bool IsShow(const CanvasGroup& self) { return self.alpha > 0; }

}  // namespace CanvasGroupExtensions

namespace DrelvixTransformExtensions {

inline std::vector<Ref<GameObject>> GetChildList(const GameObject& t) { return t.Children(); }
/// Counts the children anew before each step.
inline auto GetChildren(const GameObject& t) {
    return std::views::iota(0) | std::views::take_while([&t](int i) { return i < t.ChildCount(); }) |
           std::views::transform([&t](int i) { return t.Child(i); });
}

inline void SetPosition(GameObject& t, Vec3 position) { t.SetPosition(position); }
void SetPosAndRotationFrom(GameObject& t, const GameObject& from);
inline void Match(GameObject& t, const GameObject& from) { SetPosAndRotationFrom(t, from); }
/// A UI object goes to its anchor.
void ResetLocal(GameObject& t);
Ref<GameObject> CreateChild(GameObject& t, std::string name);
void SetParentResetLocal(GameObject& t, Ref<GameObject> parent);
inline void SetParentMaintainLocals(GameObject& t, Ref<GameObject> parent) { t.SetParent(parent, false); }
void SetLocals(GameObject& t, const GameObject& from);
/// Unlike `GameObject::DestroyChildren`, leaves them in place until the frame ends.
void DestroyChildren(GameObject& t);

}  // namespace DrelvixTransformExtensions
}  // namespace hexfief
