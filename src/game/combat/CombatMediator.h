#pragma once

#include "game/combat/CombatInfo.h"

namespace hexfief {

struct AttackInfo {
    Ref<CombatUnit> attacker, target;
};

struct SpellInfo {
    /// A Spellcard id.
    std::string id;
    CombatUnits targetUnits;
};

/// Turns blows and spells into what they do to units, with their numbers, effects and sounds.
class CombatMediator {
public:
    /// Refuses a target that is missing or no longer alive.
    void ProcessAttack(const AttackInfo& info);
    /// The first target is struck in the next frame, and the others within half a second of it.
    void ProcessSpell(const SpellInfo& info);

private:
    bool firstAttackDone = false;
};

}  // namespace hexfief
