#pragma once

#include "game/tables/GameEvent.h"
#include "game/tables/QuestEnums.h"
#include "game/tables/Row.h"

namespace hexfief {

struct QuestCondition {
    QuestConditionType type = QuestConditionType::None;
    std::string figure;
};

struct QuestResult {
    QuestResultType type = QuestResultType::None;
    std::string figure;
    std::string figure_1;  ///< A unit count; only an answer's first result has one.
};

/// A quest. File order matters: the next guide quest is the first row that is not cleared and may start.
struct QuestDataRow : IRow {
    HEXFIEF_ROW(QuestData);
    HEXFIEF_FIELD(QuestType, questType);
    HEXFIEF_FIELD(std::string, questTitleEng);
    HEXFIEF_FIELD(std::string, questTitleKor);
    HEXFIEF_FIELD(std::string, questTextEng);
    HEXFIEF_FIELD(std::string, questTextKor);
    HEXFIEF_FIELD(QuestStartType, forcedStartQuest);
    HEXFIEF_FIELD(std::vector<int>, cellPosX);  ///< Only the first element is read.
    HEXFIEF_FIELD(std::vector<int>, cellPosY);
    HEXFIEF_FIELD(QuestConditionType, questStartCondition_1Type);
    HEXFIEF_FIELD(std::string, questStartCondition_1Figure);
    HEXFIEF_FIELD(QuestConditionType, questStartCondition_2Type);
    HEXFIEF_FIELD(std::string, questStartCondition_2Figure);
    HEXFIEF_FIELD(QuestConditionOperator, questStartConditionOperation);  ///< Both conditions must hold regardless.
    HEXFIEF_FIELD(std::string, questStartNpcImage);
    HEXFIEF_FIELD(std::string, questNpcNameEng);
    HEXFIEF_FIELD(std::string, questNpcNameKor);
    HEXFIEF_FIELD(std::string, questStartNpcTextEng);
    HEXFIEF_FIELD(std::string, questStartNpcTextKor);
    HEXFIEF_FIELD(QuestAnswerType, questAnswerOption);
    HEXFIEF_FIELD(QuestConditionType, completionConditionType);
    HEXFIEF_FIELD(std::string, completionConditionFigure);
    HEXFIEF_FIELD(int, questAnswerFigure);  ///< The number of choices, 0 to 3.
    HEXFIEF_FIELD(std::string, questAnswer_1Eng);
    HEXFIEF_FIELD(std::string, questAnswer_1Kor);
    HEXFIEF_FIELD(QuestResultType, questAnswer_1Result_1Type);
    HEXFIEF_FIELD(std::string, questAnswer_1Result_1Figure);
    HEXFIEF_FIELD(std::string, questAnswer_1Result_1Figure_1);
    HEXFIEF_FIELD(QuestResultType, questAnswer_1Result_2Type);
    HEXFIEF_FIELD(std::string, questAnswer_1Result_2Figure);
    HEXFIEF_FIELD(QuestResultType, questAnswer_1Result_3Type);
    HEXFIEF_FIELD(std::string, questAnswer_1Result_3Figure);
    HEXFIEF_FIELD(std::string, questAnswer_1EndEng);
    HEXFIEF_FIELD(std::string, questAnswer_1EndKor);
    HEXFIEF_FIELD(std::string, questAnswer_2Eng);
    HEXFIEF_FIELD(std::string, questAnswer_2Kor);
    HEXFIEF_FIELD(QuestResultType, questAnswer_2Result_1Type);
    HEXFIEF_FIELD(std::string, questAnswer_2Result_1Figure);
    HEXFIEF_FIELD(std::string, questAnswer_2Result_1Figure_1);
    HEXFIEF_FIELD(QuestResultType, questAnswer_2Result_2Type);
    HEXFIEF_FIELD(std::string, questAnswer_2Result_2Figure);
    HEXFIEF_FIELD(QuestResultType, questAnswer_2Result_3Type);
    HEXFIEF_FIELD(std::string, questAnswer_2Result_3Figure);
    HEXFIEF_FIELD(std::string, questAnswer_2EndEng);
    HEXFIEF_FIELD(std::string, questAnswer_2EndKor);
    HEXFIEF_FIELD(std::string, questAnswer_3Eng);
    HEXFIEF_FIELD(std::string, questAnswer_3Kor);
    HEXFIEF_FIELD(QuestResultType, questAnswer_3Result_1Type);
    HEXFIEF_FIELD(std::string, questAnswer_3Result_1Figure);
    HEXFIEF_FIELD(std::string, questAnswer_3Result_1Figure_1);
    HEXFIEF_FIELD(QuestResultType, questAnswer_3Result_2Type);
    HEXFIEF_FIELD(std::string, questAnswer_3Result_2Figure);
    HEXFIEF_FIELD(QuestResultType, questAnswer_3Result_3Type);
    HEXFIEF_FIELD(std::string, questAnswer_3Result_3Figure);
    HEXFIEF_FIELD(std::string, questAnswer_3EndEng);
    HEXFIEF_FIELD(std::string, questAnswer_3EndKor);

    /// 0 is the completion condition, 1 and 2 are the start conditions; any other index gives None.
    QuestCondition Condition(int index) const;
    /// Both numbers run from 1 to 3; any other pair gives None.
    QuestResult Result(int answer, int result) const;
};

/// One step of a tutorial group.
struct FTUEDataRow : IRow {
    HEXFIEF_ROW(FTUEData);
    HEXFIEF_FIELD(int, group);
    HEXFIEF_FIELD(int, index);            ///< From 0 without gaps, ascending in the file.
    HEXFIEF_FIELD(bool, isHighlightUI);   ///< Whether `highlightObj` is a UI path or a scene object's name.
    HEXFIEF_FIELD(GameEvent, gameEvent);  ///< Raised when the highlight is pressed.
    HEXFIEF_FIELD(std::string, highlightObj);
    HEXFIEF_FIELD(float, highlightSizeX);
    HEXFIEF_FIELD(float, highlightSizeY);
    HEXFIEF_FIELD(int, fingerDirection);  ///< 1, or -1 to mirror.
    HEXFIEF_FIELD(float, fingerOffsetX);
    HEXFIEF_FIELD(float, fingerOffsetY);
    HEXFIEF_FIELD(std::string, dialogId);  ///< An FTUEText id, or empty.
};

/// The line spoken with a tutorial step.
struct FTUETextRow : IRow {
    HEXFIEF_ROW(FTUEText);
    HEXFIEF_FIELD(std::string, questStartNpcImage);
    HEXFIEF_FIELD(std::string, questNpcNameEng);
    HEXFIEF_FIELD(std::string, questNpcNameKor);
    HEXFIEF_FIELD(std::string, questStartNpcTextEng);
    HEXFIEF_FIELD(std::string, questStartNpcTextKor);
};

}  // namespace hexfief
