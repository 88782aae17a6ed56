#pragma once

#include <random>

#include "engine/assets/Assets.h"
#include "engine/render/Gradient.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace hexfief {

/// Where particles appear and which way they leave.
///  - Sphere: within `radius`, outward.  - Circle: the same in the x-y plane.  - Ground: the same in the x-z plane.
///  - Cone: within `radius` on the ground, upward and up to `angle` aside.  - Box: within `box`, upward.
HEXFIEF_ENUM(EmitterShape, Sphere, Circle, Ground, Cone, Box)
/// Camera: faces the viewer. Velocity: also points its x axis the way it flies. Ground: lies flat.
HEXFIEF_ENUM(ParticleFacing, Camera, Velocity, Ground)

/// Emits short-lived sprites. Each `Vec2` of a start value is the range it is drawn from. Lengths are the object's
/// units, so with `pass: Canvas` they are UI units. Particles never draw on the game's random numbers.
class ParticleSystem final : public Renderer {
public:
    static void Describe(Schema<ParticleSystem>& schema);

    /// Starts again from the beginning; living particles fly on.
    void Play();
    /// Ends the emission; living particles fly on.
    void Stop() { isEmitting = false; }
    void Clear() { particles.clear(); }
    bool IsAlive() const { return isEmitting || !particles.empty(); }
    std::size_t ParticleCount() const { return particles.size(); }

    void Draw(Batch& batch) override;

    Asset<Sprite> sprite;
    bool additive = false;
    ParticleFacing facing = ParticleFacing::Camera;

    bool playOnEnable = true;
    bool loop = false;
    bool unscaledTime = false;
    /// Particles stay where they were emitted when the object moves on.
    bool worldSpace = false;
    float delay = 0;
    float duration = 1;
    /// Particles at the start of each round, and per second during it.
    int burst = 0;
    float rate = 0;

    EmitterShape shape = EmitterShape::Sphere;
    float radius = 0;
    float angle = 25;
    Vec3 box{1, 1, 1};

    Vec2 lifetime{1, 1};
    Vec2 speed{0, 0};
    /// The width; the height follows from the sprite.
    Vec2 size{1, 1};
    float startSizeMultiplier = 1;
    Vec2 rotation{0, 0};
    Vec2 spin{0, 0};
    /// Each particle takes a colour from anywhere along it.
    Gradient colors;

    Vec3 velocity{0, 0, 0};
    /// Downward acceleration.
    float gravity = 0;
    float drag = 0;
    /// Factors spread evenly over a particle's life.
    std::vector<float> sizeOverLife;
    std::vector<float> alphaOverLife{1, 1, 0};
    Gradient colorOverLife;

private:
    struct Particle {
        Vec3 position;
        Vec3 velocity;
        Color color;
        float size, rotation, spin, lifetime;
        float age = 0;
    };

    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;
    void Advance(float seconds);
    void Emit(int count);
    /// Where a new particle starts and which way it leaves.
    Ray Departure();
    float Between(Vec2 range);

    std::vector<Particle> particles;
    std::minstd_rand random;
    bool isEmitting = false;
    bool isBurstDue = false;
    float time = 0;
    float owed = 0;
};

}  // namespace hexfief
