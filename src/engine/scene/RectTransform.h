#pragma once

#include "engine/core/Math.h"

namespace hexfief {

class GameObject;

/// The rectangle of a UI object, anchored in its parent's rectangle; y is up. It decides the object's local x and y:
/// the object's position is that of the pivot.
class RectTransform {
public:
    struct Layout {
        /// Fractions of the parent's rectangle.
        Vec2 anchorMin{0.5f};
        Vec2 anchorMax{0.5f};
        /// A fraction of this rectangle.
        Vec2 pivot{0.5f};
        /// Of the pivot, from its place between the anchors.
        Vec2 anchoredPosition{0};
        /// The size beyond the anchors' span.
        Vec2 sizeDelta{0};

        bool operator==(const Layout&) const = default;
    };

    explicit RectTransform(GameObject& object) : object(object) {}

    const Layout& GetLayout() const { return layout; }
    void SetLayout(const Layout& value);

    Vec2 AnchorMin() const { return layout.anchorMin; }
    Vec2 AnchorMax() const { return layout.anchorMax; }
    Vec2 Pivot() const { return layout.pivot; }
    Vec2 AnchoredPosition() const { return layout.anchoredPosition; }
    Vec2 SizeDelta() const { return layout.sizeDelta; }
    void SetAnchors(Vec2 min, Vec2 max);
    void SetPivot(Vec2 pivot);
    void SetAnchoredPosition(Vec2 position);
    void SetSizeDelta(Vec2 size);

    Vec2 Size() const;
    /// Whatever the anchors span.
    void SetSize(Vec2 size);
    /// In the object's own space, whose origin is the pivot.
    Rect LocalRect() const;
    /// The box around its corners in the world, which under an overlay canvas is in screen pixels.
    Rect WorldRect() const;
    bool ContainsWorldPoint(Vec2 point) const;

private:
    friend class GameObject;

    Rect ParentRect() const;
    /// The point in the parent's space from which `anchoredPosition` counts.
    Vec2 AnchorPoint() const;

    GameObject& object;
    Layout layout;
    mutable std::optional<Vec2> size;
};

}  // namespace hexfief
