/*
 * Plays named clips by advancing a timer and sampling the current clip onto animationTarget at
 * that time. PlayAnimation sets the clip, the timer and the two callbacks, and OnUpdate moves time
 * on, wraps or reports the end, then samples. The avatar class adds a sprite that switches between
 * an actor's two textures by direction of movement, so ApplyAvatarData must come before OnMove can
 * have an effect.
 */
#include "game/legacy/models/QVAnimationController.h"

#include "engine/core/Time.h"
#include "game/legacy/prototypes/PlayerActor.h"

namespace hexfief {

HEXFIEF_DATA(QVAnimationData);
HEXFIEF_DATA(QVAvatarData);
HEXFIEF_COMPONENT(QVAnimationController);
HEXFIEF_COMPONENT(QVAvatarResolver);

void QVAnimationData::Describe(Schema<QVAnimationData>& schema) {
    schema.Field("animations", &QVAnimationData::animations);
}

Asset<Timeline> QVAnimationData::GetAnimation(const std::string& key) const {
    if (!animations) return {};
    if (!animations->contains(key)) throw std::out_of_range("no clip is named " + key);
    return animations->at(key);
}

void QVAnimationController::Describe(Schema<QVAnimationController>& schema) {
    schema.Field("animationTarget", &QVAnimationController::animationTarget);
    schema.Field("flipBase", &QVAnimationController::flipBase);
    schema.Field("animationData", &QVAnimationController::animationData);
}

void QVAnimationController::PlayAnimation(const std::string& animationKey, bool loop, Action onEnd, Action onFinally) {
    // The interrupted clip's callback is emptied before it runs, so it cannot run twice.
    if (const Action pending = std::exchange(onFinallyAnimation, {})) pending();
    if (!animationData) return;
    // An unknown key throws here, before the timer, the loop flag and onEndAnimation are touched.
    currentAnimation = animationData->GetAnimation(animationKey);
    onEndAnimation = std::move(onEnd);
    onFinallyAnimation = std::move(onFinally);
    loopAnimation = loop;
    internalAnimationTimer = 0;
    sampler = {};
}

void QVAnimationController::OnUpdate() {
    internalAnimationTimer += Time::Delta() * AnimationSpeed;
    if (!currentAnimation || !animationTarget) return;
    if (internalAnimationTimer > currentAnimation->duration) {
        if (loopAnimation) {
            // Subtracting keeps the overshoot, so the loop does not drift: a clip of length 1 at
            // time 1.03 goes on from 0.03.
            internalAnimationTimer -= currentAnimation->duration;
        } else {
            // Both are taken before either runs, so that a clip started from one keeps its own.
            for (const Action& notice : {std::exchange(onEndAnimation, {}), std::exchange(onFinallyAnimation, {})}) {
                // Both members are empty by now, so although the timer stays past the end, later
                // updates find nothing more to call.
                if (notice) notice();
            }
        }
    }
    // The clip is read again because a callback may have just started another, which is then
    // sampled at time 0 in this same update.
    if (const auto clip = currentAnimation.Shared()) sampler.Sample(*clip, *animationTarget, internalAnimationTimer);
}

void QVAvatarResolver::Describe(Schema<QVAvatarResolver>& schema) {
    schema.Base<QVAnimationController>();
    schema.Field("weaponPlace", &QVAvatarResolver::weaponPlace);
    schema.Field("renderer", &QVAvatarResolver::renderer);
}

void QVAvatarResolver::ApplyAvatarData(PlayerActorLegacy& actor) {
    currentActor = actor;
    // An actor without a material leaves the renderer's present one in place.
    if (renderer && actor.material) renderer->material = *actor.material;
}

void QVAvatarResolver::OnMove(Vec3 direction) {
    constexpr float kStanding = 0.1f;
    if (!renderer || !currentActor || !currentActor->frontTexture || !currentActor->backTexture) return;
    if (glm::length(direction) <= kStanding) return;
    // Moving exactly sideways has a z of 0 and so shows the front.
    renderer->sprite = direction.z > 0 ? currentActor->backTexture : currentActor->frontTexture;
}

}  // namespace hexfief
