#pragma once

#include "engine/core/Signal.h"

namespace hexfief {

/// What the debug console's buttons raise, reached as `Global<DebugEvents>()`. `CheatInjector` answers.
struct DebugEvents {
    Signal<int> OnAddGold, OnAddWood, OnAddIron, OnAddJewel, OnAddUnitAndElite, OnAddAllCard;
    Signal<> OnRemoveReserveUnit, OnAddSingleCard, OnRemoveAllCard, OnActivateRefillCard, OnDeactiveRefillCard;
    Signal<> OnCompleteBossQuest, OnRefillStamina, OnChangeDayTime;
    Signal<float> OnChangeTimeScale;
};

}  // namespace hexfief
