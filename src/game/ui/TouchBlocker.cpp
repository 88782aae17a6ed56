#include "engine/scene/Component.h"
#include "engine/ui/PointerEvents.h"

namespace hexfief {

/// Swallows the taps on its picture, so that they do not reach a button that it lies within.
class TouchBlocker final : public Component, public PressHandler {};

HEXFIEF_COMPONENT(TouchBlocker);

}  // namespace hexfief
