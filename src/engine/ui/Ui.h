#pragma once

#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerEvents.h"

namespace hexfief {

/// Knows the enabled canvases and turns input into pointer events: `Global<Ui>()`.
class Ui {
public:
    /// The object that a press at that point of the screen would reach.
    Ref<GameObject> HitTest(Vec2 screen) const;
    /// Every object there that blocks presses, topmost first.
    std::vector<Ref<GameObject>> HitTestAll(Vec2 screen) const;

    bool IsOverUi(Vec2 screen) const { return bool(HitTest(screen)); }
    /// Whether the UI is under `Input::Position`, or was when this frame began: a press that has just closed a panel
    /// does not fall through to the world.
    bool IsPointerOverUi() const;
    /// Whether the UI was under `Input::Position` when this frame began, whatever the frame has opened since: a press
    /// that shows a button under the finger still began on the world.
    bool WasPointerOverUi() const { return beganOverUi; }

    /// Bottom first.
    std::vector<Ref<Canvas>> Canvases() const;

    // For the app.
    void Dispatch();
    void LayOut();
    /// Plays a widget's sound.
    std::function<void(const std::string&)> playSound;

private:
    friend class Canvas;

    /// One pointer, from its press to its lift.
    struct Touch {
        PointerEvent event;
        Ref<GameObject> firstHit;
        Ref<GameObject> pressed;
        Ref<GameObject> hovered;
        bool leftStart = false;
    };

    void Press(Touch& touch);
    void Move(Touch& touch);
    void Lift(Touch& touch, bool canceled);
    void Hover(Touch& touch, Ref<GameObject> hit);

    std::vector<Ref<Canvas>> canvases;
    std::vector<Touch> touches;
    bool beganOverUi = false;
};

}  // namespace hexfief
