/*
 * Puts the old battle units through chases, burns, timelines and effects in a small simulated
 * world. The fixture lays a ground to walk on and registers one Unit template, whose Brawler
 * component logs what happens to it; the tests attach behaviour trees or call the unit directly,
 * and then let time pass. A blow travels from a tree's task through AttackAction and a timeline to
 * a burn on the victim, whose ticks take lives until the death timeline plays. Many expected times
 * follow from durations in that template, so the two must change together.
 */
#include "game/legacy/tasks/UnitTasks.h"
#include "game/legacy/units/PlayerUnit.h"
#include "support/PictureTest.h"

namespace hexfief {
namespace {

using testing::ElementsAre;
using Debuff = BuffDebuffInfo::BuffDebuffType;
using Fx = BattleUnitFxEvent;

/// Supplies the fighting that the base classes leave open: its blow sets fire, and each tick of a burn costs a life.
class Brawler final : public PlayerUnit {
public:
    float AttackRange() const override { return 4; }
    float MoveSpeed() const override { return 5; }
    // Lies well away from the origin, where the unit is placed, so that walking home can't be
    // mistaken for standing still.
    Vec3 ReturnPosition() const override { return {-9, 0, 0}; }
    bool IsActing() const override { return isAttacking; }

    float AttackAction(Ref<NUnit> victim, Completion) override {
        isAttacking = true;
        // The burn is added when the Attack1 timeline calls back, not when the blow starts. It
        // lasts 30 seconds with an interval of 0.5, and the flag passed to the callback is
        // ignored, so a timeline that is cut short would set fire too.
        PlayDirectorWithFx(
            Fx::Attack1, [victim](bool) { victim.Cast<BattleUnit>()->AddBuffDebuff(Debuff::Debuff_Burn, 30, {0.5f}); });
        return 1;
    }

    // Death has two stages: Dying while the Fall timeline runs, and Dead once it has called back.
    // The burn is cleared at once, so its end is logged before the unit is Dead and no further
    // tick takes a life.
    void OnEventDead() override {
        unitState = FUnitState::Dying;
        ClearBuffDebuff();
        PlayDirectorWithFx(Fx::Death, [this](bool) { unitState = FUnitState::Dead; });
    }

    using BattleUnit::buffDebuffInfo, BattleUnit::ResetFxColor, NUnit::GetFlipState, NUnit::SetFlipState;

    int lives = 100;
    // Entered animator states and ended buffs share this one log, which therefore shows their
    // order too.
    std::vector<std::string> heard;

private:
    void OnStateEnter(const AnimatorStateInfo& info) override { heard.push_back(info.state); }

    void OnBuffDebuffProc(BuffDebuffInfo&) override {
        // The test for exactly zero lets the death start once, even if a tick should still come
        // when the count is below zero.
        if (--lives == 0) OnEventDead();
    }

    void OnBuffDebuffEnd(BuffDebuffInfo& info) override {
        heard.push_back("end");
        PlayerUnit::OnBuffDebuffEnd(info);
    }
};
HEXFIEF_COMPONENT(Brawler);

class BrawlerStrikes final : public BehaviorTask {
    TaskStatus OnUpdate() override {
        const auto self = Object().Get<Brawler>();
        // A blow in progress isn't started again. The task succeeds either way, so the sequence
        // around it can finish and begin anew.
        if (!self->IsActing()) self->AttackAction(*prey, {});
        return TaskStatus::Success;
    }

    SharedNUnit prey{this, "Prey"};
};
HEXFIEF_TASK(BrawlerStrikes);

class LegacyUnitsTest : public PictureTest {
protected:
    LegacyUnitsTest() {
        Spawn("{name: Ground, components: {NavMesh: {size: [40, 40]}}}");
        // Each effect entry covers another case: Levelup shows an object that is already a child,
        // Skill1 and Skill2 clone Spark with and without useAsync, and Damaged names an object
        // that doesn't exist. The Skill1 director entry has no director. Spark's own position is
        // off the origin so that a clone's reset to zero can be seen.
        AddContent(R"(
{name: Spark, position: [3, 3, 3]}
---
name: Unit
components:
  NavAgent:
  Animator: {layers: [{states: {Idle: {animation: idle, loop: true}}}]}
  NSkeletonAnimatorController: {animator: .}
  Brawler:
    unitState: Alive
    heroModel: Body
    flipTransform: Body
    fxRoot: Effects
    unitDirectors: [{evtName: Attack1, director: Swing}, {evtName: Death, director: Fall}, {evtName: Skill1}]
    battleUnitFxDatas:
      - {evt: Levelup, fxObject: Halo, fxDuration: 2}
      - {evt: Skill1, fxRefer: Spark, fxDuration: 0.5, useAsync: true}
      - {evt: Skill2, fxRefer: Spark, fxDirector: Fall, fxStartDelay: 0.5, fxDuration: 0.25}
      - {evt: Damaged, fxRefer: Lost, fxDuration: 1, useColorCurve: true, colorTarget: "#FF0000",
         colorCurve: [[0, 1], [0.5, 1], [1, 0]]}
children:
  - {name: Body, scale: 10, components: {HeroUnitModel: {heroID: Hero002}, Skeleton: {data: lord}}}
  - {name: Effects}
  - {name: Halo, active: false}
  - {name: Swing, components: {Director: {timeline: {tracks: {Halo: {scale: [[0, 1], [0.5, 2]]}}}}}}
  - {name: Fall, components: {Director: {timeline: {duration: 1}}}})");
        unit = Place({0, 0, 0});
    }

    static Ref<Brawler> Place(Vec3 at) { return InstantiateAt(LoadTemplate("Unit"), at)->Get<Brawler>(); }

    // Registers the tree as content under a numbered address and has a new component refer to it.
    // The counter gives a second tree in the same test its own address, Tree2 after Tree1.
    Ref<BehaviorTree> Give(GameObject& object, const std::string& root) {
        AddContent(Format("{{type: Behavior, address: Tree{0}, root: {1}}}", ++trees, root));
        const auto tree = object.Add<BehaviorTree>();
        tree->behavior = Format("Tree{0}", trees);
        return tree;
    }

    float DistanceTo(Vec3 point) const { return glm::distance(unit->Position(), point); }

    Ref<Brawler> unit;
    int trees = 0;
};

TEST_F(LegacyUnitsTest, AUnitChasesAndStrikesAndItsPreyBurnsToDeath) {
    const std::string hunt = R"({Sequence: [{TaskGoToTargetBT: {targetUnit: {var: Prey}}},
                                            {TaskAttackBT: {targetUnit: {var: Prey}}}, BrawlerStrikes]})";
    const auto prey = Place({12, 0, 0});
    prey->lives = 3;
    Give(unit->Object(), hunt)->SetVariable("Prey", Ref<NUnit>(prey));
    Wait(1);
    EXPECT_GT(unit->Object().Forward().x, 0.99f);
    ASSERT_TRUE(StepUntil([&] { return unit->IsActing(); }, 5));
    // The attack range is 4, yet the chase goes on to about half of that before the blow falls.
    EXPECT_NEAR(DistanceTo(prey->Position()), 2, 0.2f);

    // The swing takes 0.5 seconds and three lives burn away in 3 * 0.5, so death comes about 2
    // seconds after the blow starts, just inside the limit.
    ASSERT_TRUE(StepUntil([&] { return prey->IsDead(); }, 2.2f));
    // IsDead already holds while the unit is Dying; IsDied waits for the one-second Fall to end.
    EXPECT_FALSE(prey->IsDied() || prey->CanAttack());
    Wait(1.1f);
    EXPECT_TRUE(prey->IsDied());
    EXPECT_EQ(prey->lives, 0);
    EXPECT_THAT(prey->heard, ElementsAre("Idle", "end"));

    const auto revenge = Give(prey->Object(), hunt);
    revenge->SetVariable("Prey", Ref<NUnit>(unit));
    // The target is alive here, so the failure comes from the hunter's own death.
    EXPECT_EQ(revenge->Tick(), TaskStatus::Failure);

    Destroy(prey->Object());
    // With its prey gone the hunter walks home. From about x = 10 to within 2 of x = -9 is some 17
    // units, or about 3.4 seconds at speed 5.
    EXPECT_TRUE(StepUntil([&] { return DistanceTo(unit->ReturnPosition()) < 2; }, 8));
}

TEST_F(LegacyUnitsTest, APlainUnitsRangeIsTooShortEverToArrive) {
    const auto plain = Spawn(R"({name: Plain, include: Unit, position: [3, 0, 0],
                                 components: {Brawler: false, PlayerUnit: {heroModel: Body}}})");
    // The fixture's unit stands at the origin, which is where the plain one is headed.
    Destroy(unit->Object());
    const auto tree = Give(*plain, "TaskGoToTargetBT");
    Wait(5);
    EXPECT_LT(glm::length(plain->Position()), 0.5f);
    // Being within half a unit of the goal is still not an arrival for this unit, so the task
    // keeps running.
    EXPECT_EQ(tree->Tick(), TaskStatus::Running);
}

TEST_F(LegacyUnitsTest, AnAltActionFollowsItsTargetAndThenItsPosition) {
    const auto prey = Place({0, 0, 15});
    const auto tree = Give(unit->Object(), "{AltActionBT: {target: {var: Prey}, targetPosition: [6, 0, 0]}}");
    tree->SetVariable("Prey", Ref<NUnit>(prey));
    Wait(1);
    EXPECT_GT(unit->Position().z, 2);
    // Destroying the prey empties the reference held by the tree, and the action falls back on
    // targetPosition.
    Destroy(prey->Object());
    ASSERT_TRUE(StepUntil([&] { return tree->Tick() == TaskStatus::Success; }, 5));
    EXPECT_LT(DistanceTo({6, 0, 0}), 0.3f);
    tree->ResetTasks();
    // After the reset the unit goes back to where it started, not to its ReturnPosition.
    EXPECT_TRUE(StepUntil([&] { return DistanceTo({0, 0, 0}) < 0.3f; }, 5));
}

TEST_F(LegacyUnitsTest, RangeChecksPublishRangesAndFail) {
    // The selector moves on to the sight check because the attack check fails, so one tick lets
    // both publish their values.
    const std::string checks = R"({Selector: [{CheckInAttackRangeBT: {range: {var: Reach}, chaseTime: {var: Chase}}},
                                              {CheckInSightRangeBT: {range: {var: Sight}}}]})";
    const auto ranges = [](BehaviorTree& tree) {
        return std::array{tree.Variable<float>("Reach"), tree.Variable<float>("Sight"), tree.Variable<float>("Chase")};
    };
    const auto armed = Give(unit->Object(), checks), bare = Give(*GameObject::Create("Stone"), checks);
    EXPECT_EQ(armed->Tick(), TaskStatus::Failure);
    EXPECT_THAT(ranges(*armed), ElementsAre(4, 1, 1));
    EXPECT_EQ(bare->Tick(), TaskStatus::Failure);
    bare->ResetTasks();
    // An object without a unit ends with 5, 20 and 0, whereas the Brawler's 4 came from its own
    // AttackRange.
    EXPECT_THAT(ranges(*bare), ElementsAre(5, 20, 0));
}

TEST_F(LegacyUnitsTest, TasksThatNeedAnAttackerFailWithoutOne) {
    using enum TaskStatus;
    for (const auto& [task, status] : {std::pair{"{TaskAttackBT: {targetUnit: {var: Prey}}}", Failure},
                                       {"{TaskGoToTargetBT: {targetUnit: {var: Prey}}}", Failure},
                                       {"CompareSharedNUnitType", Success},
                                       {"TaskGotoControlUnitBT", Success},
                                       {"AttackBT", Success}}) {
        // The cart can move but has no unit component, so tasks that ask for an attacker find
        // none. A new cart for each task keeps the trees apart.
        const auto tree = Give(*Spawn("{name: Cart, components: {NavAgent: }}"), task);
        tree->SetVariable("Prey", Ref<NUnit>(unit));
        EXPECT_EQ(tree->Tick(), status) << task;
    }
}

TEST_F(LegacyUnitsTest, ABurnTicksUntilItsEndAndASlowOnlyOnce) {
    unit->AddBuffDebuff(Debuff::Debuff_Burn, 4.5f, {1});
    Wait(0.9f);
    EXPECT_EQ(unit->lives, 100);
    // Buffs keep running on an inactive object. The ticks fall at 1, 2, 3 and 4 seconds, none at
    // the start, and the burn ends at 4.5, which leaves 100 - 4 = 96 lives.
    unit->Object().SetActive(false);
    Wait(6);
    EXPECT_EQ(unit->lives, 96);

    unit->AddBuffDebuff(Debuff::Debuff_Slow, 1);
    Wait(0.8f);
    // Adding a running slow renews it instead of stacking a second one. It now ends at 0.8 + 1 =
    // 1.8 seconds: one entry is left at 1.6 and none at 1.9. It took one life in all, although it
    // was added twice.
    unit->AddBuffDebuff(Debuff::Debuff_Slow, 1);
    Wait(0.8f);
    EXPECT_EQ(unit->buffDebuffInfo.size(), 1u);
    Wait(0.3f);
    EXPECT_TRUE(unit->buffDebuffInfo.empty());
    EXPECT_EQ(unit->lives, 95);
    EXPECT_THAT(unit->heard, ElementsAre("Idle", "end", "end"));
}

TEST_F(LegacyUnitsTest, ABurnNeedsAPositiveIntervalAndALivingUnit) {
    // A missing, zero or negative interval gives no ticks at all. Each wait outlasts the burn
    // before the next is added.
    for (const std::vector<float>& values : {std::vector<float>{}, {0}, {-1}}) {
        unit->AddBuffDebuff(Debuff::Debuff_Burn, 0.5f, values);
        Wait(0.6f);
    }
    EXPECT_EQ(unit->lives, 100);

    unit->AddBuffDebuff(Debuff::Debuff_Burn, 60, {1});
    // A weak pointer doesn't keep the burn alive, so its expiry proves that nothing still holds
    // the burn, with most of its 60 seconds left.
    const std::weak_ptr burn = unit->buffDebuffInfo.at(0);
    Destroy(unit->Object());
    Step(2);
    EXPECT_TRUE(burn.expired());
}

TEST_F(LegacyUnitsTest, ATimelineReportsWhetherItsStopWasRequested) {
    std::vector<bool> requested;
    const auto note = [&](bool value) { requested.push_back(value); };
    const auto standIn = GameObject::Create("StandIn");
    EXPECT_TRUE(unit->PlayDirectorCB("Attack1", note, {{"Halo", standIn}}));
    // Skill1 has an entry without a director and Dance has no entry. Both calls return false and
    // leave the callback uncalled.
    EXPECT_FALSE(unit->PlayDirectorCB("Skill1", note) || unit->PlayDirectorCB("Dance", note));
    Wait(0.6f);
    EXPECT_EQ(standIn->LocalScale(), Vec3(2));

    unit->PlayDirectorCB("Attack1", note);
    unit->PlayDirectorCB("Death", note);
    unit->StopDirector();
    unit->StopDirector();
    // In order: the first swing ran out, the second was replaced by Death, and Death was stopped
    // on request. The second stop found nothing playing and reported nothing.
    EXPECT_THAT(requested, ElementsAre(false, false, true));
}

TEST_F(LegacyUnitsTest, AnEffectShowsForTwiceItsDurationFromItsLastPlay) {
    const auto halo = unit->Object().Find("Halo");
    unit->PlayDirectorWithFx(Fx::Levelup);
    Wait(3);
    unit->PlayUnitFx(Fx::Levelup);
    // The duration of 2 is doubled to 4 seconds. The first play alone would have hidden the halo
    // at 4; the replay at 3 moves that to 7, between the checks at 6.9 and 7.1.
    Wait(3.9f);
    EXPECT_TRUE(halo->ActiveSelf());
    Wait(0.2f);
    EXPECT_FALSE(halo->ActiveSelf());
}

TEST_F(LegacyUnitsTest, AClonedEffectIsKeptUnlessItIsAsynchronous) {
    const auto effects = unit->Object().Find("Effects");
    for (const Fx event : {Fx::Skill2, Fx::Skill2, Fx::Skill1, Fx::Skill1}) unit->PlayUnitFx(event);
    // Both plays of Skill2 share one clone, while each asynchronous Skill1 makes its own.
    ASSERT_EQ(effects->ChildCount(), 3);
    const auto kept = effects->Child(0);
    EXPECT_EQ(kept->LocalPosition(), Vec3(0));
    EXPECT_FALSE(kept->ActiveSelf());
    // It waits for its one-second director, and then for its duration.
    Wait(1.15f);
    EXPECT_EQ(effects->ChildCount(), 1);
    EXPECT_TRUE(kept->ActiveSelf());
    // The director's 1 second and the duration of 0.25 end at 1.25, between the checks at 1.15 and
    // 1.4. The start delay of 0.5 runs alongside the director and adds nothing.
    Wait(0.25f);
    EXPECT_FALSE(kept->ActiveSelf());
}

TEST_F(LegacyUnitsTest, AFlashColoursTheFigureEvenWhenItsObjectFailsToLoad) {
    unit->PlayUnitFx(Fx::Damaged);
    EXPECT_TRUE(TakeError("Fx Instantiate Fail : Failed"));
    EXPECT_THAT(PixelAt(0, 4), IsRgb(255, 0, 0));
    Wait(0.75f);
    // At 0.75 the curve is halfway between its keys at 0.5 and 1, so it has fallen from 1 to 0.5.
    EXPECT_NEAR(unit->Materials().at(0)->material.GetColor("_FXColor").a, 0.5f, 0.15f);
    unit->ResetFxColor();
    EXPECT_THAT(PixelAt(0, 4), testing::Not(IsRgb(255, 0, 0)));
}

TEST_F(LegacyUnitsTest, AUnitFlipsPacesItsAnimatorAndKnowsItsPool) {
    // Zero is no direction of its own and leaves the unit facing the positive way. A negative flip
    // mirrors x alone and keeps the figure's size of 10.
    unit->SetFlipState(NUnit::FlipState::Zero);
    EXPECT_EQ(unit->GetFlipState(), NUnit::FlipState::Positive);
    unit->SetFlipState(NUnit::FlipState::Negative);
    EXPECT_EQ(unit->Object().Find("Body")->LocalScale(), Vec3(-10, 10, 10));
    for (const auto& [given, kept] : {std::pair{-2.0f, 0.0f}, {1.5f, 1.0f}}) {
        unit->SetMotionSpeed(given);
        EXPECT_EQ(unit->Get<Animator>()->speed, kept);
    }

    unit->SetPoolID(HeroID::Hero002);
    // The figure in the template is Hero002, so the matching ID passes quietly and another one is
    // reported.
    EXPECT_FALSE(TakeError("PoolID"));
    unit->SetPoolID(HeroID::Hero001);
    EXPECT_TRUE(TakeError("PoolID"));

    Spawn("{name: Bare, components: {HeroUnitModel: , PlayerUnit: {heroModel: .}}}");
    EXPECT_TRUE(TakeError("[NUnit] NSkeletonAnimatorController Component is not found in 'Bare'"));
}

}  // namespace
}  // namespace hexfief
