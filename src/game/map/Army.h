#pragma once

#include "engine/core/Format.h"
#include "game/player/PlayData.h"

namespace hexfief {

/// Whether a guard's id names an EnemyTroop row rather than a single unit.
inline bool IsArmy(std::string_view monsterId) { return Contains(monsterId, "army"); }

/// The units that the troop's power buys, its "random" members drawn. The first member takes its ratio of the power and
/// the others share the rest. A member that cannot be fielded is left out.
IdCounts ComposeArmy(const std::string& troopId);

}  // namespace hexfief
