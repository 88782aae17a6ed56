/*
 * Drives coroutines across frames. A start runs the body at once up to its first wait, which
 * records itself in the task with the frame to resume; later passes count that wait down and
 * resume the innermost frame when it is over. Stopped tasks stay in the list until the frame's
 * end, so a pass can walk it by index while sequences start and stop others.
 */
#include "engine/scene/Scheduler.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Component.h"

namespace hexfief {
namespace {

/// Sixty frames of 1/60 s make a second, however they round.
constexpr double kTimeSlack = 1e-5;

// The frame in which a wait began does not count towards it, so `Seconds(0)` lasts one frame and
// `Frames(2)` made in frame 10 ends in frame 12. An end-of-frame wait skips that rule and can end
// in its own frame.
bool AdvanceWait(SequenceTask& task) {
    Wait& wait = task.wait;
    if (wait.kind == Wait::Kind::EndOfFrame) return true;
    if (task.waitingSince == Time::FrameCount()) return false;
    switch (wait.kind) {
        case Wait::Kind::Condition: return wait.condition();
        case Wait::Kind::Seconds: wait.remaining -= Time::Delta(); break;
        case Wait::Kind::UnscaledSeconds: wait.remaining -= Time::UnscaledDelta(); break;
        default: wait.remaining -= 1;
    }
    return wait.remaining <= kTimeSlack;
}

/// Runs a piece of a task, whose frames must outlive it. An exception ends the task.
template <class Work>
void Execute(SequenceTask& task, Work work) {
    // While this is set, `Stop` only marks the task, since destroying a coroutine that is running
    // is undefined; the marked task is torn down below.
    task.executing = true;
    try {
        work();
    } catch (const std::exception& error) {
        task.stopped = true;
        Log::Uncaught(error);
    }
    task.executing = false;
    if (task.stopped) task.Stop();
}

}  // namespace

bool Wait::await_ready() const {
    return kind == Kind::Condition ? condition() : kind == Kind::Frames && remaining <= 0;
}

void Wait::await_suspend(Sequence::Frame frame) {
    SequenceTask& task = *frame.promise().task;
    task.innermost = frame;
    task.wait = std::move(*this);
    task.waitingSince = Time::FrameCount();
}

void SequenceTask::Stop() {
    stopped = true;
    if (executing) return;
    wait = {};
    sequence.reset();
}

bool SequenceHandle::IsRunning() const {
    const auto started = Ref<SequenceTask>::Unchecked(task);
    return started && !started->stopped;
}

void SequenceHandle::Stop() const {
    if (IsRunning()) Ref<SequenceTask>::Unchecked(task)->Stop();
}

Ref<SequenceTask> Scheduler::Start(Component& owner, Sequence sequence, WhenHidden whenHidden) {
    SequenceTask& task = *tasks.emplace_back(std::make_unique<SequenceTask>());
    // Must precede the first resume: `Wait::await_suspend` finds the task through the promise.
    sequence.frame.promise().task = &task;
    task.innermost = sequence.frame;
    task.sequence.emplace(std::move(sequence));
    task.owner = owner;
    task.whenHidden = whenHidden;
    std::erase_if(owner.sequences, [](const auto& other) { return !other || other->stopped; });
    owner.sequences.emplace_back(task);
    Execute(task, [&] { Resume(task); });
    return task;
}

void Scheduler::Resume(SequenceTask& task) {
    task.innermost.resume();
    if (!task.sequence->frame.done()) return;
    task.stopped = true;
    // Rethrows what escaped the outermost sequence, for `Execute` to log.
    task.sequence->await_resume();
}

void Scheduler::ResumeDue(bool endOfFrame) {
    // The count is taken beforehand, because `Start` has already run any task added during the
    // pass.
    for (size_t i = 0, count = tasks.size(); i < count; ++i) {
        SequenceTask& task = *tasks[i];
        if (task.stopped || (task.wait.kind == Wait::Kind::EndOfFrame) != endOfFrame) continue;
        if (task.whenHidden == WhenHidden::Pause && !task.owner->Object().ActiveInHierarchy()) continue;
        Execute(task, [&] {
            if (AdvanceWait(task) && !task.stopped) Resume(task);
        });
    }
}

void Scheduler::Step() { ResumeDue(false); }

void Scheduler::EndFrame() {
    ResumeDue(true);
    std::erase_if(tasks, [](const auto& task) { return task->stopped; });
}

}  // namespace hexfief
