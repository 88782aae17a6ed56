#pragma once

#include "engine/behavior/BehaviorTree.h"
#include "game/legacy/units/IAttacker.h"
#include "game/legacy/units/NUnit.h"

namespace hexfief {

/// Code fills one with `tree->SetVariable("Prey", Ref<NUnit>(unit))`.
using SharedNUnit = Shared<Ref<NUnit>>;

/// Null when no component of the object is one. Not for keeping.
IAttacker* AttackerOf(const GameObject& object);

}  // namespace hexfief
