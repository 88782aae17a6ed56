/*
 * Builds squads from the three sources there are here, a player's team, a monster row and a spawn
 * row, and checks the sums taken over them. The constructor fills in two like heroes, "a" and "b",
 * and a soldier type "men", so the expected health can be worked out by hand. The last test sets
 * the members directly to mix living and dead.
 */
#include "game/field/SquadInfo.h"
#include "game/player/Formulas.h"
#include "support/PlayerTest.h"

namespace hexfief {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;

class SquadInfoTest : public PlayerTest {
protected:
    SquadInfoTest() {
        for (const char* id : {"a", "b"}) {
            auto& hero = EditRow<HeroDataRow>(id);
            hero.health = 100;
            // Health comes to 100 + 10 * level: 110 at level 1, 120 at 2, 130 at 3 and 140 at 4.
            hero.healthLevel = 10;
            hero.damage = 5;
            hero.leadership = 10;
            hero.leadershipGrowth = 2;
            hero.levelAppearance = 4;
        }
        auto& unit = EditRow<UnitDataRow>("men");
        unit.health = 7;
        unit.unitType = UnitType::Spear;
    }
};

TEST_F(SquadInfoTest, ATeamBringsItsHeroesAtThePlayersLevels) {
    info->AddHero("b", 3);
    SquadInfo squad;
    squad.InitFromUnitTeam({6, {"a", "b"}, "men", 2});

    EXPECT_THAT(squad.heroInfos, ElementsAre(FieldsAre("a", 1, 110, true, 0), FieldsAre("b", 3, 130, false, 1)));
    EXPECT_THAT(squad.unitHps, ElementsAre(7, 7));
    EXPECT_EQ(squad.selectedIdx, 6);
    EXPECT_EQ(squad.stamina, TD::Config_Int(TD::ID_field_stamina_max));
    EXPECT_EQ(squad.GetSquadLeadership(), 14);

    SquadInfo alone;
    // No soldier type and no soldiers: the condition reads 0/0 and the hero's 110 is the whole
    // health.
    alone.InitFromUnitTeam({0, {"a"}, "", 0});
    EXPECT_EQ(alone.GetUnitConditionString(), "0/0");
    EXPECT_EQ(alone.GetTotalHp(), 110);
}

TEST_F(SquadInfoTest, EnemiesComeFromMonsterAndSpawnRows) {
    auto& monster = EditRow<MonsterDataRow>("pack");
    auto& spawn = EditRow<SpawnDataRow>("guard");
    monster.heroId = "a";
    monster.heroLevel = 2;
    spawn.heroIds = {"b"};
    // The 9 does not count. The hero comes at its levelAppearance of 4, so the squad has 140 + 3 *
    // 7 = 161.
    spawn.heroLevels = {9};
    monster.unitId = spawn.unitId = "men";
    monster.unitCount = spawn.unitCount = 3;

    SquadInfo pack;
    pack.InitFromMonsterId("pack");
    EXPECT_EQ(pack.GetTotalHp(), 120 + 21);
    EXPECT_EQ(pack.stamina, 0);
    EXPECT_EQ(pack.selectedIdx, -1);

    const auto guard = SquadInfo::FromSpawnId("guard");
    EXPECT_EQ(guard->GetTotalHp(), 140 + 21) << "at the level at which its hero appears";
    EXPECT_EQ(guard->factionType, FactionType::Enemy);
    EXPECT_EQ(guard->unitType, UnitType::Spear);

    EXPECT_FALSE(SquadInfo::FromSpawnId("nobody"));
    EXPECT_TRUE(TakeError("SpawnData is null. id: nobody"));
}

TEST_F(SquadInfoTest, SumsTellTheLivingFromTheDead) {
    SetConfig("power_soldier_hp", "2");
    SetConfig("power_soldier_attack", "10");
    SetConfig("power_hero_hp", "0.5");
    SetConfig("power_hero_attack", "3");
    SquadInfo squad;
    // Soldiers at 0 or below count as dead, hence 2/4. The total takes the living only, 5 + 3 + 40
    // = 48, whereas the heroes' sum keeps the negative value, 40 - 10 = 30.
    squad.unitHps = {5, 0, -2, 3};
    squad.heroInfos = {{"a", 1, 40, false, 0}, {"b", 1, -10, false, 1}};

    EXPECT_EQ(squad.GetUnitConditionString(), "2/4");
    EXPECT_EQ(squad.GetTotalHp(), 48);
    EXPECT_EQ(squad.GetCurrentHeroHp(), 30);
    EXPECT_EQ(squad.GetLeaderIdOrFirst(), "a");
    // Soldiers: 2 living * 10, and (5 + 0 - 2 + 3) * 2 = 12. Each hero adds damage 5 * 3 = 15 and
    // half its health, 20 and -5. So power lets negative health lower the result, 77 in all.
    EXPECT_EQ(KQFormula::GetSquadPower(squad), (20 + 12) + (15 + 20) + (15 - 5));
    EXPECT_TRUE(Logged("unit hp is less than 0. hp : -2"));
}

}  // namespace
}  // namespace hexfief
