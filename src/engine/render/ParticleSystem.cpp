/*
 * Simulates short-lived sprites and draws them as quads. Play rewinds the clock, and each late
 * update first moves the living particles, then turns the time passed into a number of new ones,
 * so a newcomer is first moved in the following update. Where worldSpace is set, Emit stores
 * particles in world space and Draw takes them as they are; otherwise both keep to the object's
 * space.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/core/Global.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteShape.h"

namespace hexfief {
namespace {

// The limit for one system's living particles.
constexpr std::size_t kMostParticles = 1000;

// Hands each Play a fresh seed, so that systems alike in their settings do not emit in step.
struct ParticleSeeds {
    std::mt19937 next;
};

}  // namespace

HEXFIEF_COMPONENT(ParticleSystem);

void ParticleSystem::Describe(Schema<ParticleSystem>& schema) {
    schema.Base<Renderer>();
    schema.Field("sprite", &ParticleSystem::sprite);
    schema.Field("additive", &ParticleSystem::additive);
    schema.Field("facing", &ParticleSystem::facing);
    schema.Field("playOnEnable", &ParticleSystem::playOnEnable);
    schema.Field("loop", &ParticleSystem::loop);
    schema.Field("unscaledTime", &ParticleSystem::unscaledTime);
    schema.Field("worldSpace", &ParticleSystem::worldSpace);
    schema.Field("delay", &ParticleSystem::delay);
    schema.Field("duration", &ParticleSystem::duration);
    schema.Field("burst", &ParticleSystem::burst);
    schema.Field("rate", &ParticleSystem::rate);
    schema.Field("shape", &ParticleSystem::shape);
    schema.Field("radius", &ParticleSystem::radius);
    schema.Field("angle", &ParticleSystem::angle);
    schema.Field("box", &ParticleSystem::box);
    schema.Field("lifetime", &ParticleSystem::lifetime);
    schema.Field("speed", &ParticleSystem::speed);
    schema.Field("size", &ParticleSystem::size);
    schema.Field("startSizeMultiplier", &ParticleSystem::startSizeMultiplier);
    schema.Field("rotation", &ParticleSystem::rotation);
    schema.Field("spin", &ParticleSystem::spin);
    schema.Field("colors", &ParticleSystem::colors);
    schema.Field("velocity", &ParticleSystem::velocity);
    schema.Field("gravity", &ParticleSystem::gravity);
    schema.Field("drag", &ParticleSystem::drag);
    schema.Field("sizeOverLife", &ParticleSystem::sizeOverLife);
    schema.Field("alphaOverLife", &ParticleSystem::alphaOverLife);
    schema.Field("colorOverLife", &ParticleSystem::colorOverLife);
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    if (playOnEnable) Play();
}

void ParticleSystem::OnDisable() {
    Renderer::OnDisable();
    Stop();
    // Otherwise the old particles would show again when the object is enabled.
    Clear();
}

void ParticleSystem::Play() {
    random.seed(Global<ParticleSeeds>().next());
    isEmitting = true;
    isBurstDue = true;
    // The delay is counted as negative time: with 0.5 the clock starts at -0.5, and nothing is
    // emitted until it reaches 0.
    time = -delay;
    owed = 0;
}

void ParticleSystem::OnLateUpdate() {
    const float seconds = unscaledTime ? Time::UnscaledDelta() : Time::Delta();
    // Comes before the check, so that particles fly on and die after the emission has ended.
    Advance(seconds);
    if (!isEmitting) return;

    const float before = std::exchange(time, time + seconds);
    if (time < 0) return;
    // Only time within the round counts, neither the delay nor, without a loop, what lies past the
    // duration. The fraction is carried over: at a rate of 10 and 0.25 seconds a frame, 2.5 are
    // owed, 2 leave, and the next frame's 3.0 lets 3 leave.
    owed += rate * ((loop ? time : std::min(time, duration)) - std::max(before, 0.0f));
    const int due = FloorToInt(owed);
    owed -= static_cast<float>(due);
    Emit(due + (std::exchange(isBurstDue, false) ? burst : 0));
    if (time >= duration) {
        time = 0;
        // A loop makes the burst due again for the next update; otherwise the emission ends here.
        isEmitting = isBurstDue = loop;
    }
}

void ParticleSystem::Advance(float seconds) {
    // World-space velocities already include the object's scale, so gravity must be scaled to
    // match. In object space Draw's matrix does that.
    const float fall = gravity * seconds * (worldSpace ? Object().WorldScale().y : 1);
    for (Particle& particle : particles) {
        particle.age += seconds;
        particle.velocity.y -= fall;
        // Dividing can only slow a particle, however long the frame: a drag of 2 over 0.5 seconds
        // halves the velocity, where a factor of 1 - drag * seconds would reach 0 and then reverse
        // it.
        particle.velocity /= 1 + drag * seconds;
        particle.position += particle.velocity * seconds;
        particle.rotation += particle.spin * seconds;
    }
    // What remains is younger than its lifetime, so the share of life in Draw stays below 1.
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

float ParticleSystem::Between(Vec2 range) { return Lerp(range.x, range.y, std::generate_canonical<float, 24>(random)); }

Ray ParticleSystem::Departure() {
    const float turn = Between({0, 2 * kPi});
    const Vec3 flat(std::cos(turn), 0, std::sin(turn));
    // The root spreads the starts evenly over a disc's area: a draw of 0.25 gives half the radius,
    // and that inner circle holds a quarter of the area.
    const float out = radius * std::sqrt(Between({0, 1}));
    // Shrinks the flat part so that the direction keeps length 1. Heights drawn evenly spread the
    // directions evenly over the sphere, or over the cap that the cone cuts from it.
    const auto raised = [&](float height) { return flat * std::sqrt(1 - height * height) + kUp * height; };
    const auto outward = [&](const Vec3& direction) { return Ray{direction * out, direction}; };
    switch (shape) {
        case EmitterShape::Sphere: return outward(raised(Between({-1, 1})));
        case EmitterShape::Circle: return outward({flat.x, flat.z, 0});
        case EmitterShape::Ground: return outward(flat);
        case EmitterShape::Cone: return {flat * out, raised(Between({std::cos(glm::radians(angle)), 1}))};
        case EmitterShape::Box: return {box * Vec3{Between({-1, 1}), Between({-1, 1}), Between({-1, 1})} / 2.0f, kUp};
    }
    return {};
}

void ParticleSystem::Emit(int count) {
    // What exceeds the limit is dropped, not owed to a later frame.
    for (; count > 0 && particles.size() < kMostParticles; --count) {
        const Ray departure = Departure();
        const Mat4 space = worldSpace ? Object().WorldMatrix() : Mat4(1);
        particles.push_back({
            .position = space * Vec4(departure.origin, 1),
            .velocity = space * Vec4(departure.direction * Between(speed) + velocity, 0),
            .color = SampleKeys(colors, Between({0, 1}), kWhite),
            .size = Between(size) * startSizeMultiplier,
            .rotation = Between(rotation),
            .spin = Between(spin),
            .lifetime = std::max(Between(lifetime), 0.001f),
        });
    }
}

void ParticleSystem::Draw(Batch& batch) {
    if (particles.empty() || !sprite) return;
    const Mat4 space = worldSpace ? Mat4(1) : DrawMatrix(batch);
    // The quad's axes come from the view or the ground, not from the object's matrix, so its scale
    // has to be applied apart.
    const float scale = std::abs(Object().WorldScale().y);
    const bool isFlat = facing == ParticleFacing::Ground;
    const Vec3 right = isFlat ? kRight : batch.GetView().rotation * kRight;
    const Vec3 up = isFlat ? kForward : batch.GetView().rotation * kUp;
    const Color tint = material.GetColor("_TintColor");

    // The width becomes 1 and the height follows: a sprite of 64 by 32 gives (1, 0.5).
    const Vec2 extent = sprite->size / sprite->size.x;
    SpriteShape quad{.sprite = &*sprite, .box = {-extent * sprite->pivot, extent * (1.0f - sprite->pivot)}};
    quad.paint.additive = additive ? 1 : 0;
    for (const Particle& particle : particles) {
        const float life = particle.age / particle.lifetime;
        float turn = glm::radians(particle.rotation);
        if (facing == ParticleFacing::Velocity) {
            const Vec3 heading(space * Vec4(particle.velocity, 0));
            // The angle of the flight as seen in the quad's own plane, added to the particle's
            // rotation.
            turn += std::atan2(glm::dot(heading, up), glm::dot(heading, right));
        }
        const Vec2 axis =
            Vec2(std::cos(turn), std::sin(turn)) * (particle.size * scale * SampleKeys(sizeOverLife, life, 1.0f));
        // The axis holds cosine and sine times the size, so these two columns are right and up,
        // turned and scaled together.
        quad.matrix[0] = Vec4(right * axis.x + up * axis.y, 0);
        quad.matrix[1] = Vec4(up * axis.x - right * axis.y, 0);
        quad.matrix[3] = space * Vec4(particle.position, 1);
        // A canvas is flat.
        if (pass != RenderPass::World) quad.matrix[3].z = Object().Position().z;
        const Color color = particle.color * tint * SampleKeys(colorOverLife, life, kWhite);
        quad.paint.color = color.WithAlpha(color.a * SampleKeys(alphaOverLife, life, 1.0f));
        quad.Draw(batch);
    }
}

}  // namespace hexfief
