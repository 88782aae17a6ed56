#pragma once

#include "engine/core/Math.h"

namespace hexfief::Screen {

/// The size of the picture in pixels. Known without a window, and follows the window when there is one.
Vec2i Size();

}  // namespace hexfief::Screen
