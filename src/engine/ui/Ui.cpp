/*
 * Works out which object lies under a pointer, and from there looks upward for one whose handler
 * takes the event. `Dispatch` keeps a `Touch` per pointer from its press to its lift, and passes
 * it through `Hover`, `Press`, `Move` and `Lift` in that order, so that an object is entered
 * before it is pressed and the last movement can still start a drag before the lift decides on a
 * click. Hit testing walks the canvases from bottom to top and turns the list round at the end.
 */
#include "engine/ui/Ui.h"

#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/Slider.h"

namespace hexfief {
namespace {

/// In units: how far a finger may wander before it drags.
constexpr float kDragThreshold = 18;

/// The nearest object, from `start` upward, that has a handler which accepts.
template <class Handler, class Accepts>
Ref<GameObject> FindHandler(Ref<GameObject> start, Accepts accepts) {
    for (Ref<GameObject> object = start; object; object = object->Parent()) {
        bool found = false;
        // One handler that accepts is enough for the whole object; the others are still asked. An
        // object where none accepts is passed over.
        object->ForEach<Handler>([&](Handler& handler) { Guard([&] { found |= accepts(handler); }); });
        if (found) return object;
    }
    return {};
}

template <class Handler>
Ref<GameObject> FindHandler(Ref<GameObject> start) {
    return FindHandler<Handler>(start, [](Handler&) { return true; });
}

Ref<GameObject> FindPressed(Ref<GameObject> hit) {
    return FindHandler<PressHandler>(hit, [](PressHandler& handler) { return handler.TakesPresses(); });
}

template <class Handler, class Parameter, class Argument>
void Send(Ref<GameObject> object, void (Handler::*method)(Parameter), const Argument& argument) {
    if (object) object->ForEach<Handler>([&](Handler& handler) { Guard([&] { (handler.*method)(argument); }); });
}

enum class Reach { Miss, Rim, Inside };

Reach ReachOf(GameObject& object, Vec3 point) {
    bool blocks = false;
    const Control* control = nullptr;
    object.ForEach<Graphic>([&](const Graphic& graphic) { blocks |= graphic.blocksPresses; });
    object.ForEach<Control>([&](const Control& found) { control = found.TakesPresses() ? &found : control; });
    if (!blocks && !control) return Reach::Miss;

    const Vec2 local = object.InverseTransformPoint(point);
    if (object.Rect().LocalRect().Contains(local)) return Reach::Inside;
    // Only a control has a rim to touch beyond its rectangle; a plain graphic ends at its edge.
    return control && control->TouchRect().Contains(local) ? Reach::Rim : Reach::Miss;
}

/// The unseen rim of a control gives way to a neighbouring control that is really there, but not to one that holds it.
bool RimGivesWay(const GameObject& control, Ref<GameObject> beneath) {
    const Ref<GameObject> rival = FindPressed(beneath);
    if (!rival || !rival->Get<Control>() || control.IsWithin(*rival)) return false;
    // A backdrop is no neighbour.
    return !rival->Rect().ContainsWorldPoint(control.Position());
}

}  // namespace

Vec2 ScreenToLocal(const GameObject& object, Vec2 screen) {
    const Ref<Canvas> canvas = object.GetInParent<Canvas>();
    const auto point = canvas ? canvas->ScreenToWorld(screen) : std::nullopt;
    // Without a canvas, or where the canvas has no point to give, the screen position itself
    // serves as a world position at z 0.
    return object.InverseTransformPoint(point.value_or(Vec3(screen, 0)));
}

std::vector<Ref<Canvas>> Ui::Canvases() const {
    std::vector<Ref<Canvas>> sorted = canvases;
    std::stable_sort(sorted.begin(), sorted.end(), [](Ref<Canvas> a, Ref<Canvas> b) {
        // False sorts before true, so overlays come last, and thus on top, whatever their order;
        // canvases that tie keep the order in which they are stored.
        return std::pair(a->IsOverlay(), a->sortingOrder) < std::pair(b->IsOverlay(), b->sortingOrder);
    });
    return sorted;
}

std::vector<Ref<GameObject>> Ui::HitTestAll(Vec2 screen) const {
    std::vector<Ref<GameObject>> hits;
    for (const Ref<Canvas>& canvas : Canvases()) {
        const auto point = canvas->takesPresses ? canvas->ScreenToWorld(screen) : std::nullopt;
        if (!point) continue;
        canvas->Walk([&](GameObject& object, const CanvasState& state) {
            if (!state.blocksPresses || (state.clip && canvas->IsOverlay() && !state.clip->Contains(screen))) return;
            const Reach reach = ReachOf(object, *point);
            if (reach == Reach::Miss || object.IsDoomed()) return;
            // A rim is weighed against what was found just beneath it, since the walk goes from
            // bottom to top. A direct hit is always kept.
            if (reach == Reach::Inside || hits.empty() || !RimGivesWay(object, hits.back())) hits.push_back(object);
        });
    }
    std::ranges::reverse(hits);
    return hits;
}

Ref<GameObject> Ui::HitTest(Vec2 screen) const {
    const auto hits = HitTestAll(screen);
    return hits.empty() ? nullptr : hits.front();
}

bool Ui::IsPointerOverUi() const { return beganOverUi || IsOverUi(Global<Input>().Position()); }

void Ui::LayOut() {
    for (const Ref<Canvas>& canvas : canvases) canvas->Fit();
    LayoutRule::ApplyAll();
}

void Ui::Dispatch() {
    // The window may have been resized since the last layout.
    for (const Ref<Canvas>& canvas : canvases) canvas->Fit();
    const Input& input = Global<Input>();
    // Taken before a handler runs, since one may open or close a panel and change the answer.
    beganOverUi = !input.Pointers().empty() && IsOverUi(input.Position());

    for (const Pointer& pointer : input.Pointers()) {
        auto touch = std::ranges::find(touches, pointer.id, [](const Touch& t) { return t.event.pointerId; });
        if (touch == touches.end()) {
            // A pointer whose press was not seen here has no start to measure a drag from, so it
            // is ignored.
            if (pointer.phase != PointerPhase::Began) continue;
            touch = touches.emplace(touches.end());
            touch->event.pointerId = pointer.id;
        }
        touch->event.position = pointer.position;
        touch->event.delta = pointer.delta;
        if (pointer.phase == PointerPhase::Stationary) continue;

        touch->event.hit = HitTest(pointer.position);
        Hover(*touch, touch->event.hit);
        if (pointer.phase == PointerPhase::Began) Press(*touch);
        if (pointer.delta != Vec2(0)) Move(*touch);
        if (pointer.IsOver()) {
            Lift(*touch, pointer.phase == PointerPhase::Canceled);
            touches.erase(touch);
        }
    }
    if (input.Wheel() != 0) {
        Send(FindHandler<WheelHandler>(HitTest(input.Position())), &WheelHandler::OnWheel, input.Wheel());
    }
}

void Ui::Press(Touch& touch) {
    touch.event.pressPosition = touch.event.position;
    touch.firstHit = touch.event.hit;
    // One finger at a time works an object, so that its downs and ups come in pairs.
    const Ref<GameObject> target = FindPressed(touch.event.hit);
    // Where nothing takes the press, `target` is empty and matches this touch's own empty
    // `pressed`, so that case ends here too.
    if (std::ranges::count(touches, target, &Touch::pressed) > 0) return;
    touch.pressed = target;
    Send(touch.pressed, &PressHandler::OnPointerDown, touch.event);
}

void Ui::Move(Touch& touch) {
    PointerEvent& event = touch.event;
    if (!touch.leftStart) {
        if (glm::distance(event.position, event.pressPosition) < kDragThreshold * Canvas::ScaleFactor()) return;
        // Set before the search, so handlers are asked once per press: if none wants the drag now,
        // the pointer drags nothing until it is lifted.
        touch.leftStart = true;
        // Searched from the object first hit, as the pointer may by now have moved off it.
        const auto target =
            FindHandler<DragHandler>(touch.firstHit, [&](DragHandler& handler) { return handler.WantsDrag(event); });
        // An empty target matches this touch's own empty `dragged` and returns as well; the press
        // then lives on and may still end in a click.
        if (std::ranges::count(touches, target, [](const Touch& t) { return t.event.dragged; }) > 0) return;
        event.dragged = target;
        // A button within a scrolling list is released here as the list takes over, and clearing
        // `pressed` keeps the lift from sending it a second up.
        if (touch.pressed != target) Send(std::exchange(touch.pressed, {}), &PressHandler::OnPointerUp, event);
        Send(event.dragged, &DragHandler::OnBeginDrag, event);
    }
    Send(event.dragged, &DragHandler::OnDrag, event);
}

void Ui::Lift(Touch& touch, bool canceled) {
    const PointerEvent& event = touch.event;
    // Settled before the up is sent, because a handler may then change what the search would find.
    const bool clicks = !canceled && !event.dragged && touch.pressed == FindPressed(event.hit);
    Send(touch.pressed, &PressHandler::OnPointerUp, event);
    if (clicks) Send(touch.pressed, &PressHandler::OnPointerClick, event);
    // Scrolling and sliding carry nothing that could be dropped.
    const bool carries = event.dragged && !event.dragged->Get<ScrollList>() && !event.dragged->Get<Slider>();
    if (carries && !canceled) Send(FindHandler<DropHandler>(event.hit), &DropHandler::OnDrop, event);
    Send(event.dragged, &DragHandler::OnEndDrag, event);
    Hover(touch, {});
}

void Ui::Hover(Touch& touch, Ref<GameObject> hit) {
    const Ref<GameObject> target = FindHandler<HoverHandler>(hit);
    if (target == touch.hovered) return;
    Send(std::exchange(touch.hovered, target), &HoverHandler::OnPointerExit, touch.event);
    Send(target, &HoverHandler::OnPointerEnter, touch.event);
}

}  // namespace hexfief
