#pragma once

#include "engine/core/Value.h"
#include "engine/scene/Sequence.h"

namespace hexfief::CoroutineExntensions {

inline Wait WaitForOneSeconds() { return Seconds(1); }
inline Wait WaitForTwoSeconds() { return Seconds(2); }
inline Wait WaitForThreeSeconds() { return Seconds(3); }
inline Wait WaitForEndOfFrame() { return EndOfFrame(); }
/// Ends in the frame of the next fixed step.
Wait WaitForFixedUpdate();

/// Runs a sequence that belongs to no scene, and so outlives scene loads.
SequenceHandle RunCoroutine(Sequence self, Action onFinished = {});

}  // namespace hexfief::CoroutineExntensions
