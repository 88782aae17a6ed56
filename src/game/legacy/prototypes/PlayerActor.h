#pragma once

#include "engine/animation/Skeleton.h"
#include "engine/navigation/NavMesh.h"
#include "game/legacy/models/QVAnimationController.h"

namespace hexfief {

/// Walks the navigation mesh by the stick, or to a target, and idles or runs to match. Without an agent it is inert.
class PlayerActor : public Component {
public:
    static void Describe(Schema<PlayerActor>& schema);

    virtual void Initialize() { idleAni = true; }
    /// From now on the stick no longer moves it.
    void SetTarget(Vec3 position);

    /// Along the world's x and z: the stick, or else the way to the target.
    Vec2 vector2{0};

protected:
    virtual void AniRun() = 0;
    virtual void AniIdle() = 0;
    virtual void OnMove(Vec3 direction) = 0;

private:
    void OnStart() override { Initialize(); }
    void OnUpdate() override;
    void WalkBy(Vec3 offset) const;

    /// With the stick at its rim.
    float moveSpeed = 0;
    Ref<NavAgent> navMeshAgent;
    Vec3 prevPosition{0};
    bool idleAni = false;
    bool isAiMove = false;
    Vec3 target{0};
};

/// Names with a number or a colour each: `{_Grayscale: 1, _TintColor: gold}`.
HEXFIEF_CODEC(Material);

/// An actor that is a flat avatar with the clips "idle" and "move".
class PlayerActorLegacy final : public PlayerActor {
public:
    static void Describe(Schema<PlayerActorLegacy>& schema);

    void Initialize() override;

    std::optional<Material> material;
    Asset<Sprite> frontTexture, backTexture, weaponTexture;
    /// Their normal maps.
    Asset<Sprite> frontTexture_n, backTexture_n, weaponTexture_n;

private:
    void AniRun() override { Loop("move"); }
    void AniIdle() override { Loop("idle"); }
    void OnMove(Vec3 direction) override;
    void Loop(const std::string& clip) const;

    Ref<QVAvatarResolver> avatar;
    Asset<QVAvatarData> avatarData;
};

/// An actor that is a figure.
class PlayerActorSkeletal final : public PlayerActor {
public:
    static void Describe(Schema<PlayerActorSkeletal>& schema);

    void Initialize() override;
    void SetAnimation(std::string_view name, bool loop) const;

private:
    /// It needs no initialising: its first update finds it standing, and starts the idle.
    void OnStart() override {}
    void AniRun() override { SetAnimation("F_run", true); }
    void AniIdle() override { SetAnimation("F_idle", true); }
    void OnMove(Vec3) override {}

    Ref<Skeleton> anim;
};

struct PlayerMoveGroupItem {
    static void Describe(Schema<PlayerMoveGroupItem>& schema);

    Ref<PlayerActor> playerActor;
    /// From the member to the group, along x and z.
    Vec2 offset{0};
};

/// Keeps actors in formation around its object; a negative x scale mirrors the formation.
class PlayerMoveGroup final : public Component {
public:
    static void Describe(Schema<PlayerMoveGroup>& schema);

    /// Takes the members' present places as the formation.
    void ApplyOffset();

private:
    void OnLateUpdate() override;

    std::vector<PlayerMoveGroupItem> playerActor;
};

}  // namespace hexfief
