#pragma once

#include "drive/Driver.h"
#include "game/field/Squad.h"

// Field play by touch. Each throws when the game does not follow.
namespace hexfief {

/// Steps until a field is being played and its camera has come to rest.
void UntilField(Driver& driver);
/// The living squad nearest to the outpost that wins the field; nothing when no enemy is left.
Ref<Squad> MainGarrison();

/// Drags the map until the squad is in view, and taps it.
void TapSquad(Driver& driver, Ref<Squad> squad);
/// Taps one of the player's squads, and waits until its ring takes orders.
void OpenOrders(Driver& driver, Ref<Squad> squad);
/// The whole order, from the tap on the squad to the confirmation.
void OrderAttack(Driver& driver, Ref<Squad> squad, Ref<Squad> enemy);
void OrderMarch(Driver& driver, Ref<Squad> squad, Vec3i cell);

/// Sits through the side-view battle that is beginning, and its tutorial if that shows, and leaves it by its banner.
void FinishBattle(Driver& driver);
/// Sends the strongest squad against the main garrison, again and again, until the field has ended and the map is back.
/// Gives whether it was won.
bool PlayField(Driver& driver);
void RetireFromField(Driver& driver);

}  // namespace hexfief
