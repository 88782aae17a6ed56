#pragma once

#include "game/tables/Rows.h"

/// The rules of drawing a combat unit.
namespace hexfief::Draws {

struct Price {
    ResourceType resource;
    int amount;
};

/// The odds and prices of that grade at the lord's level, or null.
const GachaDataRow* Row(GachaGrade grade);
/// Gold, wood and iron, by the number of the grade that is priced in it.
std::array<Price, 3> Prices(const GachaDataRow& row);
/// The price that buttons show.
inline Price ShownPrice(const GachaDataRow& row) { return Prices(row).at(size_t(row.gachaGrade)); }

/// The tier for a roll from 0 to 100. Past the last chance it is the last tier that has one.
int TierOf(const GachaDataRow& row, float roll);
/// A unit of that tier. A tier without candidates gives way to the nearest lower one, then to the nearest higher one.
/// Null when no unit can be drawn at all.
const CombatUnitDataRow* PickUnit(const GachaDataRow& row, int tier);

/// Tells the player when it is.
bool RefuseIfReserveFull();

}  // namespace hexfief::Draws
