/*
 * Plays a cut-out figure's animations: `OnUpdate` moves the clock and announces the events passed,
 * while `Draw` samples the pose, mixes in the previous one, places the bones and adds a quad for
 * each visible piece. `worn`, `current` and `previous` point into the figure held by `shown`, so
 * they are reset whenever `shown` changes. As `data` can be assigned directly, `SetSkin` and
 * `Play` first compare the two and start afresh if they differ.
 */
#include "engine/animation/Skeleton.h"

#include "engine/core/Format.h"
#include "engine/core/Time.h"
#include "engine/render/Batch.h"

namespace hexfief {

HEXFIEF_COMPONENT(Skeleton);

void Skeleton::Describe(Schema<Skeleton>& schema) {
    schema.Base<Renderer>();
    schema.Field("data", &Skeleton::data);
    schema.Field("skin", &Skeleton::skin).Names("skin");
    schema.Field("animation", &Skeleton::animation).Names("animation");
    schema.Field("loop", &Skeleton::loop);
    schema.Field("speed", &Skeleton::speed);
    schema.Field("unscaledTime", &Skeleton::unscaledTime);
    schema.Field("mixSeconds", &Skeleton::mixSeconds);
    schema.Field("scaleX", &Skeleton::scaleX);
    schema.Field("facesRight", &Skeleton::facesRight);
    schema.Field("size", &Skeleton::size);
    schema.Field("color", &Skeleton::color);
}

void Skeleton::OnCreate() { InitializeIfStale(); }

void Skeleton::InitializeIfStale() {
    if (shown != data.Shared()) Initialize();
}

void Skeleton::Initialize() {
    // Must come first: `SetSkin` and `Play` below would otherwise find the figure stale and call
    // back into this method.
    shown = data.Shared();
    // A figure needs at least one skin, and `Draw` expects each skin to have at least one move.
    worn = shown ? &shown->skins.front() : nullptr;
    current = previous = {};
    mixLeft = 0;
    ++plays;
    if (!skin.empty()) SetSkin(skin);
    // Comes after the skin, because the move is looked up in the skin worn.
    if (!animation.empty()) Play(animation, loop);
}

void Skeleton::SetData(Asset<SkeletonData> figure, std::string skinName) {
    data = std::move(figure);
    skin = std::move(skinName);
    // An animation that the new figure lacks is forgotten, or `Initialize` would log an error for
    // it.
    if (data && !data->FindAnimation(animation)) animation.clear();
    Initialize();
}

void Skeleton::SetSkin(std::string_view name) {
    InitializeIfStale();
    if (!shown) return;
    const SkeletonData::Skin* found = shown->FindSkin(name);
    if (!found) return Log::Error(Format("The figure '{0}' has no skin '{1}'", data.Address(), name));
    worn = found;
    skin = found->name;
    // A move belongs to one skin, so its counterpart is looked up while time and loop carry on.
    // `previous` may keep the old skin's move, as only its pose is used.
    if (current.move) current.move = FindMove(current.move->animation->name);
}

const SkeletonData::Move* Skeleton::FindMove(std::string_view name) const {
    return worn ? worn->FindMove(name) : nullptr;
}

void Skeleton::Play(std::string_view name, bool looping) {
    InitializeIfStale();
    const SkeletonData::Move* move = FindMove(name);
    // Without a figure there is no error: the name and the loop are noted, and `Initialize` plays
    // them once there is one.
    if (shown && !move) return Log::Error(Format("The figure '{0}' has no animation '{1}'", data.Address(), name));
    animation = name;
    loop = looping;
    // From here on `previous` stands still, since `OnUpdate` moves only `current`; the mix fades
    // out of a frozen pose.
    previous = std::exchange(current, {move, 0, looping});
    mixLeft = previous.move ? mixSeconds : 0;
    ++plays;
}

void Skeleton::PlayIdle() {
    if (const auto* idle = data ? data->FirstAnimationContaining("idle") : nullptr) Play(idle->name, true);
}

bool Skeleton::IsComplete() const {
    return current.move && !current.loop && current.time >= current.move->animation->seconds;
}

float Skeleton::Duration(std::string_view name) const {
    const auto* found = data ? data->FindAnimation(name) : nullptr;
    return found ? found->seconds : 0;
}

float Skeleton::UnitScale() const { return pass == RenderPass::World ? size / Sprite::kUnitsPerWorldUnit : size; }

float Skeleton::Height() const {
    if (!data) return 0;
    const SkeletonData::Skin* named = data->FindSkin(skin);
    return (named ? *named : data->skins.front()).height * UnitScale();
}

void Skeleton::Flash(float seconds) {
    // Strength falls evenly from 1: at 0.18 seconds it is 0.5 after 0.09. With 0 seconds or less
    // it stays 0, so `OnUpdate` never divides by that length.
    flash = seconds > 0 ? 1 : 0;
    flashSeconds = seconds;
}

void Skeleton::OnUpdate() {
    const float delta = unscaledTime ? Time::UnscaledDelta() : Time::Delta();
    if (flash > 0) flash = std::max(0.0f, flash - delta / flashSeconds);
    mixLeft -= delta;
    if (!current.move) return;
    const float since = current.time;
    current.time += delta * speed;
    if (!onEvent.Empty() || !onComplete.Empty()) Announce(since);
}

void Skeleton::Announce(float since) {
    // A listener may change the figure.
    const auto keptAlive = shown;
    const SkeletonData::Animation& playing = *current.move->animation;
    const unsigned play = plays;
    const float now = current.time;
    // The start is left out and the end included, so no moment is announced twice by successive
    // updates. Once a listener starts another animation, nothing more passes.
    const auto passed = [&](float time) { return plays == play && since < time && time <= now; };
    const int lastRound = current.loop ? FloorToInt(now / playing.seconds) : 0;
    // A slow frame may span several rounds. In a loop of 1 second, going from 0.9 to 2.1 visits
    // rounds 0, 1 and 2 and raises `onComplete` at 1 and at 2. An animation that does not loop has
    // round 0 only, so it completes once.
    for (int round = current.loop ? FloorToInt(since / playing.seconds) : 0; round <= lastRound; ++round) {
        const float start = static_cast<float>(round) * playing.seconds;
        for (const auto& [name, time] : playing.events) {
            if (passed(start + time)) onEvent.Emit(name);
        }
        if (passed(start + playing.seconds)) onComplete.Emit(playing.name);
    }
}

SkeletonData::Pose Skeleton::Track::Sample() const {
    const SkeletonData::Animation& playing = *move->animation;
    return playing.Sample(loop ? glm::mod(time, playing.seconds) : time);
}

Bounds Skeleton::WorldBounds() const {
    // Wide enough for a lunge, a raised pike or a body on the ground, whichever way it is turned.
    const Vec3 scale = glm::abs(Object().WorldScale());
    const float reach = worn ? 2 * worn->height * UnitScale() * std::max(scale.x, scale.y) : 0;
    const Vec3 position = Object().Position();
    return {position - reach, position + reach};
}

void Skeleton::Draw(Batch& batch) {
    if (!worn) return;
    // With nothing playing, the figure stands in the first pose of its skin's first move.
    const Track track = current.move ? current : Track{&worn->moves.front()};
    SkeletonData::Pose pose = track.Sample();
    // Above 0 only after a `Play` that had a move to leave, so `previous.move` is set. With 0.075
    // of 0.1 seconds left, the old pose still weighs three quarters.
    if (mixLeft > 0) {
        const SkeletonData::Pose old = previous.Sample();
        for (size_t bone = 0; bone < shown->parents.size(); ++bone) {
            for (size_t channel = 0; channel < SkeletonData::kChannelCount; ++channel) {
                pose[bone][channel] = Lerp(pose[bone][channel], old[bone][channel], mixLeft / mixSeconds);
            }
        }
    }
    const SkeletonData::Placement placement = SkeletonData::Place(pose, shown->parents);

    const Mat4 world = DrawMatrix(batch);
    const float unit = UnitScale() * worn->scale;
    // The figure's y axis points down, hence the minus. At a unit of 0.01, unmirrored, the point
    // (50, -200) lies 0.5 along the object's x axis and 2 up its y axis.
    const glm::mat3 toWorld(Vec3(world[0]) * (facesRight ? -unit : unit) * scaleX, Vec3(world[1]) * -unit,
                            Vec3(world[3]));
    const Color tint = color * material.GetColor("_TintColor");
    Paint paint{.flash = kWhite.WithAlpha(std::max(flash, material.GetFloat("_Tint"))),
                .grey = material.GetFloat("_Grayscale")};
    // A visible overlay replaces the white flash instead of mixing with it.
    if (const Color overlay = material.GetColor("_FXColor", kClear); overlay.a > 0) paint.flash = overlay;
    const Vec3 standing(world[3]);

    // The pieces are those of the present move even during a mix; only bones are blended.
    for (const SkeletonData::Piece* piece : track.move->pieces) {
        const float alpha = pose[piece->bone][SkeletonData::kAlpha];
        if (alpha <= 0) continue;
        // The alpha is set afterwards, so brightness changes the colour but not the transparency.
        paint.color = (tint * piece->brightness).WithAlpha(tint.a * alpha);
        const glm::mat3 matrix = toWorld * placement[piece->bone];
        const auto corner = [&](Vec2 which) {
            return BatchVertex{matrix * Vec3(glm::mix(piece->box.min, piece->box.max, which), 1),
                               glm::mix(piece->uv.min, piece->uv.max, which), paint};
        };
        batch.AddQuads(shown->texture.get(), std::array{corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1})},
                       standing);
    }
}

}  // namespace hexfief
