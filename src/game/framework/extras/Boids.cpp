/*
 * Moves a flock by local rules: in each update a boid steers towards the centre and heading of its
 * near neighbours, away from those too close, and back inwards at the edge of the zone. The
 * manager spawns the boids and holds the list and tuning values that they read. Each boid compares
 * itself with the whole list, so the work per frame grows with the square of the flock's size.
 */
#include "game/framework/extras/Boids.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace hexfief {

HEXFIEF_COMPONENT(Boid);

void Boid::ReadTransform() {
    pos = Object().Position();
    currentDir = Object().Forward();
}

void Boid::OnUpdate() {
    if (!boidManager) return;
    const BoidManager& flock = *boidManager;
    const float delta = Time::Delta();
    ReadTransform();

    Vec3 flockPositions{0}, flockDirections{0}, awayDir{0};
    int neighbours = 0;
    for (const Ref<Boid> other : flock.boids) {
        // Nothing here takes destroyed boids off the list, so empty references are skipped.
        if (!other || other == this) continue;
        const float distance = glm::distance(pos, other->pos);
        if (distance < flock.awayFromFlock) {
            ++neighbours;
            flockPositions += other->pos;
            flockDirections += other->currentDir;
        }
        // At a distance of 0.5 and a delta of 0.02, one neighbour adds a push of length 0.25.
        if (distance < flock.awayFromBoid) awayDir += (pos - other->pos) * delta * 25.0f;
    }
    if (neighbours > 0) flockCenterDir = flockPositions / float(neighbours) - pos;

    // The centre term is a mean but flockDirections is a sum, so alignment pulls harder the more
    // neighbours there are.
    Vec3 finalDir = Normalized(currentDir + awayDir + (flockCenterDir + flockDirections) * delta * 2.0f);
    if (glm::distance(pos, flock.pos) >= flock.boidZone) {
        // The inner normalisation gives the inward pull the same weight as the heading, however
        // far out the boid is.
        finalDir = Normalized(finalDir + Normalized((flock.pos - pos) * delta * 5.0f));
    }
    // Keeps both the step and the facing level, so the boid's height does not change.
    finalDir.y = 0;
    Object().SetPosition(pos + finalDir * delta * flock.moveSpeed);
    Object().SetRotation(LookRotation(finalDir));
}

HEXFIEF_COMPONENT(BoidManager);

void BoidManager::Describe(Schema<BoidManager>& schema) {
    schema.Field("awayFromBoid", &BoidManager::awayFromBoid);
    schema.Field("awayFromFlock", &BoidManager::awayFromFlock);
    schema.Field("moveSpeed", &BoidManager::moveSpeed);
    schema.Field("boidZone", &BoidManager::boidZone);
    schema.Field("boidAmount", &BoidManager::boidAmount);
    schema.Field("boidPrefab", &BoidManager::boidPrefab).Required();
}

void BoidManager::FlockPosDir(Vec3& averagePosition, Vec3& averageDirection) {
    averagePosition = averageDirection = Vec3(0);
    for (const Ref<Boid> boid : boids) {
        pos = boid->Object().Position();
        averagePosition += pos;
        averageDirection += boid->Object().Forward();
    }
    averagePosition = Normalized(averagePosition);
    averageDirection = Normalized(averageDirection);
}

void BoidManager::OnStart() {
    pos = Object().Position();
    for (int i = 0; i < boidAmount; ++i) {
        const auto object = InstantiateAt(boidPrefab, pos + SwizzleXY(Random::Stream().InsideUnitCircle() * boidZone));
        object->SetRotation(LookRotation(SwizzleXY(Random::Stream().InsideUnitCircle())));
        // Until boidManager is set here, the boid's OnUpdate returns at once.
        boids.emplace_back(object->Get<Boid>())->boidManager = this;
    }
}

}  // namespace hexfief
