#pragma once

#include "engine/scene/GameObject.h"

namespace hexfief {

/// What a finger or the mouse does to the UI. Positions are screen pixels, y up.
struct PointerEvent {
    int pointerId = 0;
    Vec2 position{0};
    /// The way covered since the last frame.
    Vec2 delta{0};
    Vec2 pressPosition{0};
    /// The topmost object under the pointer now.
    Ref<GameObject> hit;
    /// The object whose `DragHandler` has the pointer.
    Ref<GameObject> dragged;
};

// A component gets pointer events by also deriving from one of these. An event goes to the nearest object, from the one
// that was hit upward, that has an enabled handler of its kind; every such handler of that object gets it.

class PressHandler {
public:
    /// False leaves presses to an ancestor.
    virtual bool TakesPresses() const { return true; }
    virtual void OnPointerDown(const PointerEvent&) {}
    /// Follows every down: at the lift, wherever that is, or when another object begins to drag.
    virtual void OnPointerUp(const PointerEvent&) {}
    /// After the up, when the pointer was lifted over the same object and has dragged nothing.
    virtual void OnPointerClick(const PointerEvent&) {}

protected:
    ~PressHandler() = default;
};

class DragHandler {
public:
    /// Asked once the pointer has moved a little. False leaves the drag to an ancestor, such as a list that scrolls.
    virtual bool WantsDrag(const PointerEvent&) const { return true; }
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    /// After `OnDrop`; also when the press is cancelled.
    virtual void OnEndDrag(const PointerEvent&) {}

protected:
    ~DragHandler() = default;
};

class DropHandler {
public:
    /// `event.dragged` was let go over this object.
    virtual void OnDrop(const PointerEvent& event) = 0;

protected:
    ~DropHandler() = default;
};

/// For a pointer that is down.
class HoverHandler {
public:
    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}

protected:
    ~HoverHandler() = default;
};

class WheelHandler {
public:
    /// Up is positive.
    virtual void OnWheel(float steps) = 0;

protected:
    ~WheelHandler() = default;
};

/// The point in an object's own space that is seen at a point of the screen.
Vec2 ScreenToLocal(const GameObject& object, Vec2 screen);

}  // namespace hexfief
