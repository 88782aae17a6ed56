/*
 * Starts the object's director and forwards its stop and pause signals to one callback.
 */
#include "game/framework/FxTimelineDirector.h"

namespace hexfief {

HEXFIEF_COMPONENT(FxTimelineDirector);

void FxTimelineDirector::Play(Action callback) {
    // Replaces the earlier callback, and is set before Play so that a signal during it finds the
    // new one.
    onCompleted = std::move(callback);
    pd->Play();
}

void FxTimelineDirector::OnCreate() {
    pd = Get<Director>();
    pd->stopped.Connect(this, &FxTimelineDirector::Report);
    pd->paused.Connect(this, &FxTimelineDirector::Report);
}

void FxTimelineDirector::Report() {
    // A copy, since the callback may play again.
    if (const Action callback = onCompleted) callback();
}

}  // namespace hexfief
