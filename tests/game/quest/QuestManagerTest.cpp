#include "game/framework/ORVAExtension.h"
#include "game/player/GameManager.h"
#include "game/player/debug/DebugOptions.h"
#include "game/quest/QuestTest.h"

namespace hexfief {
namespace {

using testing::ElementsAre;

class QuestManagerTest : public QuestTest {
protected:
    /// The guide quest "boss", which reaches that stage, and a Forced one after it.
    static void AddBoss(const std::string& stageId) {
        QuestDataRow& boss = AddQuest("boss", QuestType::Guide);
        boss.questAnswer_1Result_1Type = QuestResultType::StageClear;
        boss.questAnswer_1Result_1Figure = stageId;
        AddQuest("after", QuestType::Guide).forcedStartQuest = QuestStartType::Forced;
    }
};

TEST_F(QuestManagerTest, TheGuideChainMovesOnAndIsSaved) {
    AddQuest("a", QuestType::Guide).questStartCondition_1Type = QuestConditionType::OwnKnight;
    AddQuest("locked", QuestType::Guide).questStartCondition_2Type = QuestConditionType::OwnKnight;
    QuestDataRow& next = AddQuest("b", QuestType::Guide);
    next.forcedStartQuest = QuestStartType::Forced;
    next.cellPosX = {5};
    next.cellPosY = {1};
    AddQuest("stop", QuestType::Etc);
    EventLog log;

    EventManager::RequestEvent(GameEvent::QuestReady);
    EXPECT_EQ(Quests().CurrentQuestId(), "a") << "the first row needs no condition";
    EXPECT_FALSE(Quests().CanQuestClear("a"));
    Quests().SawFirstDialog.insert("a");
    Info().AddResource(ResourceType::Gold, 1);
    EXPECT_TRUE(Heard(log, GameEvent::ShowQuestCanClear));

    EventManager::RequestEvent(GameEvent::QuestEventEnd, {"a"});
    EXPECT_EQ(Quests().CurrentQuestId(), "b");
    EXPECT_TRUE(Heard(log, GameEvent::ShowQuestToast));
    Wait(1.5f);
    EXPECT_TRUE(UIManager::IsOpened("PopupQuest"));
    EXPECT_TRUE(Heard(log, GameEvent::UI_ShowFinger));

    Quests().ClearQuest("b", false, 1);
    EXPECT_EQ(Quests().CurrentQuestId(), "stop");
    EXPECT_FALSE(Heard(log, GameEvent::ShowQuestToast));
    driver.Restart();
    EXPECT_THAT(Info().ClearedQuests(), ElementsAre("a", "b"));
}

TEST_F(QuestManagerTest, RandomQuestsComeByTheClock) {
    SetConfig("UI_radom_quest_cool", "5");
    AddQuest("stop", QuestType::Etc);
    AddQuest("630", QuestType::Random);
    QuestDataRow& chained = AddQuest("640", QuestType::Random);
    chained.questStartCondition_1Type = QuestConditionType::CompleteQuest;
    chained.questStartCondition_1Figure = TD::Config_String(TD::ID_UI_radom_quest_trigger);
    AddQuest("word", QuestType::Random);
    EventManager::RequestEvent(GameEvent::QuestReady);
    Wait(6);
    EXPECT_EQ(Quests().CurrentRandomQuestId(), "");

    Info().ClearedQuests().push_back(chained.questStartCondition_1Figure);
    EventManager::RequestEvent(GameEvent::QuestReady);
    for (int round = 0; round < 6; ++round) {
        Wait(3);
        EventManager::RequestEvent(GameEvent::QuestReady);
        Wait(1.9f);
        EXPECT_EQ(Quests().CurrentRandomQuestId(), "");
        Wait(0.2f);
        EXPECT_EQ(Quests().CurrentRandomQuestId(), "word");
        Quests().ClearQuest("word", true, 1);
    }
    EditRow<QuestDataRow>("word").questType = QuestType::Etc;
    Info().ClearedQuests().push_back(TD::Config_String(TD::ID_monster_create_quest));
    Quests().SetAvailableRandomQuests();
    EXPECT_EQ(Quests().CurrentRandomQuestId(), "630");
}

/// A player who has long had random quests.
class VeteranTest : public QuestTest {
    void PrepareContent() override {
        QuestTest::PrepareContent();
        AddQuest("stop", QuestType::Etc);
        QuestDataRow& quest = AddQuest("700", QuestType::Random);
        quest.questStartCondition_1Type = QuestConditionType::HexType;
        quest.questStartCondition_1Figure = "grass";
    }
    void PreparePlayer(PlayInfo& info) override {
        info.ClearedQuests().push_back(TD::Config_String(TD::ID_UI_radom_quest_trigger));
    }
};

TEST_F(VeteranTest, TheFirstOfferWaitsForTheMap) {
    Step();
    EXPECT_EQ(Quests().CurrentRandomQuestId(), "700");
}

TEST_F(VeteranTest, TheQuestTakenUpKeepsItsVictoriesThroughAKillAndAQuit) {
    Step();
    ASSERT_EQ(Quests().CurrentRandomQuestId(), "700");
    EventManager::RequestEvent(GameEvent::QuestToastClicked, {"700", true});
    Info().PlayerLord->WonEnemyCountForRandomQuest = 3;
    Info().SetDirty();
    Step();
    RestartKilled();
    driver.Restart();
    Wait(3);
    EXPECT_EQ(Quests().CurrentRandomQuestId(), "700");
    EXPECT_TRUE(Quests().OngoingQuests.contains("700"));
    EXPECT_EQ(Info().PlayerLord->WonEnemyCountForRandomQuest, 3);

    Quests().ClearQuest("700", true, 1);
    Step();
    EXPECT_EQ(ORVAExtension::LoadJson(PlayData::kSaveKey).at("CurrentRandomQuestId"), "");
}

TEST_F(QuestManagerTest, APubRestsOnlyAfterItsOwnQuest) {
    const auto pub = Map().GetTileInOrder(kPub)->Property();
    AddQuest("other", QuestType::Village);
    EXPECT_EQ(Quests().StartBuildingQuest(BuildingTileType::LinkQuestHero, pub), "");
    EXPECT_TRUE(UIManager::IsOpened("PopupToastMessage"));
    Quests().ClearQuest("other", false, 1);

    AddQuest("ale", QuestType::Pub);
    EXPECT_EQ(Quests().StartBuildingQuest(BuildingTileType::LinkQuestHero, pub), "ale");
    Quests().ClearQuest("other", false, 1);
    EXPECT_FALSE(pub->HasProperty(TilePropertyType::QuestCoolTime));
    Quests().ClearQuest("ale", false, 1);
    EXPECT_TRUE(pub->HasProperty(TilePropertyType::QuestCoolTime));
    EventLog log;
    Quests().ClearQuest("ale", false, 1);
    EXPECT_FALSE(Heard(log, GameEvent::BuildingQuestEnd));
}

TEST_F(QuestManagerTest, AVictoryIsKeptUntilTheGuideQuestThatAsksForIt) {
    AddQuest("earlier", QuestType::Guide);
    QuestDataRow& boss = AddQuest("boss", QuestType::Guide);
    boss.completionConditionType = QuestConditionType::BattleVictorySquad;
    boss.completionConditionFigure = "army_boss_1";
    AddQuest("side", QuestType::Etc);
    Quests().OnQuestReady(false);
    TheLord().WonEnemyTroopIds = {"army_slimes", "army_boss_1"};
    Quests().ClearQuest("earlier", false, 1);
    Quests().ClearQuest("side", false, 1);
    EXPECT_THAT(TheLord().WonEnemyTroopIds, ElementsAre("army_boss_1"));
    Quests().ClearQuest("boss", false, 1);
    EXPECT_THAT(TheLord().WonEnemyTroopIds, ElementsAre());
}

TEST_F(QuestManagerTest, AStageClearLoadsTheNextMapBeforeTheNextDialog) {
    AddBoss("Stage2");
    EditRow<StageDataRow>("Stage2").defaultFieldIdx = 0;
    Info().SetClearFieldIdx(2);
    Avatar().PlaceAt({5, 1, 0});
    Quests().ClearQuest("boss", false, 1);
    EXPECT_EQ(Info().Stage(), 2);
    EXPECT_EQ(Info().ClearFieldIdx(), 0);
    EXPECT_EQ(TheLord().LastPos, Lord::kNoCell);
    Wait(6.5f);
    EXPECT_TRUE(driver.Shows("STAGE CLEAR"));
    EXPECT_EQ(UIManager::OpenPanels().size(), 1u);

    driver.UntilPanel("PopupQuest");
    EXPECT_EQ(Map().Object().Name(), "Stage2");
    EXPECT_EQ(Avatar().Pos(), kStart);
    EXPECT_EQ(UIManager::OpenPanels().size(), 2u);
    EXPECT_EQ(UIManager::TopPanel(), UIManager::GetExistPanel("PopupQuest"));
}

TEST_F(QuestManagerTest, TheEndingReturnsToTheSameMap) {
    AddBoss("Stage4");
    const auto map = TilemapManager::Inst();
    Quests().ClearQuest("boss", false, 1);
    Wait(6.5f);
    EXPECT_TRUE(driver.Shows("ALL CLEAR"));
    driver.UntilPanel("PopupQuest");
    EXPECT_EQ(UIManager::OpenPanels().front(), Play().PanelMapPlay);
    EXPECT_TRUE(map);
    EXPECT_EQ(Info().Stage(), 3);
    EXPECT_FALSE(GameManager::Inst()->isStageChanged);
}

TEST_F(QuestManagerTest, TheDebugOptionClearsTheStagesBoss) {
    AddQuest("14", QuestType::Guide);
    for (const int stage : {2, 9}) {
        Info().SetStage(stage);
        Global<DebugEvents>().OnCompleteBossQuest.Emit();
    }
    EXPECT_THAT(Info().ClearedQuests(), ElementsAre("14"));
}

}  // namespace
}  // namespace hexfief
