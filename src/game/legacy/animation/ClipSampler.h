#pragma once

#include "engine/animation/Timeline.h"

namespace hexfief {

/// Shows a timeline at a time that the caller keeps, without a `Director`. Markers stay silent.
class ClipSampler {
public:
    /// The tracks name objects at or beneath `target`; those that it lacks are passed over. A time past the end shows
    /// the last pose, and one before the last sample begins a new round.
    void Sample(const Timeline& clip, GameObject& target, float time);

private:
    Playhead playhead;
};

}  // namespace hexfief
