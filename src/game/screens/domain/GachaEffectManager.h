#pragma once

#include "game/framework/Singleton.h"

namespace hexfief {

/// The cut-scene of a draw.
class GachaEffectManager final : public MonoSingleton<GachaEffectManager> {
public:
    /// From the start of the cut-scene until its results are closed.
    bool IsActive() const;
    /// Skips to the end.
    void Stop();
};

}  // namespace hexfief
