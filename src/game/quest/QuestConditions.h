#pragma once

#include "game/tables/QuestRows.h"

namespace hexfief::QuestConditions {

/// Tests the game as it stands now. `questType` picks the counter of victories. A figure that should be a number and is
/// none is logged, and its condition is false.
bool Holds(const QuestCondition& condition, QuestType questType = QuestType::None);

bool IsCleared(const std::string& questId);

}  // namespace hexfief::QuestConditions
