/*
 * Walks a squad towards a point or a moving target. While an order stands, `OnUpdate` asks the
 * seeker for a new path at intervals and steers along the one in hand. `OnPathComplete` swaps in
 * each result and is also where the order ends, so arrival is noticed when a search finishes and
 * not in every frame.
 */
#include "game/field/SquadMovement.h"

#include <ranges>

#include "engine/core/Time.h"
#include "engine/physics/GroundMover.h"
#include "game/framework/ORVAMathUtil.h"

namespace hexfief {

HEXFIEF_COMPONENT(SquadMovement);

void SquadMovement::Describe(Schema<SquadMovement>& schema) {
    schema.Field("seeker", &SquadMovement::seeker).Required();
    schema.Field("controller", &SquadMovement::controller).Required();
    // These three are not required and have defaults in the header.
    schema.Field("speed", &SquadMovement::speed);
    schema.Field("nextWaypointDistance", &SquadMovement::nextWaypointDistance);
    schema.Field("repathRate", &SquadMovement::repathRate);
}

void SquadMovement::Follow(Ref<GameObject> target) {
    moveType = Squad::MoveType::Follow;
    trTarget = target;
}

// Changes only the order. The path in hand stays in use until a search brings the next one.
void SquadMovement::GoTo(Vec3 point) {
    moveType = Squad::MoveType::ToPoint;
    targetPos = point;
}

Vec3 SquadMovement::TargetPosByMoveType() const {
    if (moveType == Squad::MoveType::ToPoint) return targetPos;
    // A target that is gone also gives zero. `OnUpdate` returns before that could be taken for a
    // place to go.
    return moveType == Squad::MoveType::Follow && trTarget ? trTarget->Position() : Vec3(0);
}

float SquadMovement::DistanceTo(Vec3 point) const { return ORVAMathUtil::DistanceXZ(Object().Position(), point); }

void SquadMovement::OnUpdate() {
    if (moveType == Squad::MoveType::Stay || (moveType == Squad::MoveType::Follow && !trTarget)) return;
    // Both must hold: the interval has passed and the last search is done. `lastRepath` starts at
    // minus infinity, so the first order is searched for at once.
    if (Time::Now() > lastRepath + repathRate && seeker->IsDone()) {
        lastRepath = Time::Now();
        seeker->StartPath(Object().Position(), TargetPosByMoveType(),
                          WhileAlive(this, [this](const GridPath& found) { OnPathComplete(found); }));
    }
    if (path.points.empty()) return;

    // The check above keeps this from wrapping round on an empty path. Stopping at `last` keeps
    // the index valid even when the squad is already close to the end.
    const size_t last = path.points.size() - 1;
    while (currentWaypoint < last && DistanceTo(path.points[currentWaypoint]) < nextWaypointDistance) ++currentWaypoint;
    const Vec3 waypoint = path.points[currentWaypoint];
    // Only the last waypoint can be this near.
    const float slowDown = std::sqrt(std::min(1.0f, DistanceTo(waypoint) / nextWaypointDistance));

    tagFactor = TerrainFactor();
    // With speed 2, ground at 0.5 and the last waypoint 0.75 away at a reach of 3, the slowdown is
    // the root of 0.25, so the pace is 2 * 0.5 * 0.5 = 0.5.
    velocity = ORVAMathUtil::NormalizedDirXZ(Object().Position(), waypoint) * speed * tagFactor * slowDown;
    controller->SimpleMove(velocity);
}

float SquadMovement::TerrainFactor() const {
    if (path.nodes.empty()) return 1;
    const auto distanceOf = [this](const GraphNode& node) { return glm::distance(Object().Position(), node.position); };
    // Takes the nearer of the path's first two nodes as the ground underfoot. `min` needs at least
    // one node, hence the check above.
    const GraphNode under = std::ranges::min(path.nodes | std::views::take(2), {}, distanceOf);
    const int penalty = seeker->tagPenalties.at(under.tag);
    // Undoes the sum in `Squad::SetPenalty`: a penalty of 200 gives 0.5, one of 50 gives 2.
    return penalty > 0 ? 100.0f / float(penalty) : 1;
}

void SquadMovement::OnPathComplete(const GridPath& found) {
    // A failed search leaves the old path in use.
    if (found.error) return;
    path = found;
    // The first waypoint is the middle of the cell that the squad is leaving: going back to it would get it nowhere.
    currentWaypoint = path.points.size() > 1 ? 1 : 0;
    // The target may have moved since the search began, so the end is set to where it is now.
    if (moveType == Squad::MoveType::Follow) path.points.back() = TargetPosByMoveType();
    // A point in the water or the mountains is reached at the nearest ground.
    const bool hasArrived =
        std::min(DistanceTo(TargetPosByMoveType()), DistanceTo(path.points.back())) < nextWaypointDistance;
    if (hasArrived) Stay();
}

}  // namespace hexfief
