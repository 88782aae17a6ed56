#include "engine/physics/Jostle.h"

#include <algorithm>

namespace hexfief {
namespace {

constexpr int kIterations = 6;
/// An overlap this small is left alone, so that neighbours at rest stay in touch.
constexpr float kSlop = 0.02f;
/// The share of an overlap that one step undoes.
constexpr float kEasing = 0.2f;

struct Press {
    Disc *first, *second;
    /// From the first to the second, on the ground plane.
    float x, z;
    float partingSpeed;
    float impulse = 0;
};

std::vector<Press> FindPresses(std::span<Disc> discs, float seconds) {
    std::ranges::stable_sort(discs, {}, [](const Disc& disc) { return disc.center.x - disc.radius; });
    std::vector<Press> presses;
    for (auto a = discs.begin(); a != discs.end(); ++a) {
        for (auto b = a + 1; b != discs.end() && b->center.x - b->radius <= a->center.x + a->radius; ++b) {
            const float x = b->center.x - a->center.x, y = b->center.y - a->center.y, z = b->center.z - a->center.z;
            const float reach = a->radius + b->radius, squared = x * x + y * y + z * z;
            if (squared > reach * reach || !(a->touches & b->layer) || !(b->touches & a->layer)) continue;
            const float apart = std::sqrt(x * x + z * z);
            presses.push_back({&*a, &*b, apart > 0 ? x / apart : 1, apart > 0 ? z / apart : 0,
                               std::max(reach - std::sqrt(squared) - kSlop, 0.0f) * kEasing / seconds});
        }
    }
    return presses;
}

void Relieve(Press& press) {
    Disc &a = *press.first, &b = *press.second;
    const float parting = (b.velocity.x - a.velocity.x) * press.x + (b.velocity.z - a.velocity.z) * press.z;
    // It may take back what it has given, but never pulls.
    const float impulse = std::max((press.partingSpeed - parting) / (a.inverseMass + b.inverseMass), -press.impulse);
    press.impulse += impulse;
    const Vec3 push(press.x * impulse, 0, press.z * impulse);
    a.velocity -= push * a.inverseMass;
    b.velocity += push * b.inverseMass;
}

}  // namespace

std::vector<std::pair<Body*, Body*>> Jostle(std::span<Disc> discs, float seconds) {
    std::vector<Press> presses = FindPresses(discs, seconds);
    std::vector<std::pair<Body*, Body*>> pairs;
    for (const Press& press : presses) pairs.emplace_back(press.first->body, press.second->body);
    Disc immovable{};
    for (Disc& disc : discs) {
        if (disc.wall != Vec3(0)) presses.push_back({&disc, &immovable, disc.wall.x, disc.wall.z, 0});
    }
    for (int i = 0; i < kIterations; ++i) std::ranges::for_each(presses, Relieve);
    return pairs;
}

}  // namespace hexfief
