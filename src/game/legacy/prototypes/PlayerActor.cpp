/*
 * Moves actors by stick or by navigation agent, and keeps groups of them in formation. Each update
 * of a `PlayerActor` settles the direction, walks if the stick is in charge, switches between
 * idling and running, and reports the movement to the derived class, which supplies the clips.
 * `PlayerMoveGroup` drives its members through `SetTarget`, so they follow their agents from then
 * on.
 */
#include "game/legacy/prototypes/PlayerActor.h"

#include "engine/core/Time.h"

namespace hexfief {
namespace {

constexpr float kDeadZone = 0.01f;
constexpr float kSamePlace = 0.00001f;

Vec2 OnGround(Vec3 v) { return {v.x, v.z}; }

}  // namespace

HEXFIEF_COMPONENT(PlayerActorLegacy);
HEXFIEF_COMPONENT(PlayerActorSkeletal);
HEXFIEF_COMPONENT(PlayerMoveGroup);

void PlayerActor::Describe(Schema<PlayerActor>& schema) {
    schema.Field("moveSpeed", &PlayerActor::moveSpeed);
    schema.Field("navMeshAgent", &PlayerActor::navMeshAgent);
}

void PlayerActor::SetTarget(Vec3 position) {
    if (!navMeshAgent) return;
    navMeshAgent->SetDestination(position);
    target = position;
    isAiMove = true;
}

void PlayerActor::OnUpdate() {
    if (!navMeshAgent) return;
    // The height is left out, so a target above or below the actor does not keep it running.
    if (isAiMove) vector2 = OnGround(target - Object().Position());
    const bool isMoving = glm::length(vector2) > kDeadZone;
    // With a target set, the agent does the moving. Otherwise a stick at (0.6, 0.8), speed 5 and a
    // frame of 0.02 seconds give a step of (0.06, 0, 0.08).
    if (isMoving && !isAiMove) WalkBy(Vec3(vector2.x, 0, vector2.y) * Time::Delta() * moveSpeed);
    // The two flags are opposites while the clip fits the movement. Equal values mean that it no
    // longer does, so a clip is started only on a change and not restarted every frame.
    if (idleAni == isMoving) {
        idleAni = !isMoving;
        isMoving ? AniRun() : AniIdle();
    }

    const Vec3 moved = Object().Position() - prevPosition;
    // `prevPosition` stays put on this return, so very small steps add up until they count. It
    // also keeps a zero vector from being normalised.
    if (glm::length(moved) < kSamePlace) return;
    prevPosition = Object().Position();
    OnMove(Normalized(moved));
}

void PlayerActor::WalkBy(Vec3 offset) const {
    constexpr float kReach = 5;
    GameObject& body = navMeshAgent->Object();
    // The mesh supplies only x and z, and the body keeps its own height. If no spot is found
    // within reach, the body stays where it is.
    if (const auto spot = NavMesh::SamplePosition(body.Position() + offset, kReach)) {
        body.SetPosition({spot->x, body.Position().y, spot->z});
    }
}

void Codec<Material>::Read(const Json& json, Material& material, Reader& reader) {
    // Only the named properties are set. Any value that is not a number is read as a colour.
    for (const auto& [name, value] : Entries(json)) {
        reader.At(json, name);
        value.is_number() ? material.SetFloat(name, reader.Read<float>(value))
                          : material.SetColor(name, reader.Read<Color>(value));
    }
}

void PlayerActorLegacy::Describe(Schema<PlayerActorLegacy>& schema) {
    schema.Base<PlayerActor>();
    schema.Field("material", &PlayerActorLegacy::material);
    schema.Field("avatar", &PlayerActorLegacy::avatar);
    schema.Field("avatarData", &PlayerActorLegacy::avatarData);
    schema.Field("frontTexture", &PlayerActorLegacy::frontTexture);
    schema.Field("backTexture", &PlayerActorLegacy::backTexture);
    schema.Field("weaponTexture", &PlayerActorLegacy::weaponTexture);
    schema.Field("frontTexture_n", &PlayerActorLegacy::frontTexture_n);
    schema.Field("backTexture_n", &PlayerActorLegacy::backTexture_n);
    schema.Field("weaponTexture_n", &PlayerActorLegacy::weaponTexture_n);
}

void PlayerActorLegacy::Initialize() {
    // The base marks the actor as idle, so a first update that finds it standing does not call
    // `AniIdle`.
    PlayerActor::Initialize();
    if (!avatar) return;
    avatar->Initialize();
    avatar->ApplyAvatarData(*this);
    avatar->SetAnimationData(avatarData);
}

void PlayerActorLegacy::OnMove(Vec3 direction) {
    if (avatar) avatar->OnMove(direction);
}

void PlayerActorLegacy::Loop(const std::string& clip) const {
    if (avatar) avatar->PlayAnimation(clip, /*loop*/ true);
}

void PlayerActorSkeletal::Describe(Schema<PlayerActorSkeletal>& schema) {
    schema.Base<PlayerActor>();
    schema.Field("anim", &PlayerActorSkeletal::anim);
}

void PlayerActorSkeletal::Initialize() {
    PlayerActor::Initialize();
    // The base has just set the idle flag, so the clip is started here to agree with it;
    // `OnUpdate` would see no change to act on.
    AniIdle();
}

void PlayerActorSkeletal::SetAnimation(std::string_view name, bool loop) const {
    if (anim) anim->Play(name, loop);
}

void PlayerMoveGroupItem::Describe(Schema<PlayerMoveGroupItem>& schema) {
    schema.Field("playerActor", &PlayerMoveGroupItem::playerActor);
    schema.Field("offset", &PlayerMoveGroupItem::offset);
}

void PlayerMoveGroup::Describe(Schema<PlayerMoveGroup>& schema) {
    schema.Field("playerActor", &PlayerMoveGroup::playerActor);
    schema.Action("ApplyOffset", &PlayerMoveGroup::ApplyOffset);
}

void PlayerMoveGroup::ApplyOffset() {
    for (auto& [member, offset] : playerActor) {
        // A group at x 10, z 5 and a member at x 8, z 6 give the offset (2, -1).
        if (member) offset = OnGround(Object().Position() - member->Object().Position());
    }
}

void PlayerMoveGroup::OnLateUpdate() {
    const float side = Object().LocalScale().x < 0 ? -1 : 1;
    for (const auto& [member, offset] : playerActor) {
        // Subtracting undoes `ApplyOffset`: the offset (2, -1) from a group at x 10, z 5 leads
        // back to x 8, z 6, or to x 12, z 6 when mirrored.
        if (member) member->SetTarget(Object().Position() - Vec3(offset.x * side, 0, offset.y));
    }
}

}  // namespace hexfief
