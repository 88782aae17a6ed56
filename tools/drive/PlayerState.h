#pragma once

#include "engine/core/Json.h"

namespace hexfief {

/// The player's record and, while a map stands, the current quest, the stamina and the buildings.
/// Throws before the game has started.
Json PlayerState();

}  // namespace hexfief
