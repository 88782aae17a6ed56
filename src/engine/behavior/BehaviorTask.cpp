/*
 * Runs tasks through their life and keeps the table in which trees look up task types by name. The
 * composites and decorators here tick their children from their own OnUpdate, so one tick of the
 * root goes down through the tree. An answer of Running comes back up the same way and leaves the
 * tasks on that path marked as running, to be taken up at the next tick or ended by Abort.
 */
#include "engine/behavior/BehaviorTask.h"

#include "engine/behavior/BehaviorTree.h"

namespace hexfief {
namespace {

// Made on first use, because registrations run while static objects are being set up, in no fixed
// order between source files.
std::unordered_map<std::string_view, TaskType>& TaskTypes() {
    static std::unordered_map<std::string_view, TaskType> types;
    return types;
}

/// Ticks its children in order for as long as they answer `kGoOn`, taking up a running one where it left off.
template <TaskStatus kGoOn>
class Composite final : public BehaviorTask {
    void OnStart() override { current = 0; }

    TaskStatus OnUpdate() override {
        // A task may disable its own tree; nothing after it runs then.
        for (; current < children.size() && Tree().IsActiveAndEnabled(); ++current) {
            // In a Sequence of three whose second child answers Running, current stays 1, and the
            // next tick begins there without ticking the first again. A Sequence stops at a
            // failure, a Selector at a success.
            if (const TaskStatus status = children[current]->Tick(); status != kGoOn) return status;
        }
        return kGoOn;
    }

    size_t current = 0;
};

class Inverter final : public BehaviorTask {
    TaskStatus OnUpdate() override {
        const TaskStatus status = children.front()->Tick();
        return status == TaskStatus::Running ? status : SuccessIf(status != TaskStatus::Success);
    }
};

class Succeeder final : public BehaviorTask {
    TaskStatus OnUpdate() override {
        return children.front()->Tick() == TaskStatus::Running ? TaskStatus::Running : TaskStatus::Success;
    }
};

[[maybe_unused]] const bool kRegistered[] = {
    TaskType::Register<Composite<TaskStatus::Success>>("Sequence", TaskType::Children::Many),
    TaskType::Register<Composite<TaskStatus::Failure>>("Selector", TaskType::Children::Many),
    TaskType::Register<Inverter>("Inverter", TaskType::Children::One),
    TaskType::Register<Succeeder>("Succeeder", TaskType::Children::One),
};

}  // namespace

GameObject& BehaviorTask::Object() const { return tree->Object(); }

TaskStatus BehaviorTask::Tick() {
    if (!std::exchange(isRunning, true)) OnStart();
    const TaskStatus status = OnUpdate();
    if (status != TaskStatus::Running) {
        // Cleared before OnEnd, so an Abort from there does not end the task twice.
        isRunning = false;
        OnEnd();
    }
    return status;
}

void BehaviorTask::Abort() {
    if (!std::exchange(isRunning, false)) return;
    // Children end before their parent, and those that are not running are passed over.
    for (const auto& child : children) child->Abort();
    OnEnd();
}

bool TaskType::Add(std::string_view name, TaskType type) {
    // The table keeps only a view of the name, so its text must last as long as the program, as a
    // literal does.
    if (!TaskTypes().emplace(name, type).second) throw std::logic_error("two tasks are named " + std::string(name));
    return true;
}

const TaskType* TaskType::Find(std::string_view name) {
    const auto found = TaskTypes().find(name);
    return found == TaskTypes().end() ? nullptr : &found->second;
}

}  // namespace hexfief
