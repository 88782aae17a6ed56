#pragma once

#include "game/ui/TwoLayerBar.h"

namespace hexfief {

/// The health bar over a soldier, which is hidden while he is unhurt.
class GaugeBar final : public TwoLayerBar {
public:
    void SetRatio(float ratio, bool isDirectChange);
    /// An animated change to a ratio drawn at random.
    void SetRandomRatio();
};

}  // namespace hexfief
