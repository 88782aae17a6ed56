/*
 * Runs battles between small squads and checks the rules for damage, healing, tactics, verdicts,
 * projectiles, walls and attack rate. Tests set table rows and squad health up before Start where
 * the fighters are to begin with them, and Freeze where only the blows of the test should count.
 * Ours and Theirs index the living fighters with heroes first. Results are read from the units,
 * from the battle's signals and from what the panel shows.
 */
#include "BattleTest.h"
#include "engine/render/text/TextRenderer.h"
#include "engine/ui/Image.h"
#include "game/battle/BattleAreaLimiter.h"
#include "game/battle/FieldProjectile.h"
#include "game/battle/GaugeBar.h"
#include "game/battle/TxtSpawner.h"
#include "game/player/Formulas.h"
#include "game/tables/TD.h"

namespace hexfief {
namespace {

using BattleRulesTest = BattleTest;

// The query must find an object that has an Image, since neither result is tested for null.
float FillOf(const char* query) { return Driver::Find(query)->Get<Image>()->FillAmount(); }

TEST_F(BattleRulesTest, ABlowPassesAffinityThenReductionThenArmour) {
    Start(MakeSquad({}, "sword_1", 1), MakeSquad({}, "axe_1", 1));
    Freeze();
    FieldUnit& victim = Theirs(0);
    // The blow is 40. In the second case 50 percent makes 20, a reduction of 25 percent leaves 15
    // and armour of 5 leaves 10. A reduction of 100 stops the blow, but 101 is ignored and only
    // the armour counts: 40 - 2 = 38. Heavy armour or a negative affinity ends at 0 and does not
    // heal.
    const struct {
        float percent, reduction, armor, lost;
    } cases[] = {{130, 0, 1, 51},  {50, 25, 5, 10}, {100, -20, 0, 48}, {100, 101, 2, 38},
                 {100, 100, 0, 0}, {100, 0, 45, 0}, {-50, 0, 0, 0}};
    for (const auto& c : cases) {
        EditRow<AffinityDataRow>("sword").valuePercents.at(size_t(ArmorType::AxeArmor)) = c.percent;
        victim.statusData.damageReduction = c.reduction;
        victim.statusData.armor = c.armor;
        // Restored for each case, so the losses do not add up and the victim survives them all.
        victim.CurHealth = 90;
        Battle().FieldUnitDamaged(Ours(0), victim, {40});
        EXPECT_NEAR(victim.CurHealth, 90 - c.lost, 1e-3) << c.percent << ' ' << c.reduction << ' ' << c.armor;
    }

    const auto numbers = TxtSpawner::Inst()->Object().GetAllInChildren<TextRenderer>();
    // Seven blows, but the three that took nothing show no number.
    ASSERT_EQ(numbers.size(), 4);
    EXPECT_EQ(numbers[1]->Text(), "10");
    EXPECT_EQ(numbers[1]->color.r, 0.5f) << "a resisted blow is grey";
    EXPECT_EQ(numbers[2]->color, kWhite);
    EXPECT_NEAR(numbers[0]->Object().Position().y, 5, 1e-3);
    // After a second the numbers have run out, and the next one reuses an object instead of adding
    // a fifth.
    Wait(1);
    TxtSpawner::Inst()->Damage({}, 1, 0);
    EXPECT_EQ(TxtSpawner::Inst()->Object().ChildCount(), 4) << "spent numbers are used again";
}

TEST_F(BattleRulesTest, AKillingBlowTakesOnlyWhatIsLeftAndTheDeadStrikeNoMore) {
    Start(MakeSquad({}, "sword_1", 1), MakeSquad({}, "sword_1", 2));
    Freeze();
    DamageInfo heard;
    Battle().OnMakeDamage.Connect(&Battle(), [&](auto, DamageInfo info, auto...) { heard = info; });
    const auto gauge = Theirs(0).Object().GetInChildren<GaugeBar>(Search::All);
    EXPECT_FALSE(gauge->Object().ActiveSelf());
    // Two points are stopped by armour, so 32 takes 30 from the side's 200. The gauge stays hidden
    // until this first wound.
    Battle().FieldUnitDamaged(Ours(0), Theirs(0), {32});
    EXPECT_TRUE(gauge->Object().ActiveSelf());
    EXPECT_EQ(driver.TextOf("Theirs/Health"), "170 / 200");

    Battle().FieldUnitDamaged(Ours(0), Theirs(0), {502});
    // The signal carries both the strength of the blow after armour, 500, and what it really took,
    // the 70 that were left.
    EXPECT_EQ(heard.damage, 500);
    EXPECT_EQ(heard.receivedDamage, 70);
    EXPECT_EQ(driver.TextOf("Theirs/Count"), "x1");
    // The balance moves by 0.8 * 100 / 2000 / 2 = 0.02 from the middle, to 0.52.
    EXPECT_NEAR(FillOf("Balance/Blue"), 0.5f + 0.8f * 100 / 2000 / 2, 1e-4);
    // The dead unit is named as the attacker, and the blow has no effect.
    Battle().FieldUnitDamaged(Theirs(0), Ours(0), {50});
    EXPECT_EQ(Ours(0).CurHealth, 100);
    EXPECT_TRUE(StepUntil([] { return !Theirs(0).Object().ActiveSelf(); }, 5));
}

TEST_F(BattleRulesTest, AHealEndsAtFullHealth) {
    Start(MakeSquad({}, "sword_1", 1), MakeSquad({}, "sword_1", 1));
    float heard = 0;
    Battle().OnMakeHeal.Connect(&Battle(), [&](auto, float amount) { heard = amount; });
    Ours(0).CurHealth = 70;
    Battle().FieldUnitHeal(Ours(0), 50);
    EXPECT_EQ(Ours(0).CurHealth, 100);
    // The signal reports the full amount offered, not the 30 that were missing.
    EXPECT_EQ(heard, 50);
}

TEST_F(BattleRulesTest, ABattleWithoutItsBackdropIsStillFought) {
    const auto ground = Map().GetTerrainTile(Entry());
    auto& row = EditRow<TerrainTileDataRow>(ground->id);
    // Both addresses are changed so that the hour of the battle does not matter.
    row.combatMapAddressDay = row.combatMapAddressNight = "nowhere";
    Start(MakeSquad({}, "sword_3", 3), MakeSquad({}, "wild_goblin", 1), ground);
    EXPECT_TRUE(TakeError("map is null : nowhere"));
    EXPECT_TRUE(StepUntil([] { return Battle().result == BattleWin::Win; }));
}

TEST_F(BattleRulesTest, TacticsChangeASidesValues) {
    Start(MakeSquad({}, "sword_1", 1), MakeSquad({}, "sword_1", 1));
    EditRow<TacticDataRow>("tactic_2").values = {0.5f, 25, 0.75f, 9};
    EditRow<TacticDataRow>("tactic_3").values = {2, -20, 1.5f, 3};
    Battle().playerTacticId = "tactic_2";
    Battle().enemyTacticId = "tactic_3";
    const auto values = [](FieldUnit& u) {
        return Vec4(u.MoveSpeed(), u.DamageReduction(), u.Damage(), u.AttackRate());
    };
    // The first and third values are factors and the second replaces the reduction: speed 9
    // becomes 4.5 or 18, and damage 16 becomes 12 or 24. The fourth is an attack rate that
    // tactic_3 applies, while under tactic_2 the rate stays 1 although its row holds 9.
    EXPECT_EQ(values(Ours(0)), Vec4(4.5f, 25, 12, 1));
    EXPECT_EQ(values(Theirs(0)), Vec4(18, -20, 24, 3));
    Wait(0.3f);
    EXPECT_TRUE(Theirs(0).IsActionPlaying("Run")) << "a charge does not march";
}

TEST_F(BattleRulesTest, SoldiersDecideAndEqualLossesDraw) {
    // The health that each side's hero and soldier have lost.
    const struct {
        Vec2 ours, theirs;
        BattleWin verdict;
        const char* banner;
    } cases[] = {{{0, 0}, {0, 0}, BattleWin::Draw, "Draw"},        {{30, 10}, {0, 41}, BattleWin::Win, "Victory"},
                 {{30, 12}, {0, 41}, BattleWin::Lose, "Defeat"},   {{0, 100}, {200, 99}, BattleWin::Lose, "Defeat"},
                 {{200, 99}, {0, 100}, BattleWin::Win, "Victory"}, {{0, 100}, {200, 100}, BattleWin::Draw, "Draw"}};
    SetConfig("battle_time", "0.2");
    Info().AddHero("hero_12", 9);
    for (const auto& c : cases) {
        Start(MakeSquad({"hero_12"}, "sword_1", 1), MakeSquad({"hero_1001"}, "sword_1", 1));
        for (const int i : {0, 1}) {
            Ours(i).CurHealth -= c.ours[i];
            Theirs(i).CurHealth -= c.theirs[i];
        }
        Wait(2);
        // The difference of the addresses is the index of the case.
        EXPECT_EQ(Battle().result, c.verdict) << &c - cases;
        EXPECT_TRUE(Driver::Find(std::string("Banners/") + c.banner));
        EXPECT_EQ(driver.TextOf("Timer/Time"), "TIME END");
        EXPECT_EQ(Ours(0).Position().x < -60, c.verdict == BattleWin::Lose) << "the loser runs";
        FinishBattle(driver);
    }
}

TEST_F(BattleRulesTest, ALateShotLandsButLeavesTheVerdict) {
    Start(MakeSquad({"hero_3"}, "sword_1", 1), MakeSquad({}, "sword_1", 1));
    Freeze();
    // Both are left with 1 health. The hero has lost more than their soldier has, so time running
    // out while the shot is in the air means defeat.
    Ours(0).CurHealth = Theirs(0).CurHealth = 1;
    Ours(0).targetUnit = &Theirs(0);
    Ours(0).PlayDirector("Attack");
    ASSERT_TRUE(StepUntil([] { return bool(Scenes::FindFirst<FieldProjectile>()); }, 1));
    TimeOut();
    EXPECT_EQ(Battle().result, BattleWin::Lose);
    // The shot then kills their last soldier, which would have won the battle a moment earlier.
    ASSERT_TRUE(StepUntil([] { return Theirs(0).IsDead(); }, 5));
    EXPECT_EQ(Battle().result, BattleWin::Lose);
}

TEST_F(BattleRulesTest, AnAttackWithoutATargetDoesNothing) {
    Start(MakeSquad({"hero_3"}, "sword_1", 1), MakeSquad({}, "sword_1", 1));
    Freeze();
    for (const int i : {0, 1}) {
        // The target is cleared for a hero who shoots and for a soldier who strikes by hand. The
        // attack still begins and switches the agent off, but it neither launches a projectile nor
        // hurts anyone.
        Ours(i).targetUnit = {};
        Ours(i).PlayDirector("Attack");
        EXPECT_FALSE(Ours(i).agent->Enabled());
    }
    Wait(0.6f);
    EXPECT_FALSE(Scenes::FindFirst<FieldProjectile>());
    EXPECT_EQ(Theirs(0).CurHealth, 100);
}

TEST_F(BattleRulesTest, HeroesKeepTheirSlotsAndTheirLevelledHealth) {
    Info().AddHero("hero_6", 4);
    const auto squad = MakeSquad({"hero_2", "hero_6", "hero_4"}, "sword_1", 1);
    const float full = KQFormula::GetHeroHp_ByLevel("hero_6", 4);
    // The first hero is dead and does not take the field, so Ours(0) is the second hero of the
    // squad and Ours(1) the third. The panel keeps the squad's own numbering: OurHero0 stays empty
    // and OurHero2 belongs to Ours(1).
    squad->heroInfos[0].hp = 0;
    squad->heroInfos[2].hp /= 2;
    Start(squad, MakeSquad({"hero_1003"}, "sword_1", 1));
    Freeze();
    EXPECT_EQ(Ours(0).CurHealth, full);
    EXPECT_EQ(Ours(0).Damage(), TD::Hero("hero_6")->damage + 4 * TD::Hero("hero_6")->damageLevel);
    EXPECT_EQ(Theirs(0).Damage(), TD::Hero("hero_1003")->damage + 4 * TD::Hero("hero_1003")->damageLevel)
        << "a foe fights at the level at which he appears";

    // With armour and reduction gone, a blow of a quarter of the full health leaves exactly 0.75
    // on the gauge.
    Ours(0).statusData.armor = Ours(0).statusData.damageReduction = 0;
    Battle().FieldUnitDamaged(Theirs(0), Ours(0), {full / 4});
    EXPECT_EQ(FillOf("OurHero0/Fill"), 0);
    EXPECT_FLOAT_EQ(FillOf("OurHero1/Fill"), 0.75f);
    EXPECT_FLOAT_EQ(FillOf("OurHero2/Fill"), 0.5f);
    EXPECT_FALSE(Driver::Find("TheirHero1"));

    const auto camera = Scenes::FindPath("FollowView")->Get<VirtualCamera>();
    driver.TapUi("OurHero2");
    EXPECT_EQ(camera->follow, Ours(1).trVCamOffset);
    Kill(Ours(1));
    // The camera must not stay on a hero who has died.
    EXPECT_NE(camera->follow, Ours(1).trVCamOffset);
}

TEST_F(BattleRulesTest, TheWallsCloseInAndEndAPush) {
    SetConfig("battle_zone_shrink_speed", "60");
    Start(MakeSquad({}, "sword_1", 1), MakeSquad({}, "sword_1", 2));
    Freeze();
    // The walls settle 10 beyond the outermost fighters: -30 gives -40 and 40 gives 50.
    Ours(0).Object().SetPosition({-30, 0, 0});
    Theirs(0).Object().SetPosition({-27, 0, 0});
    Theirs(1).Object().SetPosition({40, 0, 0});
    Wait(1);
    const auto& edges = Global<BattleAreaLimiter::Edges>();
    EXPECT_NEAR(edges.LeftMostX, -40, 1.01);
    EXPECT_NEAR(edges.RightMostX, 50, 1.01);

    // With the far fighter dead the rest stand 3 apart, and the configured minimum width decides
    // where the walls stop.
    Kill(Theirs(1));
    Wait(1);
    EXPECT_NEAR(edges.RightMostX - edges.LeftMostX, TD::Config_Float(TD::ID_battle_zone_shrink_min_width), 1.01);

    Theirs(0).statusData.knockBackChance = 100;
    Theirs(0).statusData.knockBackForce = 25;
    Ours(0).ApplyKnockBack(Theirs(0));
    Wait(0.1f);
    // The push lifts trFxRoot and not the unit itself, and it has to be back at 0 once the push is
    // over.
    EXPECT_GT(Ours(0).trFxRoot->LocalPosition().y, 0.5f);
    Wait(0.5f);
    // The unit is pushed towards the left wall and comes to rest about 1 inside it.
    EXPECT_NEAR(Ours(0).Position().x, edges.LeftMostX + 1, 1);
    EXPECT_NEAR(Ours(0).trFxRoot->LocalPosition().y, 0, 1e-4);

    // This push goes along kForward, across the direction that the two walls limit, so here the
    // ground itself has to hold the unit.
    Ours(0).Object().SetPosition(Theirs(0).Position() + kForward * 3.0f);
    Theirs(0).statusData.knockBackForce = 100;
    Ours(0).ApplyKnockBack(Theirs(0));
    Wait(0.6f);
    EXPECT_TRUE(Ours(0).agent->IsOnNavMesh()) << "nobody is thrown off the ground";
}

TEST_F(BattleRulesTest, AUnitStrikesAtItsRate) {
    EditRow<UnitDataRow>("sword_1").attackRate = 2;
    // The target must outlive the test and do no damage, since the signal counts health changes on
    // either side. Without knockback it also stays within reach.
    EditRow<UnitDataRow>("axe_1").health = 1e5;
    EditRow<UnitDataRow>("axe_1").damage = EditRow<UnitDataRow>("sword_1").knockbackChance = 0;
    Start(MakeSquad({}, "sword_1", 1), MakeSquad({}, "axe_1", 1));
    int blows = 0;
    Battle().OnTeamHpChanged.Connect(&Battle(), [&] { ++blows; });
    ASSERT_TRUE(StepUntil([&] { return blows == 1; }));
    // Two blows a second make 10 in 5 seconds, and with the first that is 11. The extra quarter of
    // a second keeps the count away from the moment of a blow.
    Wait(5.25f);
    EXPECT_EQ(blows, 11);
}

TEST_F(BattleRulesTest, EveryRowsFighterGetsToHurtAFoe) {
    EditRow<UnitDataRow>("wild_crab").health = 1e5;
    std::vector<std::shared_ptr<SquadInfo>> squads;
    // Heroes are sent in without soldiers, so that a hero has to land the blow himself.
    for (const auto& hero : TD::Heros()) squads.push_back(MakeSquad({hero->id}, "sword_1", 0));
    for (const auto& unit : TD::Units()) squads.push_back(MakeSquad({}, unit->id, 1));
    SetConfig("battle_spawn_pos", "15");
    for (const auto& squad : squads) {
        Start(squad, MakeSquad({}, "wild_crab", 1));
        // The fighter cannot fall before its first blow, and the crab has enough health to take
        // it, so a failure means that the row's attack never lands.
        Ours(0).IsInvincible = true;
        EXPECT_TRUE(StepUntil([] { return Theirs(0).HealthRatio() < 1; }, 10)) << Ours(0).id;
        // The battle is ended and left each time, because the next round starts another.
        TimeOut();
        FinishBattle(driver);
    }
}

}  // namespace
}  // namespace hexfief
