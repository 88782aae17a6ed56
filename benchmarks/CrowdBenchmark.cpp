/*
 * Times frames of a crowd fight. The units are built once, outside the timed loop; each timed
 * frame then advances the clock by one fixed delta, runs the physics steps that are due and steers
 * the units at their nearest foes, so the velocities set in one frame drive the steps of the next.
 */
#include <benchmark/benchmark.h>

#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/scene/World.h"

namespace hexfief {
namespace {

/// Two armies of that size press into each other, and every unit looks for its nearest foe in every frame.
void ArmiesClash(benchmark::State& state) {
    constexpr int kFiles = 20;
    constexpr float kSight = 15;
    std::vector<Ref<Rigidbody>> units;
    for (int i = 0; i < 2 * state.range(0); ++i) {
        const auto unit = GameObject::Create("Unit");
        const float side = i % 2 ? 1 : -1;
        // Integer division fills ranks of 20, from the middle outwards: i = 0 stands at (-1.1, 0,
        // -0.11) and i = 41, in the other army's second rank, at (2.2, 0, 0.11).
        unit->SetPosition(Vec3(side * float(1 + i / 2 / kFiles), 0, float(i / 2 % kFiles) + side * 0.1f) * 1.1f);
        units.push_back(unit->Add<Rigidbody>());
        unit->Add<Collider>()->team = i % 2;
    }
    for ([[maybe_unused]] auto frame : state) {
        Time::Advance(Time::kFixedDelta);
        while (Time::TakeFixedStep()) Physics::Step();
        Physics::Interpolate();
        for (const auto& unit : units) {
            const GameObject& object = unit->Object();
            const auto foe = Physics::NearestInSphere(object.Position(), kSight, {}, 1 - object.Get<Collider>()->team);
            unit->velocity = 3.0f * Normalized((foe ? foe->Object().Position() : Vec3(0)) - object.Position());
        }
    }
    Global<World>().Quit();
    ResetGlobals();
}

BENCHMARK(ArmiesClash)->Arg(100)->Arg(400)->Iterations(300)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace hexfief
