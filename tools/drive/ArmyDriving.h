#pragma once

#include "drive/Driver.h"

namespace hexfief {

/// The player's, the strongest first.
std::vector<std::string> HeroesByPower();
/// In the open list of heroes.
void TapHero(Driver& driver, const std::string& heroId);

// Each of the rest starts on the map with no popup open.

/// Orders up to that many soldiers of the `offer`th class that the barracks offer, and gives the number ordered: fewer
/// when the stores run short, and none without such a barracks or while it is busy.
int OrderSoldiers(Driver& driver, int count, int offer = 0);

/// Puts the heroes into teams, the strongest first, and gives every team the strongest soldiers that it can have.
void FormTeams(Driver& driver, int heroesPerTeam = 1);
void DissolveTeams(Driver& driver);

/// Sends the strongest teams against the stronghold or the monster on that cell, and returns as the field or the battle
/// begins. False, and back on the map, when no team can fight.
bool AttackCell(Driver& driver, Vec3i cell);

}  // namespace hexfief
