#pragma once

#include "drive/Driver.h"

// Each of these starts on the map with no popup open.
namespace hexfief {

/// Orders up to that many soldiers of the `offer`th class that the barracks offer, and gives the number ordered: fewer
/// when the stores run short, and none without such a barracks or while it is busy.
int OrderSoldiers(Driver& driver, int count, int offer = 0);

/// Gives every idle hero a team, as far as there are teams, and every team the strongest soldiers that it can have.
void FormTeams(Driver& driver);

/// Sends the strongest teams against the stronghold or the monster on that cell, and returns as the field or the battle
/// begins. False, and back on the map, when no team can fight.
bool AttackCell(Driver& driver, Vec3i cell);

}  // namespace hexfief
