#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

#include "engine/core/Ref.h"

namespace hexfief {

class Component;
struct SequenceTask;

/// What becomes of a sequence while its owner's object is inactive.
enum class WhenHidden { Stop, Pause, Continue };

/// A coroutine that waits across frames. It does nothing until `Component::Run` starts it or another sequence awaits
/// it. Take parameters by value, and never make a capturing lambda a sequence.
class [[nodiscard]] Sequence {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct promise_type {
        struct ReturnToCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(Frame frame) noexcept { return frame.promise().caller; }
        };

        Sequence get_return_object() { return Sequence(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        ReturnToCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        SequenceTask* task = nullptr;
        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr error;
    };

    Sequence(Sequence&& other) noexcept : frame(std::exchange(other.frame, {})) {}
    ~Sequence() {
        if (frame) frame.destroy();
    }

    bool await_ready() const { return false; }
    Frame await_suspend(Frame caller) {
        frame.promise().task = caller.promise().task;
        frame.promise().caller = caller;
        return frame;
    }
    void await_resume() const {
        if (frame.promise().error) std::rethrow_exception(frame.promise().error);
    }

private:
    friend class Scheduler;

    explicit Sequence(Frame frame) : frame(frame) {}

    Frame frame;
};

/// What a sequence waits for; made by the functions below.
struct [[nodiscard]] Wait {
    enum class Kind { Frames, Seconds, UnscaledSeconds, Condition, EndOfFrame };

    Kind kind = Kind::Frames;
    double remaining = 0;
    std::function<bool()> condition;

    bool await_ready() const;
    void await_suspend(Sequence::Frame frame);
    void await_resume() const {}
};

inline Wait NextFrame() { return {Wait::Kind::Frames, 1}; }
inline Wait Frames(int count) { return {Wait::Kind::Frames, double(count)}; }
/// Of scaled time; one frame at least.
inline Wait Seconds(float seconds) { return {Wait::Kind::Seconds, seconds}; }
inline Wait UnscaledSeconds(float seconds) { return {Wait::Kind::UnscaledSeconds, seconds}; }
/// Tested at once, then every frame. The condition may refer to the sequence's variables.
inline Wait Until(std::function<bool()> condition) { return {Wait::Kind::Condition, 0, std::move(condition)}; }
/// After drawing.
inline Wait EndOfFrame() { return {Wait::Kind::EndOfFrame}; }

/// A started sequence. Awaiting it waits for its end.
class SequenceHandle {
public:
    SequenceHandle() = default;
    explicit SequenceHandle(RefBase task) : task(task) {}

    bool IsRunning() const;
    explicit operator bool() const { return IsRunning(); }
    /// A sequence that stops itself still runs on to its next wait.
    void Stop() const;

    Wait operator co_await() const {
        return Until([self = *this] { return !self.IsRunning(); });
    }

private:
    RefBase task;
};

}  // namespace hexfief
