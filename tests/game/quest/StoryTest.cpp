#include "game/map/MapObject.h"
#include "game/player/GameManager.h"
#include "game/quest/QuestManager.h"
#include "game/tables/TD.h"
#include "support/MapTest.h"

namespace hexfief {
namespace {

/// The shipped quests against the shipped maps, on the stage of that number.
class StoryTest : public MapTest, public testing::WithParamInterface<int> {
protected:
    StoryTest() { quiet = false; }

    /// The guide quests that are played on this stage.
    RowList<QuestDataRow> Chapter() const {
        RowList<QuestDataRow> chapter;
        int stage = 1;
        for (const QuestDataRow* quest : QuestManager::QuestDataRows()) {
            if (quest->questType == QuestType::Guide && stage == GetParam()) chapter.push_back(quest);
            stage += quest->Result(1, 1).type == QuestResultType::StageClear;
        }
        return chapter;
    }
};

TEST_P(StoryTest, TheGuidePointsAtEveryFieldAndAtTheTroopsThatItNames) {
    if (GetParam() > 1) {
        QuestManager::Inst()->ClearStage(*TD::Stage("Stage" + std::to_string(GetParam())));
        ASSERT_TRUE(StepUntil([] { return !GameManager::Inst()->isStageChanged; }, 30));
        UntilMapReady();
    }
    std::set<int> fields;
    for (const QuestDataRow* quest : Chapter()) {
        SCOPED_TRACE("quest " + quest->id);
        const auto [type, figure] = quest->Condition(0);
        const bool isField = type == QuestConditionType::OwnDomainCountOver;
        if (!isField && type != QuestConditionType::BattleVictorySquad) continue;
        const Vec3i cell(quest->cellPosX.at(0), quest->cellPosY.at(0), 0);
        if (isField) {
            fields.insert(std::stoi(figure));
            EXPECT_EQ(cell, Map().enemy_main_cellPos.at(std::stoi(figure)));
            continue;
        }
        const auto shown = Map().GetMapObjectAtPos(cell);
        ASSERT_TRUE(shown);
        if (shown->Data().type != MapObjectType::Portal) EXPECT_EQ(shown->StrMonsterId(), figure);
        const auto isTroop = [&](const auto& object) { return object->StrMonsterId() == figure; };
        EXPECT_EQ(std::ranges::count_if(Map().Object().GetAllInChildren<MapObject>(), isTroop), 1);
    }
    const int firstField = TD::Stage("Stage" + std::to_string(GetParam()))->defaultFieldIdx + 1;
    EXPECT_EQ(std::ssize(fields), std::ssize(Map().enemy_main_cellPos) - firstField);
}

INSTANTIATE_TEST_SUITE_P(Stages, StoryTest, testing::Values(1, 2, 3));

class GuideChainTest : public MapTest {
protected:
    GuideChainTest() { quiet = false; }
};

TEST_F(GuideChainTest, LeadsToTheEndingWhetherTheOpeningFieldWasWonOrLost) {
    for (const bool wasLost : {true, false}) {
        Info().ClearedQuests().clear();
        Info().Heroes().clear();
        Info().SetClearFieldIdx(wasLost ? -1 : 0);
        const QuestDataRow* last = nullptr;
        while (true) {
            const auto* quest = LocalDb::GetData<QuestDataRow>(QuestManager::Inst()->GetAvailableQuest());
            if (quest->questType != QuestType::Guide) break;
            if (const auto [type, figure] = quest->Condition(0); type == QuestConditionType::OwnDomainCountOver) {
                EXPECT_EQ(std::stoi(figure), Info().ClearFieldIdx() + 1) << "quest " << quest->id;
                Info().SetClearFieldIdx(std::stoi(figure));
            }
            if (quest->Result(1, 1).type == QuestResultType::StageClear) Info().SetClearFieldIdx(0);
            if (const auto hero = QuestManager::GetQuestHeroId(*quest); !hero.empty()) Info().AddHero(hero, 1);
            Info().ClearedQuests().push_back(quest->id);
            last = quest;
        }
        ASSERT_TRUE(last);
        EXPECT_EQ(last->Result(1, 1).figure, "Stage4");
    }
}

}  // namespace
}  // namespace hexfief
