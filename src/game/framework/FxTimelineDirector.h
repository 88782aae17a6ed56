#pragma once

#include "engine/animation/Director.h"

namespace hexfief {

/// Plays the `Director` of its object, as the root of a full-screen effect does.
class FxTimelineDirector final : public Component {
public:
    /// `callback` runs at every stop and every pause from now on.
    void Play(Action callback);

private:
    void OnCreate() override;
    void Report();

    Ref<Director> pd;
    Action onCompleted;
};

}  // namespace hexfief
