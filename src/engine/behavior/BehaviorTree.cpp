/*
 * Reads behaviour trees from content, builds a separate set of tasks for each component and shares
 * out the ticks among frames. Reading gives a plan, in which every task has a settings object. The
 * first Tick turns the plan into live tasks by copying those settings, then wakes them all before
 * any of them is updated.
 */
#include "engine/behavior/BehaviorTree.h"

#include "engine/core/Roster.h"
#include "engine/core/Time.h"

namespace hexfief {

HEXFIEF_DATA(Behavior);
HEXFIEF_COMPONENT(BehaviorTree);

void Codec<TaskPlan>::Read(const Json& json, TaskPlan& plan, Reader& reader) {
    reader.At(json);
    const auto entries = Entries(json);
    if (!json.is_string() && entries.size() != 1)
        reader.Fail("a task is a name, or a map with its name as the one key");
    const std::string name = json.is_string() ? json.get<std::string>() : entries[0].key;
    // A bare name has an empty body; in {"Inverter": "Succeeder"} the body is the one child, and
    // for a task without children it holds the fields.
    const Json body = json.is_string() ? Json() : entries[0].value;
    plan.type = TaskType::Find(name);
    if (!plan.type) reader.Fail("unknown task '" + name + "'");
    plan.settings = plan.type->make();
    switch (plan.type->children) {
        case TaskType::Children::None:
            // The cast to void* gives the start of the whole object, whatever its class, which is
            // what a schema working on untyped memory needs.
            return plan.type->schema().Read(body, dynamic_cast<void*>(plan.settings.get()), reader);
        case TaskType::Children::One: return plan.children.push_back(reader.Read<TaskPlan>(body));
        case TaskType::Children::Many: return reader.Read(body, plan.children);
    }
}

void Behavior::Describe(Schema<Behavior>& schema) { schema.Field("root", &Behavior::root).Required(); }

void BehaviorTree::Describe(Schema<BehaviorTree>& schema) { schema.Field("behavior", &BehaviorTree::behavior); }

void BehaviorTree::OnEnable() { Roster<BehaviorTree>::Add(this); }

void BehaviorTree::OnDisable() {
    Roster<BehaviorTree>::Remove(this);
    // During a tick the abort is left to Tick, so that no task is ended while its own OnUpdate is
    // still under way.
    if (root && !isTicking) root->Abort();
}

std::unique_ptr<BehaviorTask> BehaviorTree::Build(const TaskPlan& plan) {
    auto task = plan.type->make();
    plan.type->schema().Copy(dynamic_cast<const void*>(plan.settings.get()), dynamic_cast<void*>(task.get()));
    task->tree = this;
    // Parents come before their children, which is the order for OnAwake and OnReset. The pointers
    // do not own; root does.
    tasks.push_back(task.get());
    for (const TaskPlan& child : plan.children) task->children.push_back(Build(child));
    return task;
}

TaskStatus BehaviorTree::Tick() {
    if (!behavior || !IsActiveAndEnabled()) return TaskStatus::Inactive;
    if (!root) {
        root = Build(behavior->root);
        for (BehaviorTask* task : tasks) Guard([task] { task->OnAwake(); });
    }
    // Remains the answer if the root throws.
    TaskStatus status = TaskStatus::Failure;
    isTicking = true;
    Guard([&] { status = root->Tick(); });
    isTicking = false;
    // After an exception, or a task that disabled its own tree, some tasks still count as running.
    if (status != TaskStatus::Running || !IsActiveAndEnabled()) root->Abort();
    return status;
}

void BehaviorTree::ResetTasks() {
    for (BehaviorTask* task : tasks) task->OnReset();
}

void BehaviorTree::TickAll() {
    if (Time::Delta() <= 0) return;
    constexpr size_t kMostTicks = 200;
    // A copy, since a tick may enable or disable trees.
    const std::vector<BehaviorTree*> trees = Roster<BehaviorTree>::All();
    // Rounded up: 450 trees need 3 turns, and frame 7 ticks those at 1, 4, 7 and so on, 150 in
    // all. At least 1, because the next line divides by it.
    const size_t turns = std::max<size_t>((trees.size() + kMostTicks - 1) / kMostTicks, 1);
    for (size_t i = size_t(Time::FrameCount()) % turns; i < trees.size(); i += turns) {
        Guard([tree = trees[i]] { tree->Tick(); });
    }
}

}  // namespace hexfief
