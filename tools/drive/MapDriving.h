#pragma once

#include "drive/Driver.h"

namespace hexfief {

/// Where a cell of the stage map is on the screen, after dragging the map until it is in view and clear of the UI.
/// Throws when no map is shown, or dragging does not get there.
Vec2 PointOfCell(Driver& driver, Vec3i cell, bool centred = false);
void TapCell(Driver& driver, Vec3i cell);
/// Taps it near the middle of the screen, where nothing covers the button that then shows.
void SelectCell(Driver& driver, Vec3i cell);

}  // namespace hexfief
