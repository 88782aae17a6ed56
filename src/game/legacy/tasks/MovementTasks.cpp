// The tasks that steer a unit's `NavAgent`. Without one they fail.

#include "engine/core/Time.h"
#include "engine/navigation/NavMesh.h"
#include "game/legacy/tasks/UnitTasks.h"

namespace hexfief {
namespace {

/// By itself it only gives the agent its speeds, and succeeds.
class NavMeshMovement : public BehaviorTask {
public:
    static void Describe(Schema<NavMeshMovement>& schema) {
        schema.Field("speed", &NavMeshMovement::speed);
        schema.Field("angularSpeed", &NavMeshMovement::angularSpeed);
        schema.Field("arriveDistance", &NavMeshMovement::arriveDistance);
        schema.Field("stopOnTaskEnd", &NavMeshMovement::stopOnTaskEnd);
        schema.Field("updateRotation", &NavMeshMovement::updateRotation);
    }

protected:
    static constexpr float kSpeed = 3.5f, kAngularSpeed = 120, kArriveDistance = 0.2f;

    void OnAwake() override { agent = Object().Get<NavAgent>(); }

    void OnStart() override {
        if (!agent) return;
        agent->speed = *speed;
        agent->angularSpeed = *angularSpeed;
        agent->updateRotation = updateRotation;
        agent->isStopped = false;
    }

    TaskStatus OnUpdate() override { return SuccessIf(bool(agent)); }

    void OnEnd() override {
        if (agent && stopOnTaskEnd) Stop();
    }

    void OnReset() override {
        *speed = kSpeed;
        *angularSpeed = kAngularSpeed;
        *arriveDistance = kArriveDistance;
    }

    /// Heads for a goal that may have moved since the last tick; succeeds once it is near enough.
    TaskStatus Follow(Vec3 goal) {
        if (!agent) return TaskStatus::Failure;
        agent->SetDestination(goal);
        way = agent->CalculatePath(goal);
        return !way.empty() && PolylineLength(way) <= *arriveDistance ? TaskStatus::Success : TaskStatus::Running;
    }

    void Stop() const {
        agent->isStopped = true;
        agent->ResetPath();
    }

    Ref<NavAgent> agent;
    /// The corners that lay ahead at the last `Follow`, from the agent's own place on.
    std::vector<Vec3> way;
    Shared<float> speed{this, "", kSpeed};
    Shared<float> angularSpeed{this, "", kAngularSpeed};
    Shared<float> arriveDistance{this, "", kArriveDistance};
    bool stopOnTaskEnd = true;
    bool updateRotation = true;
};

class TaskGotoControlUnitBT final : public NavMeshMovement {};

/// Names a target, and does nothing about it.
class AttackBT : public NavMeshMovement {
public:
    static void Describe(Schema<AttackBT>& schema) {
        schema.Base<NavMeshMovement>();
        schema.Field("target", &AttackBT::target);
        schema.Field("targetPosition", &AttackBT::targetPosition);
    }

protected:
    SharedNUnit target{this};
    Shared<Vec3> targetPosition{this};
};

/// Walks to the target, or to `targetPosition` while there is none.
class AltActionBT final : public AttackBT {
    Vec3 Target() const { return *target ? (*target)->Object().Position() : *targetPosition; }

    TaskStatus OnUpdate() override { return Follow(Target()); }

    void OnReset() override {
        NavMeshMovement::OnReset();
        *target = {};
        *targetPosition = Vec3(0);
    }
};

/// Chases the target at the attacker's own pace, or goes home while there is none.
class TaskGoToTargetBT final : public NavMeshMovement {
public:
    static void Describe(Schema<TaskGoToTargetBT>& schema) {
        schema.Base<NavMeshMovement>();
        schema.Field("targetUnit", &TaskGoToTargetBT::targetUnit);
        schema.Field("taskGoToTargetTime", &TaskGoToTargetBT::taskGoToTargetTime);
    }

private:
    /// It stops this far inside its range, so one with a shorter range never arrives.
    static constexpr float kRangeMargin = 2;

    Vec3 Target() const { return *targetUnit ? (*targetUnit)->Object().Position() : returnPosition; }

    void OnStart() override {
        const IAttacker* attacker = AttackerOf(Object());
        if (!attacker) return;
        *speed = attacker->MoveSpeed();
        *angularSpeed = attacker->AngularSpeed();
        *arriveDistance = attacker->AttackRange() - kRangeMargin;
        returnPosition = attacker->ReturnPosition();
        NavMeshMovement::OnStart();
    }

    TaskStatus OnUpdate() override {
        const TaskStatus status = AttackerOf(Object()) ? Follow(Target()) : TaskStatus::Failure;
        if (status == TaskStatus::Success) Stop();
        if (status == TaskStatus::Running && way.size() > 1) TurnTowards(way[1]);
        return status;
    }

    // About the vertical only, so that a unit on a slope stays upright; and not at all towards a corner where it
    // already stands, which gives no direction and would swing it round to face the world's forward.
    void TurnTowards(Vec3 point) const {
        const Vec3 ahead = Normalized((point - Object().Position()) * Vec3(1, 0, 1));
        if (ahead == Vec3(0)) return;
        const float share = Clamp01(*angularSpeed * Time::Delta());
        Object().SetRotation(glm::slerp(Object().Rotation(), LookRotation(ahead), share));
    }

    SharedNUnit targetUnit{this};
    float taskGoToTargetTime = 8;
    Vec3 returnPosition{0};
};

HEXFIEF_TASK(TaskGotoControlUnitBT);
HEXFIEF_TASK(AttackBT);
HEXFIEF_TASK(AltActionBT);
HEXFIEF_TASK(TaskGoToTargetBT);

}  // namespace
}  // namespace hexfief
