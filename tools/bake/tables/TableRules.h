#pragma once

#include "bake/tables/TableSet.h"

// What the game's code takes for granted about the rows.
namespace hexfief {

/// Applies every rule, those below included.
void CheckTables(TableSet& set);

void CheckCombatRows(TableSet& set);
void CheckMapRows(TableSet& set);
void CheckQuestRows(TableSet& set);

}  // namespace hexfief
