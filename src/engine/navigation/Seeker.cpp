/*
 * Fetches grid paths a frame after they are asked for, and moves objects along them. `PathMover`
 * hands its request to the `Seeker` beside it, takes over the points when the answer comes, and
 * uses up its stride along them in each update.
 */
#include "engine/navigation/Seeker.h"

#include "engine/core/Time.h"

namespace hexfief {

HEXFIEF_COMPONENT(Seeker);
HEXFIEF_COMPONENT(PathMover);

void Seeker::StartPath(Vec3 from, Vec3 to, Callback done) {
    CancelPath();
    pending = Run(Deliver(from, to, std::move(done)));
}

Sequence Seeker::Deliver(Vec3 from, Vec3 to, Callback done) {
    co_await NextFrame();
    // Cleared before anyone is told, so that `IsDone` already holds in the callbacks, and one that
    // starts another path does not stop the sequence it is running in.
    pending = {};
    const auto graph = GridGraph::Active();
    const GridPath path = graph ? graph->FindPath(from, to, tagPenalties) : GridPath();
    if (done) done(path);
    pathCompleted.Emit(path);
}

void PathMover::Describe(Schema<PathMover>& schema) {
    schema.Field("canMove", &PathMover::canMove);
    schema.Field("speed", &PathMover::speed);
}

void PathMover::SearchPath() {
    Get<Seeker>()->StartPath(Object().Position(), destination, WhileAlive(this, [this](const GridPath& path) {
                                 points = path.points;
                                 // It is somewhere in the first cell already, and does not turn back for its centre.
                                 next = points.size() > 1 ? 1 : 0;
                             }));
}

void PathMover::ClearPath() {
    Get<Seeker>()->CancelPath();
    points.clear();
    next = 0;
    velocity = Vec3(0);
}

bool PathMover::ReachedEndOfPath() const { return HasPath() && next == points.size() && Get<Seeker>()->IsDone(); }

float PathMover::RemainingDistance() const {
    if (next == points.size()) return 0;
    return glm::distance(Object().Position(), points[next]) + PolylineLength(std::span(points).subspan(next));
}

void PathMover::OnUpdate() {
    velocity = Vec3(0);
    float stride = speed * Time::Delta();
    if (!canMove || stride <= 0 || next == points.size()) return;
    const Vec3 start = Object().Position();
    Vec3 position = start;
    for (; next < points.size(); ++next) {
        const float gap = glm::distance(position, points[next]);
        position = MoveTowards(position, points[next], stride);
        // What is left of the stride carries on past a point: with a stride of 1 and a gap of 0.3,
        // 0.7 goes towards the next one. Landing exactly on the last point counts as reaching it.
        if (gap > stride) break;
        stride -= gap;
    }
    Object().SetPosition(position);
    velocity = (position - start) / Time::Delta();
}

}  // namespace hexfief
