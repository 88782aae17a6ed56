/*
 * Finds the attacker on a game object and defines behaviour tree tasks that consult it. The tasks
 * look it up again each time instead of storing it, and pass their results on through shared
 * variables and the status they return. The range checks write those variables when they start or
 * are reset; their update then reports failure regardless.
 */
#include "game/legacy/tasks/UnitTasks.h"

namespace hexfief {

IAttacker* AttackerOf(const GameObject& object) {
    for (const auto& component : object.Components()) {
        // The interface is found by a cast at run time, so any component class may implement it.
        // With several on one object, the first in component order wins.
        if (auto* attacker = dynamic_cast<IAttacker*>(component.get())) return attacker;
    }
    return nullptr;
}

namespace {

/// Compares nothing, and succeeds.
class CompareSharedNUnitType final : public BehaviorTask {};

/// Succeeds while there is a target and an attacker that is not dead. It strikes no blow itself.
class TaskAttackBT final : public BehaviorTask {
public:
    static void Describe(Schema<TaskAttackBT>& schema) { schema.Field("targetUnit", &TaskAttackBT::targetUnit); }

private:
    TaskStatus OnUpdate() override {
        const IAttacker* attacker = AttackerOf(Object());
        // Only the attacker's death matters, not the target's. With `BattleUnit`'s own `IsDead`,
        // Dying and Dead fail here, while Neutral, Awake and Respawn still pass.
        return SuccessIf(*targetUnit && attacker && !attacker->IsDead());
    }

    SharedNUnit targetUnit{this};
};

/// The range checks publish the attacker's ranges to the tree. They search for nobody, and so always fail.
class RangeCheck : public BehaviorTask {
public:
    static void Describe(Schema<RangeCheck>& schema) {
        schema.Field("range", &RangeCheck::range);
        schema.Field("UseRangeEditorValue", &RangeCheck::UseRangeEditorValue);
        schema.Field("offset", &RangeCheck::offset);
        schema.Field("returnedObject", &RangeCheck::returnedObject);
    }

protected:
    // The starting range for both checks, and what the attack check goes back to on a reset
    // without an attacker.
    static constexpr float kDefaultRange = 5;

    TaskStatus OnUpdate() override { return TaskStatus::Failure; }

    Shared<float> range{this, "", kDefaultRange};
    bool UseRangeEditorValue = false;
    Shared<Vec3> offset{this};
    SharedNUnit returnedObject{this};
};

class CheckInAttackRangeBT final : public RangeCheck {
public:
    static void Describe(Schema<CheckInAttackRangeBT>& schema) {
        schema.Base<RangeCheck>();
        schema.Field("chaseTime", &CheckInAttackRangeBT::chaseTime);
        schema.Field("targetPosition", &CheckInAttackRangeBT::targetPosition);
    }

private:
    // Without an attacker both variables keep their earlier values, unlike in `OnReset`, which
    // then falls back to the default range.
    void OnStart() override {
        const IAttacker* attacker = AttackerOf(Object());
        if (!attacker) return;
        *range = attacker->AttackRange();
        *chaseTime = attacker->ChaseTime();
    }

    void OnReset() override {
        const IAttacker* attacker = AttackerOf(Object());
        *range = attacker ? attacker->AttackRange() : kDefaultRange;
    }

    Shared<float> chaseTime{this};
    Shared<Vec3> targetPosition{this};
};

class CheckInSightRangeBT final : public RangeCheck {
    // Used only on a reset without an attacker; before any start or reset the range is the base's
    // 5.
    static constexpr float kDefaultSight = 20;

    // The result is cleared even when there is no attacker, so a unit left there by an earlier run
    // does not pass for a fresh find.
    void OnStart() override {
        if (const IAttacker* attacker = AttackerOf(Object())) *range = attacker->SightRange();
        *returnedObject = {};
    }

    void OnReset() override {
        const IAttacker* attacker = AttackerOf(Object());
        *range = attacker ? attacker->SightRange() : kDefaultSight;
    }
};

// `RangeCheck` is not listed, as it serves here only as the base of the two checks.
HEXFIEF_TASK(CompareSharedNUnitType);
HEXFIEF_TASK(TaskAttackBT);
HEXFIEF_TASK(CheckInAttackRangeBT);
HEXFIEF_TASK(CheckInSightRangeBT);

}  // namespace
}  // namespace hexfief
