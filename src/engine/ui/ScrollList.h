#pragma once

#include "engine/ui/Button.h"

namespace hexfief {

/// Moves its content within the content's parent, the viewport, by drag, fling and wheel, and springs back at the ends.
/// The content hangs from the viewport's top left corner, and is sized by its layout.
class ScrollList final : public Component, public PressHandler, public DragHandler, public WheelHandler {
public:
    static void Describe(Schema<ScrollList>& schema);

    /// The parent of the items.
    Ref<GameObject> Content() const { return content; }

    /// How far it is scrolled from the top or the left, in units.
    float Offset() const;
    float MaxOffset() const;
    /// Held within the ends; 0 is the start.
    void ScrollTo(float offset);
    /// Scrolls no further than it takes to show the whole of an item.
    void Reveal(Ref<GameObject> item);

    /// Whether a drag runs along the list while there is something to scroll. An item that can itself be dragged leaves
    /// such a drag to its list: its `WantsDrag` answers the opposite.
    bool WouldScroll(const PointerEvent& event) const;

    bool horizontal = false;

private:
    void OnDisable() override;
    void OnLateUpdate() override;
    void OnPointerDown(const PointerEvent&) override { velocity = 0; }
    bool WantsDrag(const PointerEvent&) const override { return MaxOffset() > 0; }
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent&) override { dragging = false; }
    void OnWheel(float steps) override;

    /// The component of a vector along which the offset grows as the content moves.
    float Along(Vec2 v) const { return horizontal ? -v.x : v.y; }
    float ViewLength() const;
    void SetOffset(float offset);
    void ShowThumb();

    Ref<GameObject> content;
    /// Optional: anchored along its parent to show the part in view. The parent is hidden while everything fits.
    Ref<GameObject> thumb;
    bool dragging = false;
    /// The offset less the pointer's place, as it was when the drag began.
    float grip = 0;
    float velocity = 0;
    float lastOffset = 0;
};

}  // namespace hexfief
