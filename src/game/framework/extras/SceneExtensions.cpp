/*
 * Changes transforms, parents, activity and canvas groups through small helpers. Those that take a
 * Ref to an object mostly go through With, which skips an empty one and returns what it was given,
 * so calls can be chained. The component forms first turn the component into its object. Those
 * that take a plain reference need an existing object.
 */
#include "game/framework/extras/SceneExtensions.h"

namespace hexfief {
namespace {

using SceneObjectExtensions::With;

// Reads the whole local position, changes one component and writes it back, so the other two axes
// stay. The axis is 0, 1 or 2 for x, y or z.
Ref<GameObject> SetLocal(Ref<GameObject> self, int axis, float value) {
    return With(self, [=](GameObject& object) {
        Vec3 position = object.LocalPosition();
        position[axis] = value;
        object.SetLocalPosition(position);
    });
}

float Signed() { return Random::Range(-1.0f, 1.0f); }

}  // namespace

namespace SceneObjectExtensions {

Ref<GameObject> SetParent(Ref<GameObject> self, Ref<GameObject> parent) {
    return With(self, [=](GameObject& object) { object.SetParent(parent); });
}

Ref<GameObject> ResetTransform(Ref<GameObject> self) {
    return With(self, [](GameObject& object) {
        object.SetLocalPosition(Vec3(0));
        object.SetLocalRotation(kNoRotation);
        object.SetLocalScale(Vec3(1));
    });
}

}  // namespace SceneObjectExtensions

namespace TransformExtensions {

// Scales a random point of a cube to length 1, so directions towards the corners come up somewhat
// more often than those along the axes.
Vec3 RandomDirection() { return Normalized(Vec3{Signed(), Signed(), Signed()}); }

Vec3 RandomDirectionXY() { return Normalized(Vec3{Signed(), Signed(), 0}); }

void SetActive(Ref<GameObject> self, bool isActive) {
    if (self) self->SetActive(isActive);
}

Ref<GameObject> FullStretchAnchor(Ref<GameObject> self) {
    return With(self, [](GameObject& object) {
        // Anchors at 0 and 1 tie the rectangle to opposite corners of its parent. The present
        // pivot is passed in so that the new layout keeps it.
        object.Rect().SetLayout({.anchorMin = Vec2(0), .anchorMax = Vec2(1), .pivot = object.Rect().Pivot()});
    });
}

Ref<GameObject> SetLocalX(Ref<GameObject> self, float x) { return SetLocal(self, 0, x); }

Ref<GameObject> SetLocalY(Ref<GameObject> self, float y) { return SetLocal(self, 1, y); }

Ref<GameObject> SetLocalZ(Ref<GameObject> self, float z) { return SetLocal(self, 2, z); }

Vec3 SetLocalZ(Vec3 vector, float z) {
    // Compares the squared length, so vectors shorter than 1e-5 count as zero: with z = 5, (0, 0,
    // 0) is returned unchanged while (1, 0, 0) becomes (1, 0, 5).
    return glm::dot(vector, vector) < 1e-10f ? vector : Vec3(vector.x, vector.y, z);
}

Ref<GameObject> SetAnchorY(Ref<GameObject> self, float y) {
    return With(
        self, [=](GameObject& object) { object.Rect().SetAnchoredPosition({object.Rect().AnchoredPosition().x, y}); });
}

}  // namespace TransformExtensions

namespace BehaviourExtensions {

Ref<GameObject> SetParent(Ref<Component> self, Ref<GameObject> parent) {
    return SceneObjectExtensions::SetParent(ObjectOf(self), parent);
}

Ref<GameObject> SetSiblingIndex(Ref<Component> self, int index) {
    return With(ObjectOf(self), [=](GameObject& object) { object.SetSiblingIndex(index); });
}

}  // namespace BehaviourExtensions

namespace CanvasGroupExtensions {

void Show(CanvasGroup& self, bool isInteractable, bool isBlocksRaycasts) {
    self.alpha = 1;
    self.interactable = isInteractable;
    self.blocksPresses = isBlocksRaycasts;
}

void Hide(CanvasGroup& self) {
    Show(self, false, false);
    // Has to follow Show, which sets alpha to 1.
    self.alpha = 0;
}

}  // namespace CanvasGroupExtensions

namespace DrelvixTransformExtensions {

// Copies the world position and rotation; the scale stays as it was.
void SetPosAndRotationFrom(GameObject& t, const GameObject& from) {
    t.SetPosition(from.Position());
    t.SetRotation(from.Rotation());
}

void ResetLocal(GameObject& t) {
    SceneObjectExtensions::ResetTransform(t);
    // Comes after the local reset, so that for a UI object the anchored position has the last
    // word.
    if (t.HasRect()) t.Rect().SetAnchoredPosition(Vec2(0));
}

Ref<GameObject> CreateChild(GameObject& t, std::string name) {
    const auto child = GameObject::Create(std::move(name), t);
    // The child takes over the layer of its parent at this moment; a later change to the parent's
    // layer is not followed here.
    child->SetLayer(t.Layer());
    return child;
}

void SetParentResetLocal(GameObject& t, Ref<GameObject> parent) {
    // The parent is set first, because the local values reset next are measured from it.
    t.SetParent(parent);
    ResetLocal(t);
}

// Local values count from each object's own parent, so under different parents the two can still
// end up at different places in the world.
void SetLocals(GameObject& t, const GameObject& from) {
    t.SetLocalPosition(from.LocalPosition());
    t.SetLocalRotation(from.LocalRotation());
    t.SetLocalScale(from.LocalScale());
}

void DestroyChildren(GameObject& t) { std::ranges::for_each(t.Children(), Destroy); }

}  // namespace DrelvixTransformExtensions
}  // namespace hexfief
