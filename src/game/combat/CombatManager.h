#pragma once

#include "game/framework/Singleton.h"

namespace hexfief {

/// Runs one real-time combat in the combat scene.
class CombatManager final : public MonoSingleton<CombatManager> {
public:
    /// Begins the combat of `PlayInfo::CurrentCombatData`.
    void LaunchCombatScene_Play();
};

}  // namespace hexfief
