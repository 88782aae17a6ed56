#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

#include "engine/core/Math.h"

namespace hexfief {

/// A small generator (SplitMix64) whose numbers are the same on every machine. What only decorates, such as particles
/// and camera shake, owns one of these, so that drawing a frame or not never changes the game.
class RandomStream {
public:
    explicit RandomStream(uint64_t seed = 0) : state(seed) {}

    uint64_t Next();
    /// From 0 up to, but not including, 1.
    float Value();
    /// `max` is excluded; an empty range gives `min`.
    int Range(int min, int max);
    float Range(float min, float max);
    Vec2 InsideUnitCircle();
    Vec3 InsideUnitSphere();

private:
    uint64_t state;
};

/// The game's own dice: the same seed and inputs give the same game.
namespace Random {

RandomStream& Stream();
inline void Seed(uint64_t seed) { Stream() = RandomStream(seed); }
inline float Value() { return Stream().Value(); }
inline int Range(int min, int max) { return Stream().Range(min, max); }
inline float Range(float min, float max) { return Stream().Range(min, max); }

/// One element of a list; throws when it is empty.
template <class List>
auto Pick(const List& list) {
    return list.at(Range(0, int(std::size(list))));
}

}  // namespace Random
}  // namespace hexfief
