#pragma once

#include "bake/stages/StagePlan.h"
#include "game/player/StaminaManager.h"
#include "game/quest/QuestManager.h"
#include "support/MapTest.h"
#include "support/PlayerTest.h"

namespace hexfief {

/// The game on a bare meadow, with no quest but those that the test writes.
class QuestTest : public MapTest {
protected:
    static constexpr Vec3i kCastle{0, 5, 0}, kPub{1, 5, 0}, kStart{3, 4, 0};

    /// Of both stages; a subclass may draw its own.
    std::string plan = R"(
marks: {C: {building: castle_1, faction: Player}, P: {building: pub_1}, S: {object: start}}
land: |2
    gC  gP  g   g   g   g   g
  g   g   g   gS  g   g   g
    g   g   g   g   g   g   g
  g   g   g   g   g   g   g
    g   g   g   g   g   g   g
  g   g   g   g   g   g   g
fields: |2
   h h h h h h h
  h h h h h h h
   h h h h h h h
  h h h h h h h
   h h h h h h h
  h h h h h h h
)";

    void PrepareContent() override {
        const StageSources sources(SourceFolder() / "content", Reader());
        for (const std::string stage : {"Stage1", "Stage2"}) {
            const auto drawn = ParseYaml("stage: " + stage + plan, "stage");
            AddContent(StagePlan::Read(drawn.at(0), sources, Reader()).ToDocument().dump());
        }
    }

    static QuestManager& Quests() { return *QuestManager::Inst(); }
    static Lord& TheLord() { return *Info().PlayerLord; }
    static StaminaManager& Stamina() { return *StaminaManager::Inst(); }

    static QuestDataRow& AddQuest(const std::string& id, QuestType type) {
        QuestDataRow& quest = EditRow<QuestDataRow>(id);
        quest.questType = type;
        quest.questStartNpcTextEng = "Opening " + id;
        quest.questAnswer_1EndEng = "First end";
        quest.questAnswer_2EndEng = "Second end";
        return quest;
    }

    /// Two answers: 10 gold, or 20 wood.
    static QuestDataRow& AddChoice(const std::string& id, QuestType type) {
        QuestDataRow& quest = AddQuest(id, type);
        quest.questAnswerFigure = 2;
        quest.questAnswer_1Eng = "Gold, please";
        quest.questAnswer_1Result_1Type = QuestResultType::GoldPlus;
        quest.questAnswer_1Result_1Figure = "10";
        quest.questAnswer_2Eng = "Wood, please";
        quest.questAnswer_2Result_1Type = QuestResultType::WoodPlus;
        quest.questAnswer_2Result_1Figure = "20";
        return quest;
    }

    static bool Heard(EventLog& log, GameEvent gameEvent) { return std::ranges::count(log.Take(), gameEvent) > 0; }
};

}  // namespace hexfief
