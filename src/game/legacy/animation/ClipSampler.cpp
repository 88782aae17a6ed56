/*
 * Poses the objects of a timeline at a given time, with a playhead that tells the tracks the
 * previous time as well.
 */
#include "game/legacy/animation/ClipSampler.h"

namespace hexfief {

void ClipSampler::Sample(const Timeline& clip, GameObject& target, float time) {
    time = std::min(time, clip.duration);
    // A loop that wraps from 1.9 to 0.1 comes through here and starts a fresh playhead.
    if (time < playhead.time) playhead = {};
    playhead.time = time;
    for (const Timeline::Group& group : clip.groups) {
        const Ref<GameObject> object = target.FindDeep(group.target);
        if (!object) continue;
        for (const auto& track : group.tracks) track->Show(*object, playhead);
    }
    playhead.previous = time;
}

}  // namespace hexfief
