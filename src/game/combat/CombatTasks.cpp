// The words that combat units' behaviour trees are written in. Each ends in the tick it begins, and only chooses a
// target or a state: the unit itself walks and strikes.

#include "engine/behavior/BehaviorTree.h"
#include "engine/physics/Physics.h"
#include "game/combat/CombatManager.h"
#include "game/combat/CombatUnit.h"
#include "game/framework/ORVAMathUtil.h"

namespace hexfief {
namespace {

using SharedCombatUnit = Shared<Ref<CombatUnit>>;

// Shared ground of the tasks below: they read and write the CombatUnitInfo of the unit that owns
// the tree. One task's result reaches the next through tempTarget and behaviourState, and
// CombatUnit::Act reads the state from there.
class BTCombatUnitAction : public BehaviorTask {
public:
    static void Describe(Schema<BTCombatUnitAction>& schema) {
        schema.Field("sharedOwner", &BTCombatUnitAction::sharedOwner);
    }

protected:
    // Dereferenced unchecked, so the tree must not run before CombatUnit::Initialize has set the
    // variable.
    CombatUnit& Owner() const { return **sharedOwner; }
    CombatUnitInfo& Info() const { return Owner().info; }
    static const CombatPlayInfo& Fight() { return CombatManager::Inst()->playInfo; }

    /// A search that fails leaves the last find.
    TaskStatus Found(Ref<CombatUnit> opponent) const {
        if (opponent) Info().tempTarget = opponent;
        return SuccessIf(bool(opponent));
    }

    TaskStatus Enter(BehaviourState state) const {
        Info().behaviourState = state;
        return TaskStatus::Success;
    }

    /// Makes the last find that target.
    TaskStatus Enter(BehaviourState state, Ref<CombatUnit>& target) const {
        // Only the presence of a find is tested, not whether it still lives; CombatUnit::Act asks
        // that before a swing. Failing ahead of any write leaves state and target as they were.
        if (!Info().tempTarget) return TaskStatus::Failure;
        target = Info().tempTarget;
        return Enter(state);
    }

private:
    // The name has to match the one that CombatUnit::Initialize passes to SetVariable.
    SharedCombatUnit sharedOwner{this, "Owner"};
};

struct BTCheckBehaviourState final : BTCombatUnitAction {
    static void Describe(Schema<BTCheckBehaviourState>& schema) {
        // This Describe hides the inherited one, so the base is named here to keep sharedOwner in
        // the schema.
        schema.Base<BTCombatUnitAction>();
        schema.Field("behaviourState", &BTCheckBehaviourState::behaviourState).Required();
    }
    TaskStatus OnUpdate() override { return SuccessIf(Info().behaviourState == behaviourState); }

    BehaviourState behaviourState{};
};

struct BTIsActionPlaying final : BTCombatUnitAction {
    static void Describe(Schema<BTIsActionPlaying>& schema) {
        schema.Base<BTCombatUnitAction>();
        schema.Field("actionName", &BTIsActionPlaying::actionName).Required();
    }
    TaskStatus OnUpdate() override { return SuccessIf(Owner().IsActionPlaying(actionName)); }

    std::string actionName;
};

// Succeeds until the unit has passed the rearmost opponent. The player's side walks towards
// greater x and the enemy's towards smaller, hence the mirrored comparison: a player's unit at x 3
// with that enemy at 8 succeeds, at 9 it fails, and level with it still succeeds. Without a
// rearmost opponent it fails.
struct BTCheckNotOverrunOpponent final : BTCombatUnitAction {
    TaskStatus OnUpdate() override {
        const Ref<CombatUnit> rearmost = Info().isPlayer ? Fight().mostBackEnemy : Fight().mostBackPlayer;
        if (!rearmost) return TaskStatus::Failure;
        const float own = Owner().Object().Position().x, theirs = rearmost->Object().Position().x;
        return SuccessIf(Info().isPlayer ? own <= theirs : own >= theirs);
    }
};

// Goes through the whole opposing side with no limit of range, unlike the two searches built on
// BTSearchAround.
struct BTSearchCloseOpponent final : BTCombatUnitAction {
    TaskStatus OnUpdate() override {
        const Vec3 position = Owner().Object().Position();
        Ref<CombatUnit> nearest;
        float least = std::numeric_limits<float>::infinity();
        for (const auto& unit : Fight().Side(!Info().isPlayer)) {
            if (!unit || !unit->IsAlive()) continue;
            // Squared distances rank the same as plain ones. The strict comparison keeps the
            // earlier of two equally near units.
            if (const float distance = ORVAMathUtil::SqrDistanceXZ(position, unit->Object().Position());
                distance < least) {
                least = distance;
                nearest = unit;
            }
        }
        return Found(nearest);
    }
};

class BTSearchAround : public BTCombatUnitAction {
protected:
    /// Only the living have their colliders on.
    TaskStatus SearchWithin(float range) const {
        // The team passed is the opposite one, so neither the unit itself nor its allies can be
        // the result.
        const auto nearest =
            Physics::NearestInSphere(Owner().Object().Position(), range, units, CombatUnit::TeamOf(!Info().isPlayer));
        return Found(nearest ? nearest->Get<CombatUnit>() : nullptr);
    }

private:
    void OnAwake() override { units = LayerMask::Of({"Combat_Unit"}); }

    LayerMask units;
};

struct BTSearchCloseOpponentInAttackRange final : BTSearchAround {
    TaskStatus OnUpdate() override { return SearchWithin(Info().AttackRange()); }
};

struct BTSearchCloseOpponentInSight final : BTSearchAround {
    TaskStatus OnUpdate() override { return SearchWithin(Info().base->sightRange); }
};

struct BTSetAttackTarget final : BTCombatUnitAction {
    TaskStatus OnUpdate() override { return Enter(BehaviourState::AttackTarget, Info().attackTarget); }
};

// Shares moveTarget with BTSetMoveToCloseTarget, and CombatUnit::Act walks both states alike. The
// separate states let BTCheckBehaviourState tell the two pursuits apart.
struct BTSetMoveToAttackTarget final : BTCombatUnitAction {
    TaskStatus OnUpdate() override { return Enter(BehaviourState::MoveToAttackTarget, Info().moveTarget); }
};

struct BTSetMoveToCloseTarget final : BTCombatUnitAction {
    TaskStatus OnUpdate() override { return Enter(BehaviourState::MoveToCloseTarget, Info().moveTarget); }
};

struct BTSetIdle final : BTCombatUnitAction {
    TaskStatus OnUpdate() override { return Enter(BehaviourState::Idle); }
};

struct BTSetMoveForward final : BTCombatUnitAction {
    TaskStatus OnUpdate() override { return Enter(BehaviourState::MoveForward); }
};

HEXFIEF_TASK(BTCheckBehaviourState);
HEXFIEF_TASK(BTIsActionPlaying);
HEXFIEF_TASK(BTCheckNotOverrunOpponent);
HEXFIEF_TASK(BTSearchCloseOpponent);
HEXFIEF_TASK(BTSearchCloseOpponentInAttackRange);
HEXFIEF_TASK(BTSearchCloseOpponentInSight);
HEXFIEF_TASK(BTSetAttackTarget);
HEXFIEF_TASK(BTSetMoveToAttackTarget);
HEXFIEF_TASK(BTSetMoveToCloseTarget);
HEXFIEF_TASK(BTSetIdle);
HEXFIEF_TASK(BTSetMoveForward);

}  // namespace
}  // namespace hexfief
