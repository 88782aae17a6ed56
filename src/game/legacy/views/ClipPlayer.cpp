/*
 * Moves a clock along a timeline and samples the pose at each step; a speed of 0 means stopped.
 */
#include "game/legacy/views/ClipPlayer.h"

#include "engine/core/Time.h"

namespace hexfief {

HEXFIEF_COMPONENT(ClipPlayer);

void ClipPlayer::Play(Asset<Timeline> timeline, float playSpeed) {
    clip = std::move(timeline);
    speed = playSpeed;
    time = speed < 0 ? clip->duration : 0;
    sampler.Sample(*clip, Object(), time);
}

void ClipPlayer::OnUpdate() {
    if (!IsPlaying()) return;
    time = Clamp(time + speed * Time::Delta(), 0.0f, clip->duration);
    sampler.Sample(*clip, Object(), time);
    // Exact comparison works here because the clamp returns the bound itself.
    if (time == (speed < 0 ? 0 : clip->duration)) Pause();
}

}  // namespace hexfief
