#pragma once

#include "game/tables/QuestRows.h"

/// What each kind of quest result does, demands and says. The figure of a random reward is the id that was drawn for
/// it. A figure that is no number, or names no row, is logged, and its result does and says nothing.
namespace hexfief::QuestResults {

void Apply(const QuestResult& result);
bool IsAvailable(const QuestResult& result);
/// In the current language; empty for a kind that is not reported.
std::string Describe(const QuestResult& result);

bool IsRandomReward(QuestResultType type);
/// An id for a random reward, whose figure is still the row's; empty when there is nothing to draw.
std::string GetRandomRewardValueFromType(QuestResultType type, const std::string& figure);

}  // namespace hexfief::QuestResults
