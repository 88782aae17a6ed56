#pragma once

#include "engine/scene/Component.h"

namespace hexfief {

/// Carries out what the debug console asks. Nothing it changes marks the record for saving.
class CheatInjector final : public Component {
public:
    /// A second call replaces the first one's handlers.
    void Inject();
};

}  // namespace hexfief
