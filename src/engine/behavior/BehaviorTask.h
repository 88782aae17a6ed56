#pragma once

#include "engine/scene/Component.h"

namespace hexfief {

class BehaviorTree;

HEXFIEF_ENUM(TaskStatus, Inactive, Failure, Success, Running);

constexpr TaskStatus SuccessIf(bool condition) { return condition ? TaskStatus::Success : TaskStatus::Failure; }

/// A node of a behaviour tree, an action or a condition alike; every `BehaviorTree` has its own copies. A subclass
/// states its fields in `Describe` and is made known to trees by `HEXFIEF_TASK(Self)` in its source file.
class BehaviorTask {
public:
    static void Describe(Schema<BehaviorTask>&) {}
    BehaviorTask() = default;
    BehaviorTask(const BehaviorTask&) = delete;
    BehaviorTask& operator=(const BehaviorTask&) = delete;
    virtual ~BehaviorTask() = default;

    BehaviorTree& Tree() const { return *tree; }
    /// The object that the tree is on.
    GameObject& Object() const;

    /// Starts the task unless it is running, updates it, and ends it unless it answers `Running`.
    TaskStatus Tick();
    /// Ends it, and its children, if it is running.
    void Abort();

    /// Once, before the tree's first tick.
    virtual void OnAwake() {}
    virtual void OnStart() {}
    virtual TaskStatus OnUpdate() { return TaskStatus::Success; }
    virtual void OnEnd() {}
    /// Puts the fields back to their defaults, for `BehaviorTree::ResetTasks`.
    virtual void OnReset() {}

protected:
    std::vector<std::unique_ptr<BehaviorTask>> children;

private:
    friend class BehaviorTree;

    BehaviorTree* tree = nullptr;
    bool isRunning = false;
};

/// A task class that trees can name.
struct TaskType {
    enum class Children { None, One, Many };

    template <class T>
    static bool Register(std::string_view name, Children children = Children::None) {
        return Add(name,
                   {[]() -> std::unique_ptr<BehaviorTask> { return std::make_unique<T>(); }, &SchemaOf<T>, children});
    }
    static const TaskType* Find(std::string_view name);

    std::unique_ptr<BehaviorTask> (*make)();
    const TypeSchema& (*schema)();
    Children children;

private:
    static bool Add(std::string_view name, TaskType type);
};

#define HEXFIEF_TASK(Type) \
    [[maybe_unused]] static const bool kRegistered##Type = ::hexfief::TaskType::Register<Type>(#Type)

}  // namespace hexfief
