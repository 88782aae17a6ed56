#pragma once

#include "drive/Driver.h"
#include "game/combat/CombatSpellCard.h"
#include "game/player/PlayData.h"

namespace hexfief {

/// The cards in the hand, from the left; none outside a combat.
std::vector<Ref<CombatSpellCard>> CardsInHand();
/// Where on the screen a unit stands.
Vec2 PointOfUnit(const CombatUnit& unit);

/// Picks the card up and holds it over the thick of the side it aims at. `driver.Lift()` then casts it.
void HoldCard(Driver& driver, Ref<CombatSpellCard> card);
void CastCard(Driver& driver, Ref<CombatSpellCard> card);

/// These step until the units have been let loose, until the result is shown, and until the map is back.
/// Each throws when that does not come.
void UntilCombatBegins(Driver& driver);
CombatWinType FightCombat(Driver& driver, bool castsCards = true);
void LeaveCombat(Driver& driver);

/// Opens a combat on the lord's cell as a walk onto that army does, but with these units on the two sides: for
/// measuring and for tests, which need fights of a given size.
void EnterCombat(const std::string& troopId, const IdCounts& ours, const IdCounts& theirs);

/// Retreats through the menu, up to the banner of defeat.
void GiveUpCombat(Driver& driver);

}  // namespace hexfief
