#pragma once

#include <limits>

#include "engine/navigation/NavMesh.h"
#include "game/tables/GameEvent.h"

namespace hexfief {

/// One of the two unseen walls that close in behind the armies. Its object stands at the origin.
class BattleAreaLimiter final : public Component {
public:
    /// The walls' inner edges, which end a push; `Global<Edges>()`.
    struct Edges {
        float LeftMostX = -std::numeric_limits<float>::infinity();
        float RightMostX = std::numeric_limits<float>::infinity();
    };

    static void Describe(Schema<BattleAreaLimiter>& schema);

    /// No wall ends a push until the walls have moved.
    static void OnBattleSetup();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void OnGameEvent(GameEvent gameEvent, const Values& values);

    Ref<NavObstacle> obstacle, otherObstacle;
    bool isLeftField = true;
};

}  // namespace hexfief
