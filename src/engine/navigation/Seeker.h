#pragma once

#include "engine/core/Signal.h"
#include "engine/navigation/GridGraph.h"

namespace hexfief {

/// Asks the active `GridGraph` for paths, one at a time, with its own taste in terrain.
class Seeker final : public Component {
public:
    using Callback = std::function<void(const GridPath&)>;
    static constexpr int kTagCount = 32;

    /// The path, or its error, arrives in the next frame, also at time scale 0: first at `done`, then at
    /// `pathCompleted`. A request that is still pending is dropped without a word.
    void StartPath(Vec3 from, Vec3 to, Callback done = {});
    void CancelPath() { pending.Stop(); }
    bool IsDone() const { return !pending.IsRunning(); }

    /// By tag index.
    std::array<int, kTagCount> tagPenalties{};
    Signal<const GridPath&> pathCompleted;

private:
    Sequence Deliver(Vec3 from, Vec3 to, Callback done);

    SequenceHandle pending;
};

/// Slides its object along the paths of the `Seeker` beside it, at an even speed.
class PathMover final : public Component {
public:
    static void Describe(Schema<PathMover>& schema);

    /// Asks for a path from here to `destination`, and keeps to the old one until it arrives. A failed search leaves it
    /// without a path. The seeker's listeners find the new path already taken.
    void SearchPath();
    /// Also drops a pending search.
    void ClearPath();

    bool HasPath() const { return !points.empty(); }
    /// False without a path, and from the moment a new one is asked for.
    bool ReachedEndOfPath() const;
    /// Along the path; 0 without one.
    float RemainingDistance() const;
    /// Of its last update.
    Vec3 Velocity() const { return velocity; }

    bool canMove = true;
    float speed = 3;
    Vec3 destination{0};

private:
    void OnUpdate() override;

    std::vector<Vec3> points;
    size_t next = 0;
    Vec3 velocity{0};
};

}  // namespace hexfief
