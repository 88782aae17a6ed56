#pragma once

#include <span>
#include <vector>

#include "engine/core/Math.h"

namespace hexfief {

struct Body;

/// A free sphere that keeps its height. Private to this folder.
struct Disc {
    Vec3 center;
    float radius;
    Vec3 velocity;
    float inverseMass;
    /// The way to a wall that it stands against; zero for none.
    Vec3 wall;
    /// Its own layer's bit, and those that it touches.
    uint32_t layer, touches;
    Body* body;
};

/// Changes the velocities of discs so that those which overlap stop closing and ease apart, and gives the pairs that
/// overlap. It reorders them. Bullet can do the same, but keeps a kilobyte for each pair, and in a crowd of hundreds
/// spends most of a frame waiting for memory.
std::vector<std::pair<Body*, Body*>> Jostle(std::span<Disc> discs, float seconds);

}  // namespace hexfief
