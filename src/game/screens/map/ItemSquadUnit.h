#pragma once

#include "game/screens/units/UnitSlots.h"

namespace hexfief {

/// A kind of combat unit and how many there are of it, only to be looked at.
class ItemSquadUnit final : public UnitSlot {};

}  // namespace hexfief
