#pragma once

#include <limits>

#include "engine/navigation/Seeker.h"
#include "game/field/Squad.h"

namespace hexfief {

class GroundMover;

/// Carries out a squad's order along paths of the grid, at the pace that the ground allows its soldiers.
class SquadMovement final : public Component {
public:
    static void Describe(Schema<SquadMovement>& schema);

    void Stay() { moveType = Squad::MoveType::Stay; }
    void Follow(Ref<GameObject> target);
    void GoTo(Vec3 point);
    /// Where the order leads; zero without one.
    Vec3 TargetPosByMoveType() const;
    void OnPathComplete(const GridPath& found);

    Squad::MoveType moveType = Squad::MoveType::Stay;
    Ref<GameObject> trTarget;
    Vec3 targetPos{0};
    /// Both as last applied.
    Vec3 velocity{0};
    float tagFactor = 0;
    float speed = 2;
    /// A waypoint that is nearer counts as reached, and a target that is nearer ends the order.
    float nextWaypointDistance = 3;

private:
    void OnUpdate() override;

    float TerrainFactor() const;
    float DistanceTo(Vec3 point) const;

    Ref<Seeker> seeker;
    Ref<GroundMover> controller;
    float repathRate = 0.5f;
    GridPath path;
    size_t currentWaypoint = 0;
    double lastRepath = -std::numeric_limits<double>::infinity();
};

}  // namespace hexfief
