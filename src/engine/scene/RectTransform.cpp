/*
 * Works out a rectangle from its layout and its parent's rectangle. The setters all go through
 * `SetLayout`, which makes the object and what lies below it forget their results, and `Size`
 * computes and keeps the size again when asked.
 */
#include "engine/scene/RectTransform.h"

#include "engine/scene/GameObject.h"

namespace hexfief {
namespace {

using Layout = RectTransform::Layout;

Layout With(Layout layout, Vec2 Layout::* member, Vec2 value) {
    layout.*member = value;
    return layout;
}

}  // namespace

void RectTransform::SetLayout(const Layout& value) {
    // An equal layout keeps the results already worked out for the whole subtree.
    if (value == layout) return;
    layout = value;
    object.Invalidate();
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    SetLayout(With(With(layout, &Layout::anchorMin, min), &Layout::anchorMax, max));
}
void RectTransform::SetPivot(Vec2 pivot) { SetLayout(With(layout, &Layout::pivot, pivot)); }
void RectTransform::SetAnchoredPosition(Vec2 position) { SetLayout(With(layout, &Layout::anchoredPosition, position)); }
void RectTransform::SetSizeDelta(Vec2 delta) { SetLayout(With(layout, &Layout::sizeDelta, delta)); }

Vec2 RectTransform::Size() const {
    // In a parent 800 wide, anchors 0 and 1 with a delta of -20 give 780. Where the anchors meet,
    // the delta is the size.
    if (!size) size = ParentRect().Size() * (layout.anchorMax - layout.anchorMin) + layout.sizeDelta;
    return *size;
}

void RectTransform::SetSize(Vec2 wanted) {
    // Solves `Size` for the delta: a width of 300 between those same anchors needs -500.
    SetSizeDelta(wanted - ParentRect().Size() * (layout.anchorMax - layout.anchorMin));
}

// A width of 100 runs from -50 to 50 with the pivot at 0.5, and from 0 to 100 with it at 0.
Rect RectTransform::LocalRect() const { return {-Size() * layout.pivot, Size() * (1.0f - layout.pivot)}; }

Rect RectTransform::WorldRect() const {
    const Rect local = LocalRect();
    const auto toWorld = [this](Vec2 point) { return Vec2(object.TransformPoint(Vec3(point, 0))); };
    Rect box{toWorld(local.min), toWorld(local.min)};
    // All four corners count, since under a turn any of them may be the outermost.
    for (const Vec2& corner : {local.max, Vec2(local.min.x, local.max.y), Vec2(local.max.x, local.min.y)}) {
        box = {glm::min(box.min, toWorld(corner)), glm::max(box.max, toWorld(corner))};
    }
    return box;
}

bool RectTransform::ContainsWorldPoint(Vec2 point) const {
    // The point is given the object's own depth, as a screen point has none.
    return LocalRect().Contains(Vec2(object.InverseTransformPoint(Vec3(point, object.Position().z))));
}

Rect RectTransform::ParentRect() const {
    const GameObject* parent = object.parent;
    return parent && parent->rect ? parent->rect->LocalRect() : Rect{};
}

Vec2 RectTransform::AnchorPoint() const {
    const Rect parent = ParentRect();
    // Anchors 0.2 and 0.6 with the pivot at 0.5 meet at 0.4, which in a parent running from -400
    // to 400 is -80.
    return parent.min + parent.Size() * glm::mix(layout.anchorMin, layout.anchorMax, layout.pivot);
}

}  // namespace hexfief
