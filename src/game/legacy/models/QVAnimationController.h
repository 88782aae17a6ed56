#pragma once

#include "engine/render/SpriteRenderer.h"
#include "game/legacy/animation/ClipSampler.h"

namespace hexfief {

class PlayerActorLegacy;

/// Clips by name.
struct QVAnimationData : DataAsset<QVAnimationData> {
    static constexpr std::string_view kKind = "clips";
    static void Describe(Schema<QVAnimationData>& schema);

    /// Throws for a key that the map lacks; no clip when there is no map at all.
    Asset<Timeline> GetAnimation(const std::string& key) const;

    std::optional<OrderedMap<std::string, Asset<Timeline>>> animations{std::in_place};
};

using QVAvatarData = QVAnimationData;

/// Plays one clip at a time on an object.
class QVAnimationController : public Component {
public:
    static void Describe(Schema<QVAnimationController>& schema);

    /// Until this is called, time stands still.
    void Initialize() { AnimationSpeed = 1; }
    GameObject& GetFlipBase() const { return flipBase ? *flipBase : Object(); }
    void SetAnimationData(Asset<QVAnimationData> data) { animationData = std::move(data); }
    /// `onEnd` runs when a clip that does not loop has played out; `onFinally` after it, or when another clip cuts in.
    void PlayAnimation(const std::string& animationKey, bool loop, Action onEnd = {}, Action onFinally = {});

    float AnimationSpeed = 0;

private:
    void OnUpdate() override;

    Ref<GameObject> animationTarget;
    Ref<GameObject> flipBase;
    Asset<QVAnimationData> animationData;
    Asset<Timeline> currentAnimation;
    ClipSampler sampler;
    float internalAnimationTimer = 0;
    bool loopAnimation = false;
    Action onEndAnimation;
    Action onFinallyAnimation;
};

/// A flat avatar with a front and a back.
class QVAvatarResolver final : public QVAnimationController {
public:
    static void Describe(Schema<QVAvatarResolver>& schema);

    void ApplyAvatarData(PlayerActorLegacy& actor);
    /// Shows the back while it walks away from the viewer. Standing, it keeps the side last shown.
    void OnMove(Vec3 direction);

private:
    Ref<GameObject> weaponPlace;
    Ref<SpriteRenderer> renderer;
    Ref<PlayerActorLegacy> currentActor;
};

}  // namespace hexfief
