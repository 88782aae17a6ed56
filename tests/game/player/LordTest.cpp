/*
 * Pins down how a lord turns experience into levels and skills into bonuses, and how team, hero
 * and enemy power come out of the tables. The fixture writes small round level rows, and each test
 * adds the config and rows it needs, so the expected numbers can be worked out by hand. The tests
 * then act on the lord or the formulas and read results from the lord, the event log or the open
 * panels.
 */
#include "game/player/Formulas.h"
#include "game/tables/TD.h"
#include "game/ui/UIManager.h"
#include "support/PlayerTest.h"

namespace hexfief {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

class BlankPanel final : public NPanel {};
HEXFIEF_COMPONENT(BlankPanel);

class LordTest : public PlayerTest {
protected:
    LordTest() {
        for (int level = 1; level <= 4; ++level) {
            auto& row = EditRow<LordLevelDataRow>(Format("lv_{0}", level));
            row.reqExp = 100 * level;
            row.lordCommand = 2;
        }
    }

    static std::string Skill(PassiveSkillType type, int level, float figure) {
        const std::string id = PlayInfo::GetPassiveSkill(type, level);
        EditRow<PassiveSkillDataRow>(id).passiveFigure = figure;
        return id;
    }

    Lord& lord = *info->PlayerLord;
};

TEST_F(LordTest, ExperienceBringsOneLevelAtATimeUpToTheCap) {
    SetConfig("max_lord_level", "3");
    lord.AddSkill(Skill(PassiveSkillType::Exp, 1, 25));
    lord.SetCommand(10);
    const int stats = lord.Attack() + lord.Defence() + lord.Luck();
    EventLog log;

    // The skill adds 25 percent, so 400 becomes 500. Level 1 uses up 100 of it, leaving 400 as
    // current experience. That already covers the 200 asked by level 2, yet one call raises one
    // level.
    lord.AddExp(400);
    EXPECT_THAT(log.Take(), ElementsAre(GameEvent::LordLevelUp, GameEvent::UpdateExp));
    EXPECT_EQ(lord.Level, 2);
    EXPECT_EQ(info->GetCurrentExp(), 400);
    EXPECT_EQ(info->GetNextLevelExp(), 200);
    EXPECT_EQ(lord.Command(), 12);
    EXPECT_EQ(lord.Attack() + lord.Defence() + lord.Luck(), stats + 1);

    // Adding nothing still takes the next level that is due. At the cap of 3 a further gain is
    // dropped whole, so Exp() stays at the running total of 500.
    lord.AddExp(0);
    log.Take();
    lord.AddExp(1000);
    EXPECT_THAT(log.Take(), IsEmpty());
    EXPECT_EQ(lord.Level, 3);
    EXPECT_EQ(lord.Exp(), 500);
}

TEST_F(LordTest, ASecondLevelUpWaitsForTheFirstOnesPopup) {
    AddContent("{name: PopupLevelUp, rect: {stretch: all}, components: {BlankPanel: }}");
    lord.AddExp(100);
    lord.AddExp(200);
    for (int shown = 0; shown < 2; ++shown) {
        Step(5);
        EXPECT_EQ(UIManager::OpenPanels().size(), 1u);
        UIManager::Close("PopupLevelUp");
    }
    Step(5);
    EXPECT_THAT(UIManager::OpenPanels(), IsEmpty());
}

TEST_F(LordTest, TheHighestLevelOfASkillCountsAndOnlyTheNextIsOffered) {
    const auto type = PassiveSkillType::LordCommand;
    const std::string first = Skill(type, 1, 2), second = Skill(type, 2, 5.9f), third = Skill(type, 3, 9);
    lord.SetCommand(10);
    lord.AddSkill(first);
    lord.AddSkill(second);
    EXPECT_THAT(lord.PassiveSkillIds, ElementsAre(second));
    lord.AddSkill(first);
    // Adding level 1 again does not displace level 2, and its 5.9 counts as 5: 10 + 5.
    EXPECT_EQ(lord.Command(), 15);

    const auto offers = info->GetRandomPassiveSkills(1000);
    EXPECT_EQ(offers.size(), EnumValues<PassiveSkillType>().size() - 1);
    EXPECT_THAT(offers, testing::AllOf(Contains(third), Not(Contains(first)), Not(Contains(second))));
}

TEST_F(LordTest, TeamsCountLevelsGainedAndBattlesCountLevels) {
    for (const auto& [key, value] : {std::pair("power_hero_hp", "0.5"),
                                     {"power_hero_attack", "2"},
                                     {"power_soldier_hp", "0.25"},
                                     {"power_soldier_attack", "3"}}) {
        SetConfig(key, value);
    }
    for (const char* id : {"owned", "lent"}) {
        auto& hero = EditRow<HeroDataRow>(id);
        hero.health = 100, hero.healthLevel = 10, hero.damage = 8, hero.damageLevel = 1;
        hero.leadership = 10, hero.leadershipGrowth = 1.5f;
        hero.unitTalentCavalry = 1, hero.unitTalentAxe = 3;
    }
    auto& soldier = EditRow<UnitDataRow>("soldier");
    soldier.health = 21, soldier.damage = 4;
    info->AddHero("owned", 3);
    const UnitTeam team{.HeroIds = {"lent", "owned"}, .UnitId = "soldier", .UnitCount = 2};

    // The lent hero counts as level 1: 100 * 0.5 and 8 * 2. The owned one has gained two levels:
    // 120 * 0.5 and 10 * 2. Two soldiers give 10.5, cut to 10, and 24.
    EXPECT_EQ(ORVAExtension::GetTeamPower(team), (50 + 16) + (60 + 20) + 10 + 24);
    // Leadership is 10 and 13; the average of 11.5 is cut to 11.
    EXPECT_EQ(ORVAExtension::GetLeadCount(team), 11);
    EXPECT_THAT(team.GetActiveUnitTypes(), ElementsAre(UnitType::Cavalry, UnitType::Axe));
    // Here level 3 counts three steps of growth, not two: damage is 8 + 3 = 11, and the 40 passed
    // in is weighed by 0.5.
    EXPECT_EQ(KQFormula::GetHeroPower("owned", 40, 3), 11 * 2 + 20);

    ClearRows<SpawnDataRow>();
    for (const char* id : {"10001", "10002", "20001", "1001"}) {
        EditRow<SpawnDataRow>(id).unitId = "soldier";
        EditRow<SpawnDataRow>(id).unitCount = 2;
    }
    // Of the four rows only 10001 and 10002 count, four soldiers together: 4 * 21 * 0.25 = 21 and
    // 4 * 4 * 3 = 48. Cutting each row by itself would give 20 instead of 21.
    EXPECT_EQ(ORVAExtension::GetEnemyPower("", 1), 21 + 48);
    EXPECT_EQ(ORVAExtension::GetEnemyPower("", 4), 0);
}

}  // namespace
}  // namespace hexfief
