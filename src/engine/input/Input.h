#pragma once

#include <bitset>
#include <deque>
#include <span>
#include <vector>

#include "engine/core/Enum.h"
#include "engine/core/Math.h"

namespace hexfief {

HEXFIEF_ENUM(PointerPhase, Began, Moved, Stationary, Ended, Canceled);
HEXFIEF_ENUM(Key, Escape, Enter, Space, Tab, Shift, Left, Right, Up, Down, W, A, S, D, Q, E, F, Digit1, Digit2, Digit3);

/// A finger, or the mouse while its left button is held. Positions are screen pixels from the bottom left corner.
struct Pointer {
    int id = 0;
    PointerPhase phase = PointerPhase::Began;
    Vec2 position{};
    /// The way covered since the last frame.
    Vec2 delta{};

    bool IsOver() const { return phase == PointerPhase::Ended || phase == PointerPhase::Canceled; }
};

/// What the player does in this frame: `Global<Input>()`. The mouse is one more finger, so a caller handles both once.
///
/// Every press is seen `Began` in one frame and `Ended` or `Canceled` in a later one, however short it was.
class Input {
public:
    static constexpr int kMouseId = -1;

    /// The pointers that are down or were lifted in this frame, oldest first. Two of them make a pinch.
    std::span<const Pointer> Pointers() const { return pointers; }

    /// Whether the oldest pointer went down in this frame, is down, or was lifted in this frame.
    bool Pressed() const { return !pointers.empty() && pointers[0].phase == PointerPhase::Began; }
    bool Held() const { return !pointers.empty() && !pointers[0].IsOver(); }
    bool Released() const { return !pointers.empty() && pointers[0].phase == PointerPhase::Ended; }
    /// Where the oldest pointer is; with none down, where the mouse or the last finger was.
    Vec2 Position() const { return position; }

    /// Wheel steps in this frame; up is positive.
    float Wheel() const { return wheel; }

    bool Pressed(Key key) const { return Held(key) && !keysBefore[static_cast<size_t>(key)]; }
    bool Held(Key key) const { return keys[static_cast<size_t>(key)]; }
    bool Released(Key key) const { return !Held(key) && keysBefore[static_cast<size_t>(key)]; }

    /// Whether the player touched, pointed, scrolled or typed in this frame, or still holds a finger or a key down.
    bool IsStirred() const { return stirred; }

    // The platform, or a driver standing in for the player, feeds these. They show after the next `BeginFrame`.
    void FeedPointerDown(int id, Vec2 at);
    /// Also for a mouse whose button is up.
    void FeedPointerMove(int id, Vec2 at);
    void FeedPointerUp(int id, Vec2 at);
    /// The window lost the player: every pointer is cancelled and every key let go.
    void FeedCancel();
    void FeedWheel(float steps);
    void FeedKey(Key key, bool down);

    void BeginFrame();

private:
    struct Event {
        enum class Kind { Down, Move, Up, Cancel, KeyDown, KeyUp } kind;
        int id = 0;
        Vec2 at{};
    };

    /// False when the event must wait for the next frame, lest it hide one that this frame already shows.
    bool Apply(const Event& event);
    bool ApplyToPointer(const Event& event);

    std::deque<Event> queue;
    std::vector<Pointer> pointers;
    Vec2 position{};
    float wheel = 0.0f;
    float queuedWheel = 0.0f;
    std::bitset<32> keys;
    std::bitset<32> keysBefore;
    bool stirred = false;
};

}  // namespace hexfief
