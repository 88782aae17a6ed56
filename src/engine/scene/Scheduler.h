#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/Sequence.h"

namespace hexfief {

/// One started sequence, with those nested in it.
struct SequenceTask final : Referable {
    /// Nothing once it has ended.
    std::optional<Sequence> sequence;
    std::coroutine_handle<> innermost;
    Ref<Component> owner;
    WhenHidden whenHidden = WhenHidden::Stop;
    Wait wait;
    int64_t waitingSince = 0;
    bool executing = false;
    bool stopped = false;

    void Stop();
};

/// Resumes the sequences whose waits are over, in the order they were started.
class Scheduler {
public:
    Ref<SequenceTask> Start(Component& owner, Sequence sequence, WhenHidden whenHidden);
    void Step();
    void EndFrame();

private:
    static void Resume(SequenceTask& task);
    void ResumeDue(bool endOfFrame);

    std::vector<std::unique_ptr<SequenceTask>> tasks;
};

}  // namespace hexfief
