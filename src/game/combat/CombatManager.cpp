#include "game/combat/CombatManager.h"

namespace hexfief {

HEXFIEF_COMPONENT(CombatManager);

void CombatManager::LaunchCombatScene_Play() {}

}  // namespace hexfief
