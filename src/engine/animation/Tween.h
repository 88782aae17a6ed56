#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Curve.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace hexfief {

class Component;
class GameObject;
struct TweenState;

HEXFIEF_ENUM(LoopType, Restart, Yoyo);

/// A handle to a change spread over time. A tween takes its first step in the next tween pass, runs by itself (also
/// while its owner is inactive) and ends silently when its owner is destroyed. Keeping the handle is optional; every
/// call on an empty or finished one does nothing.
///
///     TweenScale(*icon, 1.2f, 0.3f).SetEase(Ease::OutBack).Unscaled().OnComplete([this] { Close(); });
///
/// A callback may use the tween's owner freely; anything else that could die first must be captured as a `Ref`.
class Tween {
public:
    Tween() = default;
    explicit Tween(std::weak_ptr<TweenState> state) : state(std::move(state)) {}

    /// Out-quad unless set; a sequence is linear.
    Tween& SetEase(Ease ease);
    /// The curve's whole length is played, and its value is the progress. One without keys changes nothing.
    Tween& SetEase(Curve curve);
    Tween& SetDelay(float seconds);
    /// Plays `count` times in all, or for ever with -1.
    Tween& SetLoops(int count, LoopType type = LoopType::Restart);
    /// Ignores the time scale.
    Tween& Unscaled(bool unscaled = true);
    /// Advances with the fixed step instead of the frame.
    Tween& InFixedStep();
    /// Runs once after the delay, before the start value is read.
    Tween& OnStart(std::function<void()> callback);
    Tween& OnUpdate(std::function<void()> callback);
    Tween& OnComplete(std::function<void()> callback);

    // Building a `TweenSequence`. A tween handed over is driven by the sequence from then on.

    /// Starts `tween` when everything added so far has ended.
    Tween& Append(const Tween& tween);
    /// Starts `tween` together with the one appended last.
    Tween& Join(const Tween& tween);
    Tween& Insert(float atSeconds, const Tween& tween);
    Tween& AppendInterval(float seconds);
    Tween& AppendCallback(std::function<void()> callback);

    /// True until it completes, is killed or loses its owner.
    bool IsActive() const;
    /// Stops it where it stands, without its completion callback.
    void Kill();
    /// Jumps to the end value. An endless loop has no end and is only stopped.
    void Complete(bool withCallbacks = true);

private:
    Tween& Change(const std::function<void(TweenState&)>& change);

    std::weak_ptr<TweenState> state;
};

/// The general form: `apply` receives the eased progress, 0 to 1. `begin` runs once before it, to read a start value.
Tween TweenProgress(const Referable& owner, float seconds, std::function<void(float)> apply,
                    std::function<void()> begin = {});

/// Hands `set` the values from `from` to `to`: a float, a vector or a colour.
template <class T, class Set>
Tween TweenValue(const Referable& owner, T from, T to, float seconds, Set set) {
    return TweenProgress(owner, seconds, [=](float t) { set(t == 1.0f ? to : T(from + (to - from) * t)); });
}

/// Like `TweenValue`, from whatever `get` answers when the tween starts; the form to use inside a sequence.
template <class T, class Get, class Set>
Tween TweenTo(const Referable& owner, Get get, Set set, T to, float seconds) {
    auto from = std::make_shared<T>(to);
    return TweenProgress(
        owner, seconds, [=](float t) { set(t == 1.0f ? to : T(*from + (to - *from) * t)); }, [=] { *from = get(); });
}

/// Tweens a field of the owner: `TweenField(*light, &Light::intensity, 0.4f, 3.0f)`.
template <class Owner, class Holder, class T>
Tween TweenField(Owner& owner, T Holder::* field, std::type_identity_t<T> to, float seconds) {
    T* value = &(owner.*field);
    return TweenTo(owner, [value] { return *value; }, [value](const T& next) { *value = next; }, to, seconds);
}

/// An empty sequence, to be filled with `Append`, `Join` and `Insert`.
Tween TweenSequence(const Referable& owner);

/// Calls back after `seconds`, even if the owner is inactive by then.
Tween DelayedCall(const Referable& owner, float seconds, std::function<void()> callback);

// Transform tweens, owned by the object they move.

enum class Axis { X, Y, Z };

Tween TweenMove(GameObject& object, Vec3 worldPosition, float seconds);
Tween TweenLocalMove(GameObject& object, Vec3 localPosition, float seconds);
Tween TweenLocalMove(GameObject& object, Axis axis, float to, float seconds);
/// Turns the short way round to the given world Euler angles.
Tween TweenRotate(GameObject& object, Vec3 degrees, float seconds);
Tween TweenScale(GameObject& object, Vec3 scale, float seconds);
Tween TweenScale(GameObject& object, float scale, float seconds);
/// Springs the scale out by `punch` and back, `vibrato` swings a second; `elasticity` (0 to 1) is how far it swings the
/// other way.
Tween TweenPunchScale(GameObject& object, Vec3 punch, float seconds, int vibrato = 10, float elasticity = 1.0f);

/// Rattles the local position by up to `strength` on each axis, dying away; it ends where it began.
Tween TweenShake(GameObject& object, Vec3 strength, float seconds, int vibrato = 20);
Tween TweenAnchoredPosition(GameObject& object, Vec2 position, float seconds);
Tween TweenSizeDelta(GameObject& object, Vec2 size, float seconds);

// Tweens of a widget, a sprite or any other component with such a field, owned by that component.

/// Its `color`.
Tween TweenColor(Component& component, Color color, float seconds);
/// Its `alpha`, or else that of its `color`.
Tween TweenFade(Component& component, float alpha, float seconds);

HEXFIEF_ENUM(PathType, Linear, CatmullRom);

/// Hands `set` the points of a path through `points`, at an even pace before easing. `resolution` is the number of
/// straight pieces that stand for the curve between two points.
Tween TweenPath(const Referable& owner, const std::vector<Vec3>& points, PathType type, int resolution, float seconds,
                std::function<void(Vec3)> set);

/// Stops every tween of this owner where it stands. A component and its object are different owners.
void KillTweens(const Referable& owner);
/// Jumps every tween of this owner to its end.
void CompleteTweens(const Referable& owner, bool withCallbacks = true);
bool IsTweening(const Referable& owner);

/// Every running tween; the app steps it.
class Tweens {
public:
    void Step();
    void FixedStep();

    Tween Add(std::shared_ptr<TweenState> tween);
    std::vector<Tween> Of(const Referable& owner) const;

private:
    void Advance(bool fixedStep, float scaled, float unscaled);

    std::vector<std::shared_ptr<TweenState>> running;
};

}  // namespace hexfief
