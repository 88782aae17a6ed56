#pragma once

#include "engine/navigation/CarvedMesh.h"
#include "engine/scene/Component.h"

class dtCrowd;

namespace hexfief {

/// A flat, walkable rectangle centred on its object, on which every `NavAgent` moves.
class NavMesh final : public Component {
public:
    static void Describe(Schema<NavMesh>& schema);
    NavMesh();
    ~NavMesh() override;

    /// The walkable point nearest to `position` on the mesh enabled last, if there is one within `maxDistance`.
    static std::optional<Vec3> SamplePosition(Vec3 position, float maxDistance);
    /// For the app: carves the obstacles and moves the agents.
    static void Step();

    /// Along x and z.
    Vec2 size{100, 100};
    /// Obstacles are carved to this precision.
    float cellSize = 0.5f;

private:
    friend class NavAgent;

    void OnEnable() override;
    void OnDisable() override;

    std::unique_ptr<CarvedMesh> mesh;
    std::unique_ptr<dtCrowd> crowd;
};

/// While enabled, cuts a hole in the `NavMesh`: a disc if it has a `radius`, else an upright box that is never turned.
/// Both may change at any time.
class NavObstacle final : public Component {
public:
    static void Describe(Schema<NavObstacle>& schema);

    /// From the object's position.
    Vec3 center{0};
    Vec3 size{1};
    float radius = 0;

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// While enabled, steers its object over the `NavMesh`, around obstacles and other agents. The object may be moved from
/// outside at any time; its height is left alone.
class NavAgent final : public Component {
public:
    static void Describe(Schema<NavAgent>& schema);

    /// False while it is disabled.
    bool IsOnNavMesh() const;
    /// The corners of the way from here, both ends included; empty when there is none.
    std::vector<Vec3> CalculatePath(Vec3 goal) const;
    /// Heads for the end of a calculated path.
    void SetPath(const std::vector<Vec3>& corners);
    /// False when it is not on the mesh.
    bool SetDestination(Vec3 goal);
    /// Disabling it does the same.
    void ResetPath();
    bool HasPath() const { return destination.has_value(); }
    /// Along the way; 0 without a path.
    float RemainingDistance() const;
    Vec3 Velocity() const { return velocity; }

    float radius = 0.5f;
    float speed = 3.5f;
    float acceleration = 8;
    float stoppingDistance = 0;
    /// Keeps its path and stands.
    bool isStopped = false;
    /// Turns the object the way it goes, at `angularSpeed` degrees a second.
    bool updateRotation = false;
    float angularSpeed = 120;

private:
    friend class NavMesh;

    void OnEnable() override;
    void OnDisable() override;
    void TellCrowd(NavMesh& surface);
    void FollowCrowd(const NavMesh& surface);
    void LeaveCrowd();

    std::optional<Vec3> destination;
    bool isHeading = false;
    Vec3 velocity{0};
    /// Where the crowd last put it.
    Vec3 placed{0};
    int crowdIndex = -1;
};

}  // namespace hexfief
