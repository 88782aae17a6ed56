#pragma once

#include "engine/scene/Component.h"

namespace hexfief {

/// Carries out what the debug console asks. Nothing it changes marks the record for saving. It stands beside
/// `GamePlayManager`, which outlives the scenes, so it answers once for the whole run.
class CheatInjector final : public Component {
public:
    /// A second call replaces the first one's handlers.
    void Inject();

private:
    void OnCreate() override { Inject(); }
};

}  // namespace hexfief
