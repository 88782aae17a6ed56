/*
 * Steers a crowd of agents over a carved mesh, leaving the steering itself to Detour's crowd. Each
 * step hands the mesh the holes of the enabled obstacles, has the agents tell the crowd their
 * settings and goals, advances the crowd once, and then copies the results back to the objects.
 * The newest enabled mesh serves all agents, and an agent's `crowdIndex` means something only in
 * that mesh's crowd. Whenever a mesh comes or goes, the agents therefore leave the crowd before
 * the roster changes, and join again in the next step.
 */
#include "engine/navigation/NavMesh.h"

#include <DetourCrowd.h>

#include <glm/gtc/type_ptr.hpp>

#include "engine/core/Roster.h"
#include "engine/core/Time.h"

namespace hexfief {
namespace {

// Once the crowd is full, `addAgent` gives -1; the agent then stays where it is and tries again in
// the next step.
constexpr int kMaxAgents = 512;
constexpr float kMaxAgentRadius = 2;
/// How far from the mesh an agent, or its goal, may be and still find it.
constexpr float kReach = 5;
/// In radii: how far an agent looks for others, and for a short cut.
constexpr float kNeighbourRange = 6;
constexpr float kShortCutRange = 30;
/// Smaller differences from where the crowd put an agent are rounding, not a move from outside.
constexpr float kMoveTolerance = 0.001f;

float GroundDistance(Vec3 a, Vec3 b) { return glm::length(Vec2(a.x - b.x, a.z - b.z)); }

// A radius above 0 wins over the size. A box of size (4, 1, 2) gives half extents of (2, 1); its
// height plays no part, and neither do the object's rotation and scale.
NavHole HoleOf(const NavObstacle& obstacle) {
    const Vec3 center = obstacle.Object().Position() + obstacle.center;
    const bool round = obstacle.radius > 0;
    return {{center.x, center.z}, round ? Vec2(obstacle.radius) : Vec2(obstacle.size.x, obstacle.size.z) * 0.5f, round};
}

// Both ranges grow with the agent: at a radius of 0.5 it looks 3 units around for others and 15
// units ahead for a short cut. The avoidance type stays 0, which is the set of parameters that
// `OnEnable` tunes.
dtCrowdAgentParams ParamsOf(const NavAgent& agent) {
    dtCrowdAgentParams params{};
    params.radius = agent.radius;
    params.height = 1;
    params.maxSpeed = agent.speed;
    params.maxAcceleration = agent.acceleration;
    params.collisionQueryRange = agent.radius * kNeighbourRange;
    params.pathOptimizationRange = agent.radius * kShortCutRange;
    params.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OBSTACLE_AVOIDANCE;
    return params;
}

}  // namespace

HEXFIEF_COMPONENT(NavMesh);
HEXFIEF_COMPONENT(NavObstacle);
HEXFIEF_COMPONENT(NavAgent);

NavMesh::NavMesh() = default;
NavMesh::~NavMesh() = default;

void NavMesh::Describe(Schema<NavMesh>& schema) {
    schema.Field("size", &NavMesh::size);
    schema.Field("cellSize", &NavMesh::cellSize);
}

void NavMesh::OnEnable() {
    // The crowd keeps a pointer into the mesh, so the mesh is made first and, in `OnDisable`,
    // destroyed last.
    mesh = std::make_unique<CarvedMesh>(Object().Position(), size, cellSize);
    crowd = std::make_unique<dtCrowd>();
    if (!crowd->init(kMaxAgents, kMaxAgentRadius, &mesh->Detour())) throw std::runtime_error("no room for a crowd");
    // Coarse sampling of velocities: a fraction of the default's cost, and enough to sidestep.
    dtObstacleAvoidanceParams avoidance = *crowd->getObstacleAvoidanceParams(0);
    avoidance.adaptiveDivs = 5;
    avoidance.adaptiveDepth = 2;
    crowd->setObstacleAvoidanceParams(0, &avoidance);
    // This must come before `Add`: `LeaveCrowd` looks up the newest mesh, which still has to be
    // the one whose crowd they joined.
    for (NavAgent* agent : Roster<NavAgent>::All()) agent->LeaveCrowd();
    Roster<NavMesh>::Add(this);
}

void NavMesh::OnDisable() {
    // While this mesh is still in the roster and its crowd still exists, for the same reason. An
    // older mesh that is still enabled takes the agents over in the next step.
    for (NavAgent* agent : Roster<NavAgent>::All()) agent->LeaveCrowd();
    Roster<NavMesh>::Remove(this);
    crowd.reset();
    mesh.reset();
}

std::optional<Vec3> NavMesh::SamplePosition(Vec3 position, float maxDistance) {
    const NavMesh* surface = Roster<NavMesh>::Newest();
    return surface ? surface->mesh->Nearest(position, maxDistance) : std::nullopt;
}

void NavMesh::Step() {
    NavMesh* surface = Roster<NavMesh>::Newest();
    // While time stands still, the holes stay as they are too.
    if (!surface || Time::Delta() <= 0) return;
    std::vector<NavHole> holes;
    // The list is built anew in each step, so an obstacle that moves, changes size or is disabled
    // needs to notify nobody.
    for (const NavObstacle* obstacle : Roster<NavObstacle>::All()) holes.push_back(HoleOf(*obstacle));
    surface->mesh->SetHoles(std::move(holes));

    const auto agents = Roster<NavAgent>::All();
    for (NavAgent* agent : agents) agent->TellCrowd(*surface);
    surface->crowd->update(Time::Delta(), nullptr);
    for (NavAgent* agent : agents) agent->FollowCrowd(*surface);
}

void NavObstacle::Describe(Schema<NavObstacle>& schema) {
    schema.Field("center", &NavObstacle::center);
    schema.Field("size", &NavObstacle::size);
    schema.Field("radius", &NavObstacle::radius);
}

void NavObstacle::OnEnable() { Roster<NavObstacle>::Add(this); }
void NavObstacle::OnDisable() { Roster<NavObstacle>::Remove(this); }

void NavAgent::Describe(Schema<NavAgent>& schema) {
    schema.Field("radius", &NavAgent::radius);
    schema.Field("speed", &NavAgent::speed);
    schema.Field("acceleration", &NavAgent::acceleration);
    schema.Field("stoppingDistance", &NavAgent::stoppingDistance);
    schema.Field("updateRotation", &NavAgent::updateRotation);
    schema.Field("angularSpeed", &NavAgent::angularSpeed);
}

void NavAgent::OnEnable() { Roster<NavAgent>::Add(this); }

void NavAgent::OnDisable() {
    Roster<NavAgent>::Remove(this);
    LeaveCrowd();
    ResetPath();
    // `TellCrowd` starts a joining agent off at this velocity, so one that is enabled again begins
    // from rest.
    velocity = Vec3(0);
}

bool NavAgent::IsOnNavMesh() const {
    // An agent is outside the crowd between being enabled and the next step, so its position is
    // then sampled instead.
    return IsActiveAndEnabled() && (crowdIndex >= 0 || NavMesh::SamplePosition(Object().Position(), kReach));
}

std::vector<Vec3> NavAgent::CalculatePath(Vec3 goal) const {
    if (!IsOnNavMesh()) return {};
    // `Newest` is not null here: an agent is on the mesh only if it is in a crowd or a mesh was
    // there to sample.
    return Roster<NavMesh>::Newest()->mesh->FindPath(Object().Position(), goal);
}

// Only the last corner counts; the crowd finds its own way there.
void NavAgent::SetPath(const std::vector<Vec3>& corners) {
    if (corners.empty() || !SetDestination(corners.back())) ResetPath();
}

bool NavAgent::SetDestination(Vec3 goal) {
    if (!IsOnNavMesh()) return false;
    // Asking for the same goal again, even every frame, does not restart the crowd's search. A new
    // goal is sent in the next `TellCrowd`.
    if (std::exchange(destination, goal) != goal) isHeading = false;
    return true;
}

void NavAgent::ResetPath() { destination.reset(); }

// Searches for the way afresh on every call.
float NavAgent::RemainingDistance() const { return destination ? PolylineLength(CalculatePath(*destination)) : 0; }

// The velocity is kept, for `TellCrowd` to restore. Clearing `isHeading` has the goal sent again
// once the agent is back in a crowd.
void NavAgent::LeaveCrowd() {
    if (crowdIndex >= 0) Roster<NavMesh>::Newest()->crowd->removeAgent(std::exchange(crowdIndex, -1));
    isHeading = false;
}

void NavAgent::TellCrowd(NavMesh& surface) {
    dtCrowd& crowd = *surface.crowd;
    const dtCrowdAgentParams params = ParamsOf(*this);
    Vec3 position = Object().Position();
    if (crowdIndex >= 0) {
        const bool lost = crowd.getAgent(crowdIndex)->state == DT_CROWDAGENT_STATE_INVALID;
        // An agent that was moved from outside, or whose ground was carved away, leaves and joins
        // again below at its present position. Height is ignored, as the crowd does not decide it.
        if (lost || GroundDistance(position, placed) > kMoveTolerance) LeaveCrowd();
    }
    if (crowdIndex < 0) {
        if (surface.mesh->SnapToPolygon(position, kReach)) crowdIndex = crowd.addAgent(&position.x, &params);
        if (crowdIndex < 0) return;
        // A new agent starts at rest in Detour. Without this, each move from outside would cost it
        // its speed.
        std::copy_n(&velocity.x, 3, crowd.getEditableAgent(crowdIndex)->vel);
    }
    crowd.updateAgentParameters(crowdIndex, &params);

    // The destination itself is kept, so an agent that is pushed out of its stopping distance, or
    // is no longer stopped, sets off again.
    if (!destination || isStopped || GroundDistance(position, *destination) <= stoppingDistance) {
        crowd.resetMoveTarget(crowdIndex);
        isHeading = false;
    } else if (!isHeading || crowd.getAgent(crowdIndex)->targetState == DT_CROWDAGENT_TARGET_NONE) {
        // The crowd forgets a goal that an obstacle has covered; it is then told the nearest free point.
        Vec3 goal = *destination;
        const unsigned polygon = surface.mesh->SnapToPolygon(goal, kReach);
        // With no polygon within reach this stays false, and the request is repeated in the next
        // step.
        isHeading = polygon && crowd.requestMoveTarget(crowdIndex, polygon, &goal.x);
    }
}

void NavAgent::FollowCrowd(const NavMesh& surface) {
    if (crowdIndex < 0) return;
    const dtCrowdAgent& agent = *surface.crowd->getAgent(crowdIndex);
    velocity = glm::make_vec3(agent.vel);
    placed = {agent.npos[0], Object().Position().y, agent.npos[2]};
    Object().SetPosition(placed);
    // At rest there is no direction to face; `atan2(0, 0)` is 0 and would turn it towards +z.
    if (!updateRotation || velocity == Vec3(0)) return;
    const float heading = ToEuler(Object().Rotation()).y;
    // The remainder picks the shorter way round. From a heading of 170 to a direction of -170 the
    // difference is -340, which becomes 20, so it turns on through 180.
    const float turn = std::remainder(glm::degrees(std::atan2(velocity.x, velocity.z)) - heading, 360.0f);
    Object().SetRotation(FromEuler({0, MoveTowards(heading, heading + turn, angularSpeed * Time::Delta()), 0}));
}

}  // namespace hexfief
