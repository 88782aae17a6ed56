/*
 * Passes a health ratio to the two-layer bar, without animation when full, and shows the bar only
 * below 1.
 */
#include "game/battle/GaugeBar.h"

#include "engine/core/Random.h"

namespace hexfief {

HEXFIEF_COMPONENT(GaugeBar);

void GaugeBar::SetRatio(float ratio, bool isDirectChange) {
    const bool isFull = ratio >= 1;
    TwoLayerBar::SetRatio(ratio, isDirectChange || isFull);
    Object().SetActive(!isFull);
}

void GaugeBar::SetRandomRatio() { SetRatio(Random::Value(), false); }

}  // namespace hexfief
