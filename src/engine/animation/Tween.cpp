/*
 * Advances tweens over time and carries out the calls of their handles. `Tweens` adds each pass's
 * delta to a tween's `elapsed`; `Seek` turns that into a round and a progress, `Show` eases and
 * applies it, and a sequence hands the eased time on to its parts through their own `Seek`. The
 * running list and the sequences own the states, while a `Tween` holds a weak reference and so
 * does nothing once its state is gone. A tween put into a sequence is passed over by `Advance` and
 * leaves the list at the next `Step`.
 */
#include "engine/animation/Tween.h"

#include <algorithm>
#include <ranges>
#include <variant>

#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace hexfief {

struct TweenState {
    struct Part {
        float start;
        std::shared_ptr<TweenState> tween;
    };

    bool Alive() const { return !killed && owner; }
    bool Running() const { return Alive() && !ended; }
    // The delay counts once, not per round: delay 0.5, duration 1 and 3 loops give 3.5. An endless
    // tween counts as one round.
    float Length() const { return delay + duration * float(std::max(loops, 1)); }

    /// Shows the moment `time`, counted from before the delay.
    void Seek(float time, bool withCallbacks) {
        // The delay holds back just the first start. A started part that is wound back to before
        // its delay must still show its beginning.
        if (!Alive() || (time < delay && !started)) return;
        if (!std::exchange(started, true)) {
            // `onStart` precedes `begin`, so what it changes is part of the start value.
            // `withCallbacks` does not affect these two or `onUpdate`, just `onComplete`.
            Call(onStart);
            Call(begin);
        }
        const bool over = loops >= 0 && time >= Length();
        const float cycles = duration > 0 ? std::max(time - delay, 0.0f) / duration : 0;
        // With duration 2, no delay and 3 loops, time 5 gives 2.5 cycles: round 2 at progress 0.5.
        // At time 6 the tween is over and stays in round 2 at progress 1, instead of entering a
        // round 3.
        const int nextCycle = over ? std::max(loops, 1) - 1 : int(cycles);
        if (nextCycle != cycle && !parts.empty()) {
            // The parts of a sequence must see the end of one round, and be wound back, before the next.
            Show(1, withCallbacks);
            if (loopType == LoopType::Restart) Show(0, false);
        }
        cycle = nextCycle;
        Show(over ? 1 : cycles - float(cycle), withCallbacks);
        Call(onUpdate);
        // Fires on the change to ended, so seeking to the end again does not repeat it.
        if (!std::exchange(ended, over) && over && withCallbacks) Call(onComplete);
    }

    void Show(float progress, bool withCallbacks) {
        // Mirrored before easing, so the way back retraces the way out: 0.25 of an odd round shows
        // what 0.75 of an even one did.
        if (loopType == LoopType::Yoyo && cycle % 2 == 1) progress = 1 - progress;
        const Curve* curve = std::get_if<Curve>(&ease);
        const float eased =
            curve ? curve->Evaluate(progress * curve->Duration()) : Evaluate(std::get<Ease>(ease), progress);
        if (apply && Alive()) apply(eased);
        if (!parts.empty()) ShowParts(eased * duration, withCallbacks);
    }

    void ShowParts(float time, bool withCallbacks) {
        const float before = std::exchange(shownTime, time);
        if (time >= before) {
            for (const Part& part : parts) {
                if (!Alive() || part.start > time || part.tween->ended) continue;
                const float length = part.tween->Length();
                // Passing `length` itself, not the difference, makes the part end exactly, even
                // after a long frame or a rounding error. A part from 1 to 3 seen at 3.4 gets 2.
                part.tween->Seek(time >= part.start + length ? length : time - part.start, withCallbacks);
            }
            return;
        }
        // Winding back goes from the last part to the first, so where several drive the same
        // property, the earliest one's start value is what remains.
        for (const Part& part : parts | std::views::reverse) {
            // Leaves alone the parts that had not begun at the old time, and those that were
            // already over at the new one.
            if (!Alive() || part.start > before || part.start + part.tween->Length() < time) continue;
            part.tween->Seek(time - part.start, false);
            // Lets the part play, and complete, again in the next round.
            part.tween->ended = false;
        }
    }

    void Call(const std::function<void()>& callback) const {
        if (callback && Alive()) callback();
    }

    Ref<const Referable> owner;
    float duration = 0;
    float delay = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    std::variant<Ease, Curve> ease = Ease::OutQuad;
    bool unscaled = false;
    bool fixedStep = false;
    std::function<void(float)> apply;
    std::function<void()> begin, onStart, onUpdate, onComplete;

    /// A sequence's tweens, by starting time.
    std::vector<Part> parts;
    float lastAppended = 0;
    // The time at which the parts were last shown; comparing with it tells forward from backward.
    float shownTime = 0;

    float elapsed = 0;
    int cycle = 0;
    bool inSequence = false;
    bool started = false;
    bool ended = false;
    bool killed = false;
};

Tween& Tween::Change(const std::function<void(TweenState&)>& change) {
    // The lock keeps the state alive until `change` returns, and `change` runs at once.
    if (const auto tween = state.lock()) change(*tween);
    return *this;
}

Tween& Tween::SetEase(Ease ease) {
    return Change([&](TweenState& t) { t.ease = ease; });
}
Tween& Tween::SetEase(Curve curve) {
    return Change([&](TweenState& t) {
        if (!curve.keys.empty()) t.ease = std::move(curve);
    });
}
Tween& Tween::SetDelay(float seconds) {
    return Change([&](TweenState& t) { t.delay = seconds; });
}
Tween& Tween::SetLoops(int count, LoopType type) {
    return Change([&](TweenState& t) {
        t.loops = count;
        t.loopType = type;
    });
}
Tween& Tween::Unscaled(bool unscaled) {
    return Change([&](TweenState& t) { t.unscaled = unscaled; });
}
Tween& Tween::InFixedStep() {
    return Change([](TweenState& t) { t.fixedStep = true; });
}
Tween& Tween::OnStart(std::function<void()> callback) {
    return Change([&](TweenState& t) { t.onStart = std::move(callback); });
}
Tween& Tween::OnUpdate(std::function<void()> callback) {
    return Change([&](TweenState& t) { t.onUpdate = std::move(callback); });
}
Tween& Tween::OnComplete(std::function<void()> callback) {
    return Change([&](TweenState& t) { t.onComplete = std::move(callback); });
}

Tween& Tween::Insert(float atSeconds, const Tween& tween) {
    return Change([&](TweenState& t) {
        const auto part = tween.state.lock();
        if (!part) return;
        part->inSequence = true;
        // The length is measured now, so a part's delay and loops must be set before it is handed
        // over.
        t.duration = std::max(t.duration, atSeconds + part->Length());
        // The upper bound puts a part behind those with the same start, so equal starts are shown
        // in the order they were added.
        t.parts.insert(std::ranges::upper_bound(t.parts, atSeconds, {}, &TweenState::Part::start), {atSeconds, part});
    });
}

Tween& Tween::Append(const Tween& tween) {
    // Appending 1 s, then 2 s, then joining 3 s starts them at 0, 1 and 1 and makes the sequence 4
    // s long.
    return Change([](TweenState& t) { t.lastAppended = t.duration; }).Join(tween);
}

Tween& Tween::Join(const Tween& tween) {
    return Change([&](TweenState& t) { Insert(t.lastAppended, tween); });
}

Tween& Tween::AppendInterval(float seconds) {
    // The gap counts as the last thing appended, so a `Join` after it starts together with the
    // gap.
    return Change([&](TweenState& t) { t.lastAppended = std::exchange(t.duration, t.duration + seconds); });
}

Tween& Tween::AppendCallback(std::function<void()> callback) {
    return Change([&](TweenState& t) {
        // A tween of no length completes as soon as the sequence reaches it, and again in each
        // restarted round.
        if (t.owner) Append(DelayedCall(*t.owner, 0, std::move(callback)));
    });
}

bool Tween::IsActive() const {
    const auto tween = state.lock();
    return tween && tween->Running();
}

void Tween::Kill() {
    Change([](TweenState& t) { t.killed = true; });
}

void Tween::Complete(bool withCallbacks) {
    Change([&](TweenState& t) {
        if (t.Running() && t.loops >= 0) t.Seek(t.Length(), withCallbacks);
        // Must come after `Seek`, since a killed tween neither applies values nor calls back.
        t.killed = true;
    });
}

Tween TweenProgress(const Referable& owner, float seconds, std::function<void(float)> apply,
                    std::function<void()> begin) {
    auto tween = std::make_shared<TweenState>();
    tween->owner = owner;
    tween->duration = std::max(seconds, 0.0f);
    tween->apply = std::move(apply);
    tween->begin = std::move(begin);
    return Global<Tweens>().Add(std::move(tween));
}

Tween TweenSequence(const Referable& owner) { return TweenProgress(owner, 0, {}).SetEase(Ease::Linear); }

Tween DelayedCall(const Referable& owner, float seconds, std::function<void()> callback) {
    return TweenProgress(owner, seconds, {}).OnComplete(std::move(callback));
}

void KillTweens(const Referable& owner) {
    // `Of` returns a list of its own, so callbacks that add tweens cannot disturb loops like this
    // one.
    for (Tween& tween : Global<Tweens>().Of(owner)) tween.Kill();
}

void CompleteTweens(const Referable& owner, bool withCallbacks) {
    for (Tween& tween : Global<Tweens>().Of(owner)) tween.Complete(withCallbacks);
}

bool IsTweening(const Referable& owner) { return !Global<Tweens>().Of(owner).empty(); }

Tween Tweens::Add(std::shared_ptr<TweenState> tween) { return Tween(running.emplace_back(std::move(tween))); }

std::vector<Tween> Tweens::Of(const Referable& owner) const {
    std::vector<Tween> found;
    for (const auto& tween : running) {
        // Parts are left out: they stop or complete with their sequence.
        if (tween->owner == &owner && !tween->inSequence && tween->Running()) found.emplace_back(tween);
    }
    return found;
}

void Tweens::Step() {
    Advance(false, Time::Delta(), Time::UnscaledDelta());
    // Erasing waits until the pass is over, because `Advance` goes by index. Sequences keep their
    // parts alive themselves.
    std::erase_if(running, [](const auto& tween) { return tween->inSequence || !tween->Running(); });
}

void Tweens::FixedStep() { Advance(true, Time::kFixedDelta, Time::kFixedDelta); }

void Tweens::Advance(bool fixedStep, float scaled, float unscaled) {
    // Callbacks add tweens; those wait for the next pass.
    for (size_t i = 0, count = running.size(); i < count; ++i) {
        // The reference is to the state, not to the list's slot, so it survives when a callback
        // makes the list grow.
        TweenState& tween = *running[i];
        if (tween.fixedStep != fixedStep || tween.inSequence || !tween.Running()) continue;
        const float delta = tween.unscaled ? unscaled : scaled;
        // While scaled time stands still, a scaled tween is not even updated.
        if (delta <= 0) continue;
        try {
            tween.Seek(tween.elapsed += delta, true);
        } catch (const std::exception& error) {
            // Killed so that it does not throw again in the next pass; the other tweens go on.
            tween.killed = true;
            Log::Uncaught(error);
        }
    }
}

}  // namespace hexfief
