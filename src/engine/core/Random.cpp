/*
 * Draws numbers by stepping a 64-bit counter and scrambling it. Every draw goes through `Next`, so
 * results depend on the seed and on the order and number of earlier calls.
 */
#include "engine/core/Random.h"

#include "engine/core/Global.h"

namespace hexfief {

uint64_t RandomStream::Next() {
    uint64_t bits = state += 0x9E3779B97F4A7C15ull;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9ull;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EBull;
    return bits ^ bits >> 31;
}

// Keeps the top 24 bits, which a float holds exactly, so the largest result is 1 - 2^-24 and never
// rounds up to 1.
float RandomStream::Value() { return float(Next() >> 40) * 0x1p-24f; }

int RandomStream::Range(int min, int max) {
    // The width is taken in 64 bits, since `max - min` can overflow an int.
    return max <= min ? min : int(min + int64_t(Next() % uint64_t(int64_t(max) - min)));
}

float RandomStream::Range(float min, float max) { return min + (max - min) * Value(); }

Vec2 RandomStream::InsideUnitCircle() {
    while (true) {
        const Vec2 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        // Points in the corners are thrown away, which keeps the spread even but makes the number
        // of draws vary.
        if (glm::dot(point, point) <= 1) return point;
    }
}

Vec3 RandomStream::InsideUnitSphere() {
    while (true) {
        const Vec3 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (glm::dot(point, point) <= 1) return point;
    }
}

RandomStream& Random::Stream() { return Global<RandomStream>(); }

}  // namespace hexfief
