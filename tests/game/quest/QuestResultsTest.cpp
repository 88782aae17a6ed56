#include "engine/render/Renderer.h"
#include "game/map/MapLightManager.h"
#include "game/map/ORVAFogOfWarUnit.h"
#include "game/player/GamePlayManager.h"
#include "game/quest/QuestResults.h"
#include "game/quest/QuestTest.h"
#include "game/tables/VrbDataUtil.h"

namespace hexfief {
namespace {

using enum QuestResultType;
using namespace QuestResults;
using QuestResultsTest = QuestTest;

QuestResultType Kind(const std::string& name) { return ParseEnum<QuestResultType>(name).value(); }

TEST_F(QuestResultsTest, AmountsRiseAndFall) {
    std::vector<std::tuple<std::string, std::function<int()>, bool>> amounts = {
        {"Stamina", [] { return int(Stamina().Stamina()); }, false},
        {"LordAttack", [] { return TheLord().Attack(); }, false},
        {"LordDefence", [] { return TheLord().Defence(); }, false},
        {"LordLuck", [] { return TheLord().Luck(); }, false},
        {"LordCommand", [] { return TheLord().BaseCommand(); }, false},
    };
    for (const std::string name : {"Gold", "Wood", "Iron", "Jewel", "Sentiment"}) {
        amounts.emplace_back(
            name, [name] { return Info().GetResource(*ParseEnum<ResourceType>(name)); }, name != "Sentiment");
    }
    Stamina().SetStamina(10);
    TheLord().AddSkill(PlayInfo::GetPassiveSkill(PassiveSkillType::LordCommand, 1));
    for (const auto& [stem, read, mustBeHeld] : amounts) {
        SCOPED_TRACE(stem);
        const int before = read();
        const QuestResultType plus = Kind(stem + "Plus"), minus = Kind(stem + "Minus");
        Apply({plus, "7"});
        EXPECT_EQ(read(), before + 7);
        EXPECT_TRUE(IsAvailable({minus, ToText(read())}));
        EXPECT_EQ(IsAvailable({minus, ToText(read() + 1)}), !mustBeHeld);
        Apply({minus, "3"});
        EXPECT_EQ(read(), before + 4);
        EXPECT_THAT(Describe({plus, "7"}), AllOf(testing::HasSubstr("7"), Not(testing::HasSubstr("-"))));
        EXPECT_THAT(Describe({minus, "3"}), testing::EndsWith("-3"));
    }
    Apply({ExpPlus, "5"});
    Apply({ExpMinus, "2"});
    EXPECT_TRUE(TakeError("ExpMinus is not supported"));
    EXPECT_EQ(TheLord().Exp(), 5);
    EXPECT_EQ(Describe({ExpMinus, "2"}), "");
}

TEST_F(QuestResultsTest, SoldiersComeByClassAndTier) {
    EXPECT_FALSE(IsAvailable({BattleStart}));
    for (const std::string type : {"Sword", "Spear", "Axe", "Hammer", "Cavalry"}) {
        for (const int tier : {1, 2, 3}) {
            const QuestResult result{Kind(Format("Get{0}{1}Tier{2}", type, type == "Cavalry" ? "" : "Man", tier)), "2"};
            const UnitDataRow* row = TD::Unit(tier, *ParseEnum<UnitType>(type));
            Apply(result);
            EXPECT_EQ(Info().GetUnitCount(row->id), 2) << row->id;
            EXPECT_EQ(Describe(result), VrbDataUtil::Name(row) + " +2");
        }
    }
    EXPECT_TRUE(IsAvailable({BattleStart}) && IsAvailable({UnitMinus, "30"}) && !IsAvailable({UnitMinus, "31"}));
    Apply({UnitMinus, "12"});
    EXPECT_EQ(TotalCount(Info().Units()), 18);
}

TEST_F(QuestResultsTest, GiftsAndDemands) {
    for (const std::string job :
         {"Knight", "Paladin", "Warrior", "Ranger", "Tactician", "Witch", "Priest", "Merchant"}) {
        EditRow<HeroDataRow>(job).job = job;
        EditRow<HeroDataRow>(job).levelAppearance = 4;
        EXPECT_FALSE(IsAvailable({Kind("Own" + job)}));
        Apply({GetHero, job});
        EXPECT_TRUE(IsAvailable({Kind("Own" + job)}));
        EXPECT_EQ(Info().GetHeroLevel(job), 4);
    }
    EXPECT_TRUE(IsAvailable({SentimentCountUnder, "1"}) && !IsAvailable({SentimentCountUnder, "0"}));
    EXPECT_TRUE(IsAvailable({SentimentCountOver, "-1"}) && !IsAvailable({SentimentCountOver, "0"}));

    Apply({GetUnit, "unit_archer", "3"});
    Apply({GetUnit, "unit_archer"});
    EXPECT_EQ(Info().GetReserveUnitCount("unit_archer"), 4);
    Apply({GetPassive, "skill1_1"});
    EXPECT_THAT(TheLord().PassiveSkillIds, testing::ElementsAre("skill1_1"));

    // Copies fill the deck, and all of them are lost together.
    EXPECT_FALSE(IsAvailable({LostSpellCard, "spell_002"}));
    for (int i = 0; i < TheLord().SpellCardStock(); ++i) {
        EXPECT_TRUE(IsAvailable({GetSpellCard, "spell_002"}));
        Apply({GetSpellCard, "spell_002"});
    }
    EXPECT_FALSE(IsAvailable({GetSpellCardRandom}));
    Apply({LostSpellCard, "spell_002"});
    EXPECT_TRUE(Info().Spellcards.empty());
    Info().Spellcards["spell_gone"] = 2;
    ASSERT_TRUE(IsAvailable({LostSpellCard, "spell_gone"}));
    Apply({LostSpellCard, "spell_gone"});
    EXPECT_TRUE(Info().Spellcards.empty()) << "a card that no row names any more goes too";

    for (const QuestResultType type : EnumValues<QuestResultType>()) {
        if (type == MonsterInvade || Contains(EnumName(type), "Dispear") || type == LostSpellCard) continue;
        EXPECT_TRUE(IsAvailable({type, type == SentimentCountUnder ? "1" : "-1"}) || type == BattleStart)
            << EnumName(type);
    }
}

TEST_F(QuestResultsTest, RandomRewardsAreGrantedAsDrawn) {
    QuestDataRow& quest = AddQuest("r", QuestType::Etc);
    quest.questAnswer_2Result_1Type = GetRandomUnitTier;
    quest.questAnswer_2Result_1Figure = "3";
    quest.questAnswer_2Result_1Figure_1 = "2";
    quest.questAnswer_2Result_2Type = GetSpellCardRandomTier;
    quest.questAnswer_2Result_2Figure = "A";
    quest.questAnswer_2Result_3Type = GetPassiveRandom;
    Quests().RandomRewardValueInit(quest);
    const std::string unit = Quests().GetRandomRewardValue(2, 1), card = Quests().GetRandomRewardValue(2, 2);
    EXPECT_EQ(TD::CombatUnit(unit)->tier, 3);
    EXPECT_EQ(TD::SpellCard(card)->grade, GradeType::A);
    EXPECT_THAT(Quests().GetQuestResultText("r", 2, 1),
                AllOf(testing::StartsWith("\n"), testing::EndsWith(TD::LanguageString(unit + "_name"))));
    Quests().ClearQuest("r", false, 2);
    EXPECT_EQ(Info().ReserveUnits, (IdCounts{{unit, 2}}));
    EXPECT_EQ(Info().Spellcards, (IdCounts{{card, 1}}));
    EXPECT_THAT(TheLord().PassiveSkillIds, testing::ElementsAre(Quests().GetRandomRewardValue(2, 3)));

    for (int draw = 0; draw < 200; ++draw) {
        EXPECT_NE(GetRandomRewardValueFromType(GetSpellCardRandom, ""), "spell_001");
        EXPECT_EQ(TD::CombatUnit(GetRandomRewardValueFromType(GetRandomUnit, ""))->combatUnitType,
                  CombatUnitType::Normal);
    }
}

TEST_F(QuestResultsTest, UnsoundFiguresGrantAndShowNothing) {
    const Json before = Info().Record().ToJson();
    const QuestResult results[] = {{GoldPlus, "1O"},      {GetUnit, "ghost"},       {GetUnit, "unit_archer", "two"},
                                   {GetHero, "ghost"},    {GetPassive, "ghost"},    {GetSpellCard, "ghost"},
                                   {StageClear, "ghost"}, {AppearNeutGold, "ghost"}};
    for (const QuestResult& result : results) {
        Apply(result);
        EXPECT_EQ(Describe(result), "");
        EXPECT_TRUE(TakeError("cannot read")) << EnumName(result.type);
    }
    for (const QuestResultType type : {GoldPlus, GetSwordManTier1, GetUnit, GetHero, AppearNeutGold}) {
        EXPECT_EQ(Describe({type, ""}), "") << EnumName(type);
    }
    const QuestResult emptyDraw{GetRandomUnitTier, GetRandomRewardValueFromType(GetRandomUnitTier, "99")};
    Apply(emptyDraw);
    EXPECT_EQ(Describe(emptyDraw), "");
    EXPECT_EQ(Info().Record().ToJson(), before);
    EXPECT_FALSE(IsAvailable({QuestResultType(72)}));
}

TEST_F(QuestResultsTest, SitesComeAndGo) {
    const auto count = [](const std::string& type) {
        return Map().GetAllBuildingOfType(*ParseEnum<BuildingTileType>(type), FactionType::Neutral).size();
    };
    SetConfig("monster_create_prop", "99");
    EventLog log;
    for (const std::string resource : {"Gold", "Wood", "Iron"}) {
        const std::string site = ToLower(resource) + "_site_2";
        EXPECT_FALSE(IsAvailable({Kind("DispearNeut" + resource), site}));
        Apply({Kind("AppearNeut" + resource), site});
        Apply({Kind("AppearMfgNeut" + resource), site});
        EXPECT_TRUE(Heard(log, GameEvent::UI_ShowFinger));
        EXPECT_EQ(count("NeutResource" + resource), 1u);
        EXPECT_EQ(count("MfgNeutResource" + resource), 1u);
        EXPECT_EQ(Map().GetMonsterArrangedTileCount(), 0);
        EXPECT_TRUE(IsAvailable({Kind("DispearNeut" + resource), site}));
        Apply({Kind("DispearNeut" + resource), site});
        EXPECT_EQ(count("NeutResource" + resource), 0u);
    }
    Info().ClearedQuests().push_back(TD::Config_String(TD::ID_monster_create_quest));
    Apply({AppearNeutGold, "gold_site_1"});
    EXPECT_EQ(Map().GetMonsterArrangedTileCount(), 1);
    EXPECT_FALSE(IsAvailable({MonsterInvade, "wolf_pack"}));
    Apply({MonsterInvade, "wolf_pack"});
    EXPECT_EQ(Map().GetMonsterArrangedTileCount(), 2);

    Map().BuildTileOfType(BuildingTileType::MfgSwordMan, Map().GetRandomEmptyCellPos(), FactionType::Player);
    for (int wave = 0; wave < 9; ++wave) Apply({MonsterInvade, "wolf_pack"});
    EXPECT_EQ(Map().GetMonsterArrangedTileCount(), std::ssize(Map().buildingTiles) - 2) << "castle and barracks";
}

TEST_F(QuestResultsTest, NightfallAlsoChangesTheLightAndTheSight) {
    const float byDay = MapLightManager::Inst()->WindowLight();
    Apply({DayNightChange, "night"});
    EXPECT_EQ(GamePlayManager::Inst()->dayTime, DayTimeType::Night);
    EXPECT_GT(MapLightManager::Inst()->WindowLight(), byDay);
    EXPECT_EQ(Avatar().Get<ORVAFogOfWarUnit>()->RangeInTiles(), TheLord().NightSight());
    Wait(3.1f);
    const Material& castle = Map().GetMainCastle()->Object().FindDeep("Finished")->Get<Renderer>()->material;
    EXPECT_EQ(castle.GetFloat("_2ndMaskedEmissionIntensity"), MapLightManager::Inst()->WindowLight());
}

}  // namespace
}  // namespace hexfief
