#pragma once

#include "engine/scene/Prefab.h"

namespace hexfief {

class BoidManager;

/// One of a flock on the ground plane. It stands still until it has a manager.
class Boid final : public Component {
public:
    Ref<BoidManager> boidManager;

private:
    void OnStart() override { ReadTransform(); }
    void OnUpdate() override;
    void ReadTransform();

    /// As they were before this boid's latest step.
    Vec3 pos{0};
    Vec3 currentDir{0};
    /// Kept while it has no neighbour.
    Vec3 flockCenterDir{0};
};

/// Lets a flock loose around the place where it starts.
class BoidManager final : public Component {
public:
    static void Describe(Schema<BoidManager>& schema);

    static Vec3 SwizzleXY(Vec2 xy) { return {xy.x, 0, xy.y}; }
    /// Both means are normalised. Leaves the zone's centre at the last boid.
    void FlockPosDir(Vec3& averagePosition, Vec3& averageDirection);

    std::vector<Ref<Boid>> boids;
    /// The zone's centre.
    Vec3 pos{0};
    float awayFromBoid = 1;
    float awayFromFlock = 4;
    float moveSpeed = 2;
    float boidZone = 5;

private:
    void OnStart() override;

    int boidAmount = 20;
    Prefab boidPrefab;
};

}  // namespace hexfief
