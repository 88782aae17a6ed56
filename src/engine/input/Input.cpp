/*
 * Turns a stream of fed events into one consistent picture per frame. The `Feed` methods only
 * store what they get; `BeginFrame` drops finished pointers, then applies events in order until
 * one would hide a change that this frame already shows. That event and those behind it stay
 * queued, so a quick tap spreads over two frames instead of vanishing.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <utility>

namespace hexfief {

void Input::FeedPointerDown(int id, Vec2 at) { queue.push_back({Event::Kind::Down, id, at}); }
void Input::FeedPointerMove(int id, Vec2 at) { queue.push_back({Event::Kind::Move, id, at}); }
void Input::FeedPointerUp(int id, Vec2 at) { queue.push_back({Event::Kind::Up, id, at}); }
void Input::FeedCancel() { queue.push_back({Event::Kind::Cancel}); }
void Input::FeedWheel(float steps) { queuedWheel += steps; }

void Input::FeedKey(Key key, bool down) {
    queue.push_back({down ? Event::Kind::KeyDown : Event::Kind::KeyUp, static_cast<int>(key)});
}

void Input::BeginFrame() {
    std::erase_if(pointers, [](const Pointer& pointer) { return pointer.IsOver(); });
    for (Pointer& pointer : pointers) {
        pointer.phase = PointerPhase::Stationary;
        pointer.delta = {};
    }
    keysBefore = keys;
    wheel = std::exchange(queuedWheel, 0.0f);

    // Worked out before the queue is drained, since afterwards the applied events could no longer
    // be counted.
    stirred = !queue.empty() || wheel != 0 || !pointers.empty() || keys.any() || keysBefore.any();
    while (!queue.empty() && Apply(queue.front())) queue.pop_front();
    if (!pointers.empty()) position = pointers[0].position;
}

bool Input::Apply(const Event& event) {
    switch (event.kind) {
        case Event::Kind::KeyDown:
        case Event::Kind::KeyUp: {
            const auto key = static_cast<size_t>(event.id);
            // The event waits if its key has already changed in this frame: a press and release
            // fed together show as down now and up in the next frame.
            if (keys[key] != keysBefore[key]) return false;
            keys[key] = event.kind == Event::Kind::KeyDown;
            return true;
        }
        case Event::Kind::Cancel:
            if (std::ranges::count(pointers, PointerPhase::Began, &Pointer::phase) > 0) return false;
            for (Pointer& pointer : pointers) {
                if (!pointer.IsOver()) pointer.phase = PointerPhase::Canceled;
            }
            keys.reset();
            return true;
        default: return ApplyToPointer(event);
    }
}

bool Input::ApplyToPointer(const Event& event) {
    const auto pointer = std::ranges::find(pointers, event.id, &Pointer::id);
    if (pointer == pointers.end()) {
        // Without a press first, a move or release only shifts `position`, as with a hovering
        // mouse.
        if (event.kind == Event::Kind::Down) pointers.push_back({.id = event.id, .position = event.at});
        position = event.at;
        return true;
    }
    if (pointer->phase == PointerPhase::Began || pointer->IsOver()) return false;

    // Several moves in one frame add up: 3 and then 4 pixels give a delta of 7.
    pointer->delta += event.at - pointer->position;
    pointer->position = event.at;
    if (event.kind == Event::Kind::Up) {
        pointer->phase = PointerPhase::Ended;
    } else if (pointer->delta != Vec2(0.0f)) {
        pointer->phase = PointerPhase::Moved;
    }
    return true;
}

}  // namespace hexfief
