/*
 * Pins down the arithmetic and the rules of combat: damage, skills, pace, knock-back, arrows,
 * spells, line-up and results. Plain rows give round figures, so each expected number can be
 * worked out by hand. Tests of a single rule mostly use Stand and cause the blow or spell
 * themselves, while those about behaviour use Begin and let the units fight. Several start from
 * missing data and check that the combat still opens and ends.
 */
#include "ArenaTest.h"
#include "engine/animation/Skeleton.h"
#include "game/combat/ProjectileArrow.h"

namespace hexfief {
namespace {

using CombatRulesTest = ArenaTest;
using enum SpellValueType;

float Blow(CombatUnit& attacker, CombatUnit& target) {
    const float before = target.info.remainHealth;
    CombatManager::Inst()->mediator.ProcessAttack({attacker, target});
    // Puts the old health back and returns what was lost: from 1000 down to 930 gives 70, with
    // 1000 restored. Repeated blows therefore start level, but other results of the blow, such as
    // a knock-back, remain.
    return before - std::exchange(target.info.remainHealth, before);
}

// The base is 100 damage against 20 percent and then 10 flat armour: 100 x 0.8 - 10 = 70. A
// critical hit adds 50 percent before armour: 150 x 0.8 - 10 = 110. Magic passes armour by and
// keeps its 100.
TEST_F(CombatRulesTest, ABlowMeetsCriticalHitsArmourAndSpells) {
    auto& attacker = Plain("unit_militia");
    auto& target = Plain("monster_slime");
    attacker.critMult = 50;
    target.armorRatio = 20;
    target.armorFlat = 10;
    Stand({{"monster_slime", 1}}, {{"unit_militia", 1}});

    const struct {
        const char* what;
        CombatAttackType type;
        float critChance;
        // Buffs add the largest and the smallest: 30, 25 and 10 give 40, and a lone 20 is both, so
        // it also gives 40. Either way 140 x 0.8 - 10 = 102. Debuffs take the greatest size
        // whatever its sign, so -50 halves the damage: 50 x 0.8 - 10 = 30. A debuff of 300 stops
        // at a tenth of the damage, which is 10.
        std::vector<CombatStatusEffect> onAttacker, onTarget;
        // Taking 80 percent off the flat armour leaves 2, so 80 - 2 = 78. A lone armour buff of
        // 500 counts twice and raises 10 to 110; 80 - 110 would be negative, and the result stops
        // at 0.
        float expected;
    } cases[] = {
        {"plain", CombatAttackType::Melee, 0, {}, {}, 70},
        {"critical", CombatAttackType::Melee, 100, {}, {}, 110},
        {"magic", CombatAttackType::MagicProjectile, 0, {}, {}, 100},
        {"a lone buff counts twice", CombatAttackType::Melee, 0, {{IncPctDamage, 20}}, {}, 102},
        {"of three, two",
         CombatAttackType::Melee,
         0,
         {{IncPctDamage, 30}, {IncPctDamage, 25}, {IncPctDamage, 10}},
         {},
         102},
        {"the strongest debuff", CombatAttackType::Melee, 0, {{DecPctDamage, 20}, {DecPctDamage, -50}}, {}, 30},
        {"a tenth is left", CombatAttackType::MagicProjectile, 0, {{DecPctDamage, 300}}, {}, 10},
        {"stripped armour", CombatAttackType::PhysicProjectile, 0, {}, {{DecPctArmorFlat, 80}}, 78},
        {"armour never heals", CombatAttackType::Melee, 0, {}, {{IncPctArmorFlat, 500}}, 0},
    };
    for (const auto& c : cases) {
        // The units are already on the field, so these changes work because a blow reads the row
        // afresh.
        attacker.attackType = c.type;
        attacker.critChance = c.critChance;
        // The whole list is replaced, so no effect carries over from the case before.
        Theirs().info.efxs = c.onAttacker;
        Ours().info.efxs = c.onTarget;
        EXPECT_NEAR(Blow(Theirs(), Ours()), c.expected, 0.01f) << c.what;
    }
}

TEST_F(CombatRulesTest, TheLordHelpsHisOwnSideByHisBestSkillOfEachKind) {
    Plain("unit_militia").armorFlat = 10;
    Plain("unit_hunter");
    const auto learn = [&](const std::string& id, PassiveSkillType type, float figure) {
        // The id is added to the lord's skills and its row is edited in the same step.
        auto& skill = EditRow<PassiveSkillDataRow>(setUp.passiveSkillIds.emplace_back(id));
        skill.passiveSkillType = type;
        skill.passiveFigure = figure;
    };
    learn("a", PassiveSkillType::CloseRangeAttack, 50);
    learn("b", PassiveSkillType::CloseRangeAttack, 20);
    learn("c", PassiveSkillType::LordAttack, 3);
    learn("d", PassiveSkillType::HP, 20);
    learn("e", PassiveSkillType::LongRangeDefense, 100);
    // An id without a row is reported and passed over; the other skills must still count.
    setUp.passiveSkillIds.push_back("forgotten");
    setUp.baseAttack = 2;
    setUp.baseDefence = 10;
    SetConfig("lord_status_attack_unit", "2");
    SetConfig("lord_status_defence_unit", "5");
    Stand({{"unit_militia", 1}, {"unit_hunter", 1}}, {{"unit_militia", 1}, {"unit_hunter", 1}});
    EXPECT_TRUE(TakeError("passiveSkillId: forgotten is not found"));

    // Attack is 2 + 3 = 5 points at 2 percent each, so 1.1. Of the two close-range skills the
    // better one gives 1.5 and the other adds nothing. 100 x 1.1 x 1.5 = 165, less the foe's
    // unaided armour of 10, is 155.
    EXPECT_NEAR(Blow(Ours(), Theirs()), 100 * 1.1f * 1.5f - 10, 0.01f);
    // Defence is 10 points at 5 percent each, so armour of 10 becomes 15.
    EXPECT_NEAR(Blow(Theirs(0), Ours()), 100 - 15, 0.01f);
    // Against the hunter the long-range skill doubles that 15 to 30, which leaves 70 of the blow.
    EXPECT_NEAR(Blow(Theirs(1), Ours()), 100 - 30, 0.01f);
    EXPECT_FLOAT_EQ(Ours(1).info.AttackRange(), 1);
    EXPECT_FLOAT_EQ(Theirs(1).info.AttackRange(), 0);

    Ours().TakeDamage(300);
    Ours().TakeHeal(5000);
    // The skill raises 1000 health to 1200. After the loss of 300, a heal of 5000 stops at that
    // raised limit.
    EXPECT_FLOAT_EQ(Ours().info.remainHealth, 1200);
    EXPECT_FLOAT_EQ(Theirs().info.Health(), 1000);
}

TEST_F(CombatRulesTest, AUnitStrikesAtItsPaceAndTurnsToTheNextFoe) {
    auto& fighter = Plain("unit_militia");
    fighter.attackSpeed = 2;
    fighter.attackRange = 4;
    // Each slime takes ten blows, the tenth for its last 50. That makes twenty blows with 19 gaps,
    // or 9.5 seconds, and the tolerance leaves little room for a pause at the change of target.
    Plain("monster_slime").health = 950;
    Begin({{"unit_militia", 1}}, {{"monster_slime", 2}});
    // Enough health that the fighter outlasts the foes whatever they do.
    Ours().info.remainHealth = 1e6f;
    ASSERT_TRUE(StepUntil([] { return Theirs(0).info.remainHealth + Theirs(1).info.remainHealth < 1900; }));
    const double first = Time::Now();
    EXPECT_EQ(FightCombat(driver, false), CombatWinType::Win);
    // Twenty blows, half a second apart.
    EXPECT_NEAR(Time::Now() - first, 19 * 0.5, 0.8);
}

TEST_F(CombatRulesTest, NoSwingStartsAtAFallenFoeAndABlowThatLandsTooLateIsQuietlyLost) {
    Plain("unit_militia");
    Plain("monster_slime");
    // The second slime keeps the enemy side alive, so the combat does not end when the first one
    // falls.
    Stand({{"unit_militia", 1}}, {{"monster_slime", 2}});
    Ours().info.attackTarget = Theirs(0);
    Ours().info.behaviourState = BehaviourState::AttackTarget;
    Theirs(0).TakeDamage(1e6f);
    Step();
    EXPECT_FALSE(Ours().IsActionPlaying("Attack"));
    EXPECT_EQ(Ours().info.behaviourState, BehaviourState::Idle);

    std::vector<std::string> warnings;
    // The sink writes to a local list, so the previous one is kept and put back before the list
    // goes out of scope.
    const Log::Sink outer = Log::SetSink([&](LogLevel level, std::string_view line) {
        if (level == LogLevel::Warning) warnings.emplace_back(line);
    });
    EXPECT_EQ(Blow(Ours(), Theirs(0)), 0);
    Log::SetSink(outer);
    EXPECT_THAT(warnings, testing::IsEmpty());

    // The same orders against a living foe do start a swing, which shows that the earlier
    // stillness came from the fallen target.
    Ours().info.attackTarget = Theirs(1);
    Ours().info.behaviourState = BehaviourState::AttackTarget;
    Step();
    EXPECT_TRUE(Ours().IsActionPlaying("Attack"));
}

TEST_F(CombatRulesTest, AUnitThatHasPassedEveryFoeTurnsBack) {
    // With no sight range on either side, neither can notice the other by nearness.
    EditRow<CombatUnitDataRow>("unit_champion").sightRange = EditRow<CombatUnitDataRow>("monster_slime").sightRange = 0;
    Begin({{"unit_champion", 1}}, {{"monster_slime", 1}});
    // Puts the champion far past the foe, where walking straight on would never meet it.
    Ours().Object().SetPosition({50, 0, 0});
    Step(3);
    EXPECT_EQ(Ours().info.behaviourState, BehaviourState::MoveToCloseTarget);
    EXPECT_EQ(FightCombat(driver, false), CombatWinType::Win);
}

TEST_F(CombatRulesTest, AKnockBackEndsOnTheGroundInsideTheFieldAndSparesTheDead) {
    auto& attacker = Plain("unit_militia");
    attacker.knockbackChance = 100;
    attacker.knockbackPower = 30;
    Plain("monster_slime").weight = 2;
    // One slime is thrown about and finally killed; the other keeps the fight from being won at
    // that moment.
    Stand({{"unit_militia", 1}}, {{"monster_slime", 2}});
    Ours().Object().SetPosition({0, 0, 0});
    Theirs().Object().SetPosition({4, 0, 0});
    Blow(Ours(), Theirs());
    Wait(0.4f);
    // Caught in flight near its height of 10. It lands at x = 24, having started at 4.
    EXPECT_NEAR(Theirs().Object().Position().y, 10, 0.2f);
    Wait(0.7f);
    EXPECT_NEAR(Theirs().Object().Position().x, 24, 0.01f);

    Theirs().TakeKnockBack({30, 0, 0}, 5, 1);
    Wait(0.3f);
    // A second push arrives while the first is still under way. It points far outside the field,
    // so the flight ends at the corner (87, 0, -11), on the ground and with the collider on again.
    Theirs().TakeKnockBack({500, 0, -500}, 5, 1);
    Wait(1.2f);
    EXPECT_NEAR(glm::distance(Theirs().Object().Position(), Vec3(87, 0, -11)), 0, 0.01f);
    EXPECT_TRUE(Theirs().Get<Collider>()->Enabled());

    Theirs().TakeKnockBack({0, 0, 0}, 5, 0.5f);
    // Killed in mid-flight. When the half-second push runs out, its end must neither break off the
    // death animation nor switch the collider back on.
    Theirs().TakeDamage(Theirs().info.remainHealth);
    Wait(0.7f);
    EXPECT_TRUE(Theirs().IsActionPlaying("Death"));
    EXPECT_FALSE(Theirs().Get<Collider>()->Enabled());
    Wait(2);
    // Further damage to a dead unit must leave it dead.
    Theirs().TakeDamage(1);
    EXPECT_EQ(Theirs().info.liveState, CombatUnitLiveState::Dead);
}

TEST_F(CombatRulesTest, AnArrowPassesFriendsAndStrikesTheFirstFoeEvenForADeadArcher) {
    Plain("unit_hunter");
    Plain("monster_slime");
    Stand({{"unit_hunter", 2}}, {{"monster_slime", 2}});
    Ours(1).Object().SetPosition({2, 0, 0});
    Theirs(0).Object().SetPosition({5, 0, 0});
    Theirs(1).Object().SetPosition({9, 0, 0});
    const auto shoot = [](Vec3 to) {
        const auto arrow = InstantiateAt(LoadTemplate("Projectiles/Arrow"), {0, 2, 0})->Get<ProjectileArrow>();
        arrow->info = {true, Ours(), to};
        arrow->StartTravel();
        return arrow;
    };
    // The first arrow's line runs through our second unit at x = 2 and both foes, at 5 and 9. The
    // other flies along z, where nobody stands, so that its arc can be measured.
    const auto hit = shoot({9, 2, 0}), miss = shoot({0, 2, 12});
    // The archer dies after both arrows have left, and the one that hits must still deal its 100.
    Ours().TakeDamage(1000);
    // The template's arrow flies 36 units a second, over an arc whose top stands 6 x tan 27 degrees above the ground.
    float top = 0;
    int frames = 0;
    // 12 units at 36 a second take a third of a second, or 20 frames at 60 a second. The limit of
    // 120 frames ends the loop if the arrow never gets there.
    for (; miss->Object().Position().z < 12 && frames < 120; ++frames) {
        Step();
        top = std::max(top, miss->Object().Position().y);
    }
    EXPECT_NEAR(frames, 60 * 12 / 36, 1);
    EXPECT_NEAR(top, 6 * std::tan(glm::radians(27.0f)), 0.05f);
    Wait(2);
    EXPECT_FALSE(hit || miss);
    EXPECT_EQ(Ours(1).info.remainHealth, 1000);
    EXPECT_NEAR(Theirs(0).info.remainHealth, 900, 0.01f);
    EXPECT_EQ(Theirs(1).info.remainHealth, 1000);

    const auto orphan = shoot({9, 2, 0});
    // Unlike death, this removes the archer altogether. The arrow must still vanish, and the foe
    // stays at the 900 left by the first hit.
    Destroy(Ours().Object());
    Wait(2);
    EXPECT_FALSE(orphan);
    EXPECT_NEAR(Theirs(0).info.remainHealth, 900, 0.01f) << "an archer who has left the field strikes nobody";
}

TEST_F(CombatRulesTest, TheFirstResultStandsAndNoneIsTakenBeforeTheFight) {
    Open({{"unit_militia", 1}}, {{"monster_slime", 1}});
    // Sent before the fight runs, so it has to be logged and dropped. Otherwise the win below
    // could not be recorded.
    Combat().OnPlayerLose.Emit();
    EXPECT_TRUE(Logged("player lose event is called but sceneState is not Play. sceneState: Initializing"));
    UntilCombatBegins(driver);
    Theirs().TakeDamage(1e6f);
    // With both sides now wiped out, the defeat arrives second and finds the scene already waiting
    // for the exit, so the win stands.
    Ours().TakeDamage(1e6f);
    EXPECT_EQ(Fight().winType, CombatWinType::Win);
    EXPECT_TRUE(Logged("sceneState: WaitToTouchExit"));
}

TEST_F(CombatRulesTest, ASpellWearsOffAndNeedsNeitherItsEffectNorItsTargetsToLast) {
    auto& card = EditRow<SpellcardDataRow>("spell_013");
    card.addressEfx = "Spells/lost";
    // Slows by 50 percent for 2 seconds, with an effect address that leads nowhere.
    card.value_1 = 50;
    card.value_1_1 = 2;
    Stand({{"unit_militia", 1}}, {{"monster_slime", 6}});
    // Read before the cast, as the measure for both the slowed and the restored speed.
    const float speed = Theirs().info.MoveSpeed();
    Combat().mediator.ProcessSpell({"spell_013", Fight().enemyUnits});
    Step(2);
    // Five of the six targets are destroyed while the spell lasts, and the survivor must still be
    // slowed and then released.
    for (int i = 1; i < 6; ++i) Destroy(Theirs(i).Object());
    // Just under the two seconds the speed is still halved; the next 0.3 carries it past the end.
    Wait(1.8f);
    EXPECT_TRUE(TakeError("Spells/lost"));
    EXPECT_FLOAT_EQ(Theirs().info.MoveSpeed(), speed / 2);
    Wait(0.3f);
    EXPECT_FLOAT_EQ(Theirs().info.MoveSpeed(), speed);
}

TEST_F(CombatRulesTest, EachSideDrawsUpInItsColumnsAtItsScaleAndOnlyTheEnemyIsTinted) {
    const std::map<std::string, std::pair<CombatPosType, float>> kinds{{"unit_militia", {CombatPosType::Front, 0.8f}},
                                                                       {"unit_pikeman", {CombatPosType::Mid, 4}},
                                                                       {"unit_hunter", {CombatPosType::Back, 5}}};
    IdCounts army;
    for (const auto& [id, kind] : kinds) {
        auto& row = EditRow<CombatUnitDataRow>(id);
        std::tie(row.combatPosType, row.combatModelScale) = kind;
        army[id] = 4;
    }
    Open(army, army);
    // The scene's columns stand at 16, 24 and 32 from the middle, each 8 wide and 24 deep around z = 1.
    for (const bool isPlayer : {true, false}) {
        ASSERT_EQ(Fight().Side(isPlayer).size(), 12);
        for (const auto& unit : Fight().Side(isPlayer)) {
            const auto [column, scale] = kinds.at(unit->info.id);
            const Vec3 at = unit->Object().Position();
            // The player's columns lie at negative x and the enemy's at positive x. The margins
            // are half a column, 4 across and 12 deep, plus 0.5.
            EXPECT_NEAR(at.x, (isPlayer ? -8.0f : 8.0f) * float(2 + int(column)), 4.5f) << unit->info.id;
            EXPECT_NEAR(at.z, 1, 12.5f);
            // The sign is left out, so a model mirrored to face the other way passes as well.
            EXPECT_EQ(glm::abs(unit->trModel->LocalScale()), Vec3(scale));
            const auto* tint = unit->skeletonRenderer->material.Find("_TintColor");
            // A material without the tint property counts as no value, so our side must lack the
            // tint altogether and not merely carry a neutral one.
            EXPECT_EQ(tint ? std::optional(unit->skeletonRenderer->material.GetColor("_TintColor")) : std::nullopt,
                      isPlayer ? std::nullopt : Color::Parse("#A18E90"));
        }
    }
}

TEST_F(CombatRulesTest, ACombatOpensAndEndsWhateverIsMissing) {
    setUp.combatMapId = "nowhere";
    EditRow<CombatUnitDataRow>("unit_archer").addressPrefab = "CombatUnits/lost";
    // An unknown id, a lost prefab and a count of zero together leave no enemy standing, so the
    // player wins at once.
    Begin({{"unit_militia", 1}}, {{"nobody", 2}, {"unit_archer", 2}, {"monster_slime", 0}});
    EXPECT_TRUE(TakeError("id : nowhere") && TakeError("nobody") && TakeError("CombatUnits/lost"));
    EXPECT_TRUE(Scenes::FindPath("Scenery/Battlefield"));
    EXPECT_EQ(Fight().winType, CombatWinType::Win);

    setUp.combatMapId = "forest_night";
    Begin({}, {});
    // With both sides empty, the player's own empty side decides the result.
    EXPECT_EQ(Fight().winType, CombatWinType::Lose);
    // The share of 0 in 0 cannot be divided out, so the bar has to fall back to a half.
    EXPECT_FLOAT_EQ(driver.Find("Counter/Bar/Ours")->LocalScale().x, 0.5f) << "nobody against nobody is even";
}

TEST_F(CombatRulesTest, ASideWipedOutUnderTheOpeningBannerStillLoses) {
    // Open, not Begin, so that the card can be cast before the fight is under way.
    Open({{"unit_militia", 1}}, {{"monster_slime", 3}}, {"spell_005"});
    Wait(0.3f);
    CastCard(driver, CardsInHand().at(0));
    Wait(0.6f);
    EXPECT_EQ(Fight().GetLiveEnemyUnitCount(), 0);
    // The enemies are already gone, but no result is taken until play begins; the win then
    // follows.
    EXPECT_EQ(Fight().winType, CombatWinType::NotFinished);
    EXPECT_EQ(FightCombat(driver), CombatWinType::Win);
}

TEST_F(CombatRulesTest, EveryUnitCanHurtAFoe) {
    auto& post = Plain("post");
    // Copying the golem's row overwrites the id too, so it is set back to "post". Without damage,
    // speed or flat armour the post stands still, deals nothing and lets small blows show.
    post = *TD::CombatUnit("monster_golem");
    post.id = "post";
    post.damage = post.moveSpeed = post.armorFlat = 0;
    for (const CombatUnitDataRow* row : TD::CombatUnits()) {
        // The post is in the same table as the units and is not matched against itself.
        if (row == &post) continue;
        Begin({{row->id, 1}}, {{"post", 1}});
        // Any loss of health will do. The limit of 10 makes a unit that cannot strike fail under
        // its own id.
        EXPECT_TRUE(StepUntil([&] { return Theirs().info.remainHealth < post.health; }, 10)) << row->id;
    }
}

}  // namespace
}  // namespace hexfief
