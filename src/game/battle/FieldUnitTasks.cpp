// The tasks that the trees of the side-view battle are built from. None of them runs across ticks.

#include "engine/behavior/BehaviorTree.h"
#include "engine/core/Time.h"
#include "game/battle/BattleManager.h"
#include "game/framework/NDebug.h"
#include "game/framework/ORVAMathUtil.h"
#include "game/tables/TD.h"

namespace hexfief {
namespace {

using ORVAMathUtil::SqrDistanceXZ;
using SharedFieldUnit = Shared<Ref<FieldUnit>>;

HEXFIEF_ENUM(BTFlipReason, None, Move, Attack);

class FieldUnitTask : public BehaviorTask {
protected:
    FieldUnit& Owner() const { return **sharedOwner; }
    float SqrDistanceTo(Vec3 point) const { return SqrDistanceXZ(Owner().Position(), point); }
    float SqrRange() const { return Owner().AttackRange() * Owner().AttackRange(); }

    SharedFieldUnit sharedOwner{this, "Owner"};
};

/// Succeeds once in each of the manager's cycles, which spreads the costly searches over the frames.
class IsAbleThisCycle final : public FieldUnitTask {
    TaskStatus OnUpdate() override {
        if (Owner().skipTickRemain >= 2) {
            --Owner().skipTickRemain;
            return TaskStatus::Failure;
        }
        if (!BattleManager::Exists()) {
            NDebug::LogWarning("BattleManager is not created yet");
            return TaskStatus::Failure;
        }
        Owner().skipTickRemain = BattleManager::Inst()->activeBTCycle;
        return TaskStatus::Success;
    }
};

/// Takes the unit with the shortest way as the target, and sets off along that way. A way's measure is the sum of its
/// squared legs.
class FindShortestPathFieldUnit final : public FieldUnitTask {
public:
    static void Describe(Schema<FindShortestPathFieldUnit>& schema) {
        schema.Field("findMyTeam", &FindShortestPathFieldUnit::findMyTeam);
    }

private:
    static constexpr float kGoalReach = 5;

    /// One who is striking stands in a hole of the mesh.
    static Vec3 GoalOf(const FieldUnit& unit) {
        if (unit.agent->IsOnNavMesh()) return unit.Position();
        return NavMesh::SamplePosition(unit.Position(), kGoalReach).value_or(unit.Position());
    }

    static float Measure(const std::vector<Vec3>& corners) {
        float sum = 0;
        for (size_t i = 1; i < corners.size(); ++i) sum += SqrDistanceXZ(corners[i - 1], corners[i]);
        return sum;
    }

    TaskStatus OnUpdate() override {
        FieldUnit& owner = Owner();
        if (!owner.agent->IsOnNavMesh()) {
            owner.ToggleAgentAndObstacle(true);
            return TaskStatus::Failure;
        }
        owner.targetUnit = {};
        std::vector<Vec3> bestPath;
        float best = std::numeric_limits<float>::max();
        for (const auto& unit : BattleManager::Inst()->Team(findMyTeam ? owner.TeamNumber : -owner.TeamNumber)) {
            if (&*unit == &owner || !unit->IsAlive()) continue;
            // Spares the search for the goal of one who is too far, wherever that goal turns out to be.
            if (std::sqrt(SqrDistanceTo(unit->Position())) - kGoalReach > std::sqrt(best)) continue;
            const Vec3 goal = GoalOf(*unit);
            if (SqrDistanceTo(goal) > best) continue;
            std::vector<Vec3> path = owner.agent->CalculatePath(goal);
            if (path.empty() || Measure(path) >= best) continue;
            best = Measure(path);
            bestPath = std::move(path);
            owner.targetUnit = unit;
        }
        owner.agent->SetPath(bestPath);
        return SuccessIf(bool(owner.targetUnit));
    }

    bool findMyTeam = false;
};

/// Whether the owner may strike now; it keeps to the one it has been striking, or else picks the nearest in range.
class IsActionAble final : public FieldUnitTask {
    TaskStatus OnUpdate() override {
        FieldUnit& owner = Owner();
        if (!owner.CanAttack() || owner.attackCoolTime > 0) return TaskStatus::Failure;
        if (const auto target = owner.targetUnit; target && target->IsAlive() &&
                                                  owner.targetReason == BTTargetReason::Attack &&
                                                  SqrDistanceTo(target->Position()) <= SqrRange()) {
            return TaskStatus::Success;
        }
        const auto nearest = BattleManager::Inst()->FindClosestOpponentInRange(owner, owner.AttackRange());
        if (!nearest) return TaskStatus::Failure;
        owner.targetUnit = nearest;
        owner.targetReason = BTTargetReason::Attack;
        return TaskStatus::Success;
    }
};

/// Plays one of the owner's timelines. "Attack" is fitted to the time between two blows.
class TimelineAction final : public FieldUnitTask {
public:
    static void Describe(Schema<TimelineAction>& schema) {
        schema.Field("evtName", &TimelineAction::evtName).Required();
    }

private:
    TaskStatus OnUpdate() override {
        FieldUnit& owner = Owner();
        const bool found = owner.PlayDirector(evtName);
        if (evtName == "Attack") {
            owner.attackCoolTime = 1 / owner.AttackRate();
            if (found) owner.PlayingDirector()->SetSpeed(owner.PlayingDirector()->Duration() * owner.AttackRate());
        }
        return SuccessIf(found);
    }

    std::string evtName;
};

/// Sets the pace and the timeline for the way to the target, and has the camera look ahead.
class MoveFieldUnitToTarget final : public FieldUnitTask {
public:
    static void Describe(Schema<MoveFieldUnitToTarget>& schema) {
        schema.Field("moveAccelerationMult", &MoveFieldUnitToTarget::moveAccelerationMult);
        schema.Field("offSetPosMult", &MoveFieldUnitToTarget::offSetPosMult);
    }

private:
    TaskStatus OnUpdate() override {
        using enum BTMoveIntendDirection;
        FieldUnit& owner = Owner();
        if (!owner.targetUnit) return TaskStatus::Failure;
        const Vec3 target = owner.targetUnit->Position();
        const float xDifToTarget = target.x - owner.Position().x;
        owner.btMoveIntendDirection = xDifToTarget > 0 ? Right : xDifToTarget < 0 ? Left : None;

        const bool isEngaged = BattleManager::Inst()->isBattleEngage;
        float moveSpeed = owner.MoveSpeed();
        if (!isEngaged) moveSpeed *= TD::Config_Float(TD::ID_battle_engage_march_speed_mult);
        if (&*owner.trVCamOffset != &Object())
            owner.trVCamOffset->SetLocalPosition(-kRight * moveSpeed * offSetPosMult);
        if (SqrDistanceTo(target) < SqrRange()) {
            owner.PlayDirector("Idle");
        } else {
            owner.agent->speed = moveSpeed;
            owner.agent->acceleration = moveSpeed * moveAccelerationMult;
            owner.PlayDirector(isEngaged || owner.IsCharging() ? "Run" : "Walk");
        }
        return TaskStatus::Success;
    }

    float moveAccelerationMult = 2;
    float offSetPosMult = 0.3f;
};

/// Turns the owner to its target, or the way it means to go; at most once in `timeInterval`.
class FlipFieldUnit final : public FieldUnitTask {
public:
    static void Describe(Schema<FlipFieldUnit>& schema) {
        schema.Field("isLeftBase", &FlipFieldUnit::isLeftBase);
        schema.Field("flipReason", &FlipFieldUnit::flipReason);
        schema.Field("timeInterval", &FlipFieldUnit::timeInterval);
    }

private:
    TaskStatus OnUpdate() override {
        if (!*sharedOwner) {
            NDebug::LogWarning("FieldUnit is null");
            return TaskStatus::Failure;
        }
        if (Time::Now() - lastFlipTime < timeInterval) return TaskStatus::Success;
        lastFlipTime = Time::Now();
        if (const auto right = WantsRight(Owner())) Owner().Face(*right == isLeftBase);
        return TaskStatus::Success;
    }

    std::optional<bool> WantsRight(const FieldUnit& owner) const {
        if (flipReason == BTFlipReason::Attack && owner.targetUnit) {
            return owner.targetUnit->Position().x >= owner.Position().x;
        }
        if (flipReason != BTFlipReason::Move) return {};
        if (owner.btMoveIntendDirection != BTMoveIntendDirection::None) {
            return owner.btMoveIntendDirection == BTMoveIntendDirection::Right;
        }
        NDebug::LogWarning("move with no intend direction. " + Object().Name());
        return {};
    }

    bool isLeftBase = true;
    BTFlipReason flipReason = BTFlipReason::None;
    float timeInterval = 0.2f;
    double lastFlipTime = 0;
};

/// Whether one of those timelines is playing.
class IsActionNow final : public FieldUnitTask {
public:
    static void Describe(Schema<IsActionNow>& schema) { schema.Field("evtNames", &IsActionNow::evtNames); }

private:
    TaskStatus OnUpdate() override {
        return SuccessIf(
            std::ranges::any_of(evtNames, [this](const auto& name) { return Owner().IsActionPlaying(name); }));
    }

    std::vector<std::string> evtNames;
};

}  // namespace

HEXFIEF_TASK(IsAbleThisCycle);
HEXFIEF_TASK(FindShortestPathFieldUnit);
HEXFIEF_TASK(IsActionAble);
HEXFIEF_TASK(TimelineAction);
HEXFIEF_TASK(MoveFieldUnitToTarget);
HEXFIEF_TASK(FlipFieldUnit);
HEXFIEF_TASK(IsActionNow);

}  // namespace hexfief
