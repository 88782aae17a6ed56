#pragma once

#include <any>
#include <map>

#include "engine/behavior/BehaviorTask.h"
#include "engine/scene/DataAsset.h"

namespace hexfief {

/// A task as content describes it, with those beneath it.
struct TaskPlan {
    const TaskType* type = nullptr;
    /// Holds the fields that each copy starts with.
    std::shared_ptr<BehaviorTask> settings;
    std::vector<TaskPlan> children;
};

HEXFIEF_CODEC(TaskPlan);

/// A behaviour tree as data. docs/motion.md has the format.
struct Behavior : DataAsset<Behavior> {
    static constexpr std::string_view kKind = "tree";
    static void Describe(Schema<Behavior>& schema);

    TaskPlan root;
};

/// Ticks a tree once a frame, after the updates and sequences, while it is enabled and scaled time runs. A tree that
/// has finished starts again at its next tick.
class BehaviorTree final : public Component {
public:
    static void Describe(Schema<BehaviorTree>& schema);

    /// `SetVariable("Owner", Ref(this))`. The type must be the very one that the tasks' `Shared` fields have.
    template <class T>
    void SetVariable(const std::string& name, const T& value) {
        Variable(name, value) = value;
    }

    /// Made from `initial` on first use; it lasts as long as the tree. Throws when it has another type.
    template <class T>
    T& Variable(const std::string& name, const T& initial = {}) {
        T* value = std::any_cast<T>(&variables.try_emplace(name, initial).first->second);
        if (!value) throw std::logic_error("the tree's variable '" + name + "' is not a " + TypeName(typeid(T)));
        return *value;
    }

    TaskStatus Tick();
    void ResetTasks();

    /// For the app. More than 200 trees take turns, so that a frame ticks no more than that.
    static void TickAll();

    Asset<Behavior> behavior;

private:
    void OnEnable() override;
    void OnDisable() override;
    std::unique_ptr<BehaviorTask> Build(const TaskPlan& plan);

    std::map<std::string, std::any> variables;
    std::unique_ptr<BehaviorTask> root;
    std::vector<BehaviorTask*> tasks;
    bool isTicking = false;
};

/// A task's field that is either a value of its own or, written `{var: Name}`, a variable of the tree:
///
///     Shared<Ref<CombatUnit>> sharedOwner{this, "Owner"};  // bound to "Owner" unless content says otherwise
///     Shared<float> range{this, "", 5.0f};
template <class T>
class Shared {
public:
    explicit Shared(BehaviorTask* task, std::string variable = {}, T initial = {})
        : task(task), variable(std::move(variable)), own(std::move(initial)) {}
    Shared(const Shared&) = delete;
    /// Stays with its own task.
    Shared& operator=(const Shared& other) {
        variable = other.variable;
        own = other.own;
        value = nullptr;
        return *this;
    }

    T& operator*() const {
        if (!value) value = variable.empty() ? &own : &task->Tree().Variable(variable, own);
        return *value;
    }

private:
    friend struct Codec<Shared>;

    BehaviorTask* task;
    std::string variable;
    mutable T own;
    mutable T* value = nullptr;
};

template <class T>
struct Codec<Shared<T>> {
    static void Read(const Json& json, Shared<T>& shared, Reader& reader) {
        shared.variable.clear();
        if (!reader.ReadKey(json, "var", shared.variable)) reader.Read(json, shared.own);
    }
};

}  // namespace hexfief
