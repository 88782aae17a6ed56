/*
 * Averages the frame rate over windows of at least half a second: 30 frames in 0.5 seconds read as
 * 60 fps.
 */
#include "game/player/debug/FpsCounter.h"

#include "engine/core/Format.h"
#include "engine/core/Time.h"

namespace hexfief {

HEXFIEF_COMPONENT(FpsCounter);

void FpsCounter::OnUpdate() {
    ++frames;
    seconds += Time::UnscaledDelta();
    if (seconds < 0.5f) return;
    readout->SetText(Format("{0:F0} fps", float(frames) / seconds));
    frames = 0;
    seconds = 0;
}

}  // namespace hexfief
