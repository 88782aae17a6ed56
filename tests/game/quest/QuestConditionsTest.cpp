#include "game/player/GamePlayManager.h"
#include "game/quest/QuestConditions.h"
#include "game/quest/QuestTest.h"

namespace hexfief {
namespace {

using enum QuestConditionType;

class QuestConditionsTest : public QuestTest {
protected:
    bool Holds(QuestConditionType type, const std::string& figure = {}, QuestType questType = QuestType::Guide) {
        untested.erase(type);
        return QuestConditions::Holds({type, figure}, questType);
    }

    /// Those of the stem's three kinds that exist compare this value.
    void ExpectMeasures(const std::string& stem, int value, const std::string& tail = {}) {
        for (const int figure : {value - 1, value, value + 1}) {
            const std::pair<std::string, bool> cases[] = {
                {"Under", value < figure}, {"", value == figure}, {"Over", value > figure}};
            for (const auto& [suffix, expected] : cases) {
                const auto type = ParseEnum<QuestConditionType>(stem + suffix + tail);
                if (type) EXPECT_EQ(Holds(*type, ToText(figure)), expected) << EnumName(*type) << " " << figure;
            }
        }
    }

    void Build(BuildingTileType type, int level, FactionType faction) {
        Map().BuildTile(TD::Building(type, level)->id, {built % 7, built / 7, 0}, faction);
        ++built;
    }

    void TestPlayer();
    void TestHeroes();
    void TestBuildings();

    int built = 0;
    std::set<QuestConditionType> untested = [] {
        const auto all = EnumValues<QuestConditionType>();
        return std::set(all.begin(), all.end());
    }();
};

void QuestConditionsTest::TestPlayer() {
    int value = 20;
    for (const auto type :
         {ResourceType::Gold, ResourceType::Wood, ResourceType::Iron, ResourceType::Jewel, ResourceType::Sentiment}) {
        Info().AddResource(type, ++value);
        ExpectMeasures(EnumName(type) + "Count", value);
    }
    TheLord().Level = 3;
    TheLord().SetAttack(4);
    TheLord().SetDefence(5);
    TheLord().SetLuck(6);
    TheLord().SetCommand(7);
    TheLord().AddSkill(PlayInfo::GetPassiveSkill(PassiveSkillType::LordCommand, 1));
    ASSERT_GT(TheLord().Command(), 7);
    Stamina().SetStamina(9);
    Info().SquadUnits = {{"unit_militia", 10}, {"unit_archer", 0}};
    Info().ReserveUnits = {{"unit_hunter", 2}};
    const std::pair<std::string, int> measures[] = {
        {"LordLevel", 3}, {"LordAttack", 4}, {"LordDefence", 5}, {"LordLuck", 6}, {"LordCommand", TheLord().Command()},
        {"Stamina", 9},   {"UnitCount", 12}};
    for (const auto& [stem, measured] : measures) ExpectMeasures(stem, measured);
    ExpectMeasures("UnitCount", 10, "Squad");
    Stamina().SetStamina(9.5f);

    Info().ClearedQuests().push_back("5");
    TheLord().WonEnemyTroopIds = {"army_slimes"};
    TheLord().WonEnemyCountForMainQuest = 2;
    const std::tuple<QuestConditionType, std::string, std::string> yesAndNo[] = {
        {CompleteQuest, "5", "6"},
        {StaminaOver, " +9 ", "10"},
        {OwnDomainCountOver, "0", "1"},
        {OwnUnitSquad, "unit_archer", "unit_hunter"},
        {NotOwnUnitSquad, "unit_hunter", "unit_militia"},
        {OwnUnit, "unit_hunter", "unit_knight"},
        {NotOwnUnit, "unit_knight", "unit_militia"},
        {BattleVictory, "2", "3"},
        {BattleVictorySquad, "army_slimes", "army_goblins"},
        {HexType, "ras", "Grass"},
        {DayNight, "day", "Day"},
    };
    for (const auto& [type, yes, no] : yesAndNo) {
        EXPECT_TRUE(Holds(type, yes)) << EnumName(type);
        EXPECT_FALSE(Holds(type, no)) << EnumName(type);
    }
    EXPECT_FALSE(Holds(BattleVictory, "1", QuestType::Random));
    GamePlayManager::Inst()->FlipDayTime();
    EXPECT_TRUE(Holds(DayNight, "night"));
}

void QuestConditionsTest::TestHeroes() {
    EXPECT_FALSE(Holds(HeroLevelOver, "-1"));
    int level = 0;
    for (const std::string job :
         {"Knight", "Paladin", "Warrior", "Ranger", "Tactician", "Witch", "Priest", "Merchant"}) {
        const QuestConditionType any = *ParseEnum<QuestConditionType>("Own" + job);
        EditRow<HeroDataRow>(job).job = job;
        EXPECT_FALSE(Holds(any) || Holds(OwnHero, job) || !Holds(NotOwnHero, job)) << job;
        Info().AddHero(job, ++level);
        EXPECT_TRUE(Holds(any) && Holds(OwnHero, job) && !Holds(NotOwnHero, job)) << job;
        ExpectMeasures("Own" + job + "Count", 1);
    }
    ExpectMeasures("OwnHeroCount", 8);
    ExpectMeasures("HeroLevel", 8);
}

void QuestConditionsTest::TestBuildings() {
    using enum BuildingTileType;
    const std::pair<std::string, BuildingTileType> owned[] = {
        {"Farm", MfgResourceGold},     {"Sawmill", MfgResourceWood},   {"SteelMill", MfgResourceIron},
        {"SwordAcademy", MfgSwordMan}, {"SpearLodge", MfgSpearMan},    {"AxemanCamp", MfgAxeMan},
        {"HammerHall", MfgHammerMan},  {"StablesofValor", MfgHorseMan}};
    Build(MfgResourceGold, 10, FactionType::Neutral);
    for (int level = 1; const auto& [stem, type] : owned) {
        ExpectMeasures(stem + "Count", 0);
        Build(type, ++level, FactionType::Player);
        ExpectMeasures(stem + "Count", 1);
        ExpectMeasures(stem + "Level", level);
    }
    EXPECT_TRUE(Holds(OwnDomainCount, "7") && Holds(OwnDomainCount, "8") && !Holds(OwnDomainCount, "9"));
    ExpectMeasures("CastleLevel", 1);

    std::vector<std::tuple<std::string, BuildingTileType, int>> found = {{"Windmill", MfgNeutResourceGold, 2},
                                                                         {"WoodcuttersHouse", MfgNeutResourceWood, 1},
                                                                         {"IronMine", MfgNeutResourceIron, 3}};
    for (int level = 0; const std::string size : {"Small", "", "Large"}) {
        found.emplace_back(size + "PileofGold", NeutResourceGold, ++level);
        found.emplace_back(size + "PileofWood", NeutResourceWood, level);
        found.emplace_back(size + "PileofIron", NeutResourceIron, level);
    }
    Build(MfgNeutResourceGold, 1, FactionType::Enemy);
    for (const auto& [stem, type, level] : found) {
        ExpectMeasures(stem + "Count", 0);
        Build(type, level, built % 2 ? FactionType::Neutral : FactionType::Player);
        ExpectMeasures(stem + "Count", 1);
    }
    Map().ArrangeMonsterToTile(TD::Monsters().front()->id, {1, 0, 0});
    ExpectMeasures("MonsterCount", 1);
}

TEST_F(QuestConditionsTest, EveryKindReadsItsOwnValue) {
    TestPlayer();
    TestHeroes();
    TestBuildings();
    EXPECT_TRUE(Holds(None));
    for (const QuestConditionType type : untested) ADD_FAILURE() << "untested: " << EnumName(type);
}

TEST_F(QuestConditionsTest, WhatCannotBeReadIsFalse) {
    EXPECT_FALSE(Holds(GoldCountUnder, "lots"));
    EXPECT_TRUE(TakeError("cannot read 'lots'"));
    EXPECT_FALSE(Holds(QuestConditionType(122), "1"));
    EXPECT_FALSE(Quests().CanStart("nobody") || Quests().CanQuestClear("nobody"));
    EXPECT_TRUE(Quests().GetQuestCondition("nobody", 3));
    Quests().StartQuest("nobody", false);
    Quests().ClearQuest("nobody", false, 1);
    EXPECT_TRUE(TakeError("no quest 'nobody'"));
}

}  // namespace
}  // namespace hexfief
