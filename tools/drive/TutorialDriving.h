#pragma once

#include "drive/Driver.h"

namespace hexfief {

/// Presses the spot of the tutorial step that shows, or turns a page of the battle tutorial, and waits for the next
/// step to come up. False when neither shows.
bool FollowTutorialStep(Driver& driver);
/// Follows steps for as long as they show, and gives their number.
int FollowTutorial(Driver& driver);

}  // namespace hexfief
