#pragma once

#include "engine/scene/Component.h"

namespace hexfief {

/// Walks its object over uneven ground. Nothing blocks it; where there is no ground it keeps its height.
class GroundMover final : public Component {
public:
    static void Describe(Schema<GroundMover>& schema);

    /// Moves for this frame's scaled time. The velocity's y is ignored.
    void SimpleMove(Vec3 velocity);

    /// The layer of the colliders that it stands on.
    std::string groundLayer;
    /// How fast it takes a step up or down, in units a second.
    float climbSpeed = 2;
};

}  // namespace hexfief
