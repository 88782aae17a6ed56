/*
 * Turns taps on tiles into walks. The first tap asks for a path and leaves the figure standing;
 * the finished path comes back through the seeker's signal, which lays out the arrows and arms the
 * arrival check. A second tap on the same tile lets the mover go. While the figure moves, each
 * frame records its cell, hides the arrows it has passed and charges stamina, in that order,
 * because the decision to cut the walk short relies on the recorded cell.
 */
#include "game/map/Player.h"

#include <ranges>

#include "engine/animation/Skeleton.h"
#include "engine/render/SpriteRenderer.h"
#include "game/framework/EventManager.h"
#include "game/map/MapObject.h"
#include "game/map/ORVAFogOfWar.h"
#include "game/map/ORVAFogOfWarUnit.h"
#include "game/map/TilemapManager.h"
#include "game/player/GamePlayManager.h"
#include "game/player/PlayInfo.h"
#include "game/player/StaminaManager.h"
#include "game/tables/TD.h"
#include "game/ui/UIManager.h"

namespace hexfief {

HEXFIEF_COMPONENT(Player);

namespace {

void ShowTooltip(const MapObject& object) {
    const MapObjectDataRow& row = object.Data();
    if (row.type == MapObjectType::StartingPoint) return;
    // A row without a model shows no object id; if there is no monster id either, the tooltip
    // would have nothing to show.
    const std::string id = row.model.empty() ? "" : object.ObjectId();
    if (id.empty() && object.StrMonsterId().empty()) return;
    UIManager::Open("PopupTooltip", {id, object.StrMonsterId(), object.Pos()});
}

float NodeSize() { return TilemapManager::Inst()->grid->pitch; }

}  // namespace

void Player::Describe(Schema<Player>& schema) {
    schema.Field("goMoveArrow", &Player::goMoveArrow).Required();
    schema.Field("goMoveTarget", &Player::goMoveTarget).Required();
    schema.Field("skeleton", &Player::skeleton).Required();
    schema.Field("aiLerp", &Player::aiLerp).Required();
    schema.Field("walkSpeed", &Player::walkSpeed);
    schema.Field("paidColor", &Player::paidColor);
    schema.Field("unpaidColor", &Player::unpaidColor);
}

void Player::OnCreate() { Get<Seeker>()->pathCompleted.Connect(this, &Player::OnCalculatePath); }

void Player::OnEnable() { EventManager::AddEventListener(this, &Player::OnGameEvent); }

void Player::OnDisable() { EventManager::RemoveEventListener(this, &Player::OnGameEvent); }

void Player::OnGameEvent(GameEvent gameEvent, const Values& values) {
    switch (gameEvent) {
        case GameEvent::MAP_OnTileClickUp: return OnTileTapped(values[0].As<Ref<TileObject>>());
        case GameEvent::MAP_OnNoTileClick:
        case GameEvent::MAP_StopPlayer: return Cancel();
        case GameEvent::TeleportPlayer: return PlaceAt(values[0].As<Vec3i>());
        case GameEvent::SetViewRange: return SetViewRange(values[0].As<float>());
        // `PlaceAt` makes both the current and the previous cell this one, so a second loss
        // without a step between leaves the figure where it is.
        case GameEvent::CombatLose: return PlaceAt(prevPos);
        default: return;
    }
}

Vec3i Player::Pos() const { return TilemapManager::Inst()->WorldToCell(Object().Position()); }

Ref<TileObject> Player::GetCurrentTile() const { return TilemapManager::Inst()->GetTileInOrder(Pos()); }

Ref<MapObject> Player::GetCurrentMapObject() const { return TilemapManager::Inst()->GetMapObjectAtPos(Pos()); }

float Player::GetRequiredStamina() const {
    const auto tile = GetCurrentTile();
    // The penalty is in thousandths: 2000 gives -2 and 500 gives -0.5. No tile, or a penalty of 0
    // or less, gives the plain cost of -1.
    return tile && tile->gus && tile->gus->penaltyDelta > 0 ? float(tile->gus->penaltyDelta) / -1000 : -1;
}

bool Player::IsWalking() const { return targetTile && aiLerp->canMove; }

void Player::PlaceAt(Vec3i cell) {
    Object().SetPosition(TilemapManager::Inst()->CellToGround(cell));
    prevPos = currentCell = cell;
    RememberCell(cell);
}

void Player::RememberCell(Vec3i cell) {
    // Saved with the stamina that the step cost.
    PlayInfo::Inst()->PlayerLord->LastPos = cell;
    PlayInfo::Inst()->SetDirty();
}

void Player::SetViewRange(float tiles) { Get<ORVAFogOfWarUnit>()->SetRange(tiles); }

void Player::OnTileTapped(Ref<TileObject> tile) {
    // Without stamina the second tap falls through and only plans the path again.
    if (tile == targetTile && StaminaManager::Inst()->Stamina() > 0) {
        aiLerp->canMove = true;
        aiLerp->speed = walkSpeed;
        return;
    }
    targetTile = tile;
    startCell = Pos();
    isCutShort = false;
    // A tap on another tile during a walk halts the figure until that tile is tapped once more.
    aiLerp->canMove = false;
    aiLerp->destination = tile->Object().Position();
    aiLerp->SearchPath();

    if (ORVAFogOfWar::Inst()->CheckFog(aiLerp->destination) != ORVAFogOfWar::kRevealed) return;
    if (const auto object = TilemapManager::Inst()->GetMapObjectAtPos(tile->cellPos)) ShowTooltip(*object);
}

// Runs for the first plan and again when a walk is cut short. It leaves `canMove` alone, so a
// planned walk waits while a shortened one goes on.
void Player::OnCalculatePath(const GridPath& path) {
    EventManager::RequestEvent(GameEvent::HideCombatIcon);
    if (path.error) return Cancel();
    GamePlayManager::Inst()->ApplySight();
    targetReached = false;
    // One step more than there is, so that the tile it starts on is charged at once.
    remainPathLength = aiLerp->RemainingDistance() + NodeSize();

    ClearArrows();
    // Each step gets an arrow at its middle, and each cell between two steps one of its own.
    // Points A, B and C give arrows halfway to B, on B and halfway to C, then the target on C.
    for (size_t i = 0; i + 1 < path.points.size(); ++i) {
        const Vec3 from = path.points[i], step = path.points[i + 1] - from;
        if (i > 0) AddArrow(goMoveArrow, from, step);
        AddArrow(goMoveArrow, from + step / 2.0f, step);
    }
    AddArrow(goMoveTarget, path.points.back(), kForward);
    for (const GraphNode& node : path.nodes) EventManager::RequestEvent(GameEvent::PathPoint, {node.cell});
}

void Player::AddArrow(const Prefab& prefab, Vec3 position, Vec3 heading) {
    const auto arrow = InstantiateAt(prefab, position);
    arrow->SetRotation(LookRotation(heading));
    const bool isPaid = float(goArrows.size()) < StaminaManager::Inst()->Stamina();
    arrow->GetInChildren<SpriteRenderer>()->color = isPaid ? paidColor : unpaidColor;
    goArrows.push_back(arrow);
}

void Player::ClearArrows() {
    // The list is emptied as the loop begins, so it never holds arrows that have been destroyed.
    for (const auto& arrow : std::exchange(goArrows, {})) Destroy(arrow);
}

void Player::Cancel() {
    aiLerp->speed = 0;
    aiLerp->ClearPath();
    ClearArrows();
    targetTile = nullptr;
    // Keeps `OnUpdate` from taking a cancelled walk for an arrival and interacting with the cell.
    targetReached = true;
}

void Player::StopMove() {
    Cancel();
    TilemapManager::Inst()->MoveCameraToTile(Pos());
    RememberCell(Pos());
    EventManager::RequestEvent(GameEvent::HideCombatIcon);
}

void Player::OnUpdate() {
    if (!targetReached && aiLerp->ReachedEndOfPath()) {
        StopMove();
        EventManager::RequestEvent(GameEvent::MAP_InteractObject, {Pos()});
    }
    const Vec3 velocity = aiLerp->Velocity();
    Animate(velocity);
    if (velocity == Vec3(0)) return;
    TrackCell();
    PassArrows();
    ChargeStamina();
}

void Player::Animate(Vec3 velocity) {
    if (velocity.x != 0) skeleton->scaleX = velocity.x < 0 ? 1 : -1;
    const std::string_view animation = velocity.x == 0 && velocity.z == 0 ? "idle" : "walk2";
    if (skeleton->animation != animation) skeleton->Play(animation, true);
}

void Player::TrackCell() {
    if (Pos() == currentCell) return;
    prevPos = std::exchange(currentCell, Pos());
    // A walk that a panel, a quit or a kill ends has been paid for too.
    RememberCell(currentCell);
}

// Adds up the gaps between arrows from the target backwards, which gives each one's distance to
// the end, and hides those the figure has passed. With a pitch of 1 and 0.95 left, the arrows at
// 1.5 and 1 go and the one at 0.5 stays. The target lies at 0, so it stays until the path is
// cleared. There must be at least one arrow.
void Player::PassArrows() {
    const float remaining = aiLerp->RemainingDistance();
    float toEnd = 0;
    Vec3 ahead = goArrows.back()->Position();
    for (const auto& arrow : goArrows | std::views::reverse) {
        if (!arrow->ActiveSelf()) continue;
        toEnd += glm::distance(arrow->Position(), ahead);
        ahead = arrow->Position();
        // Well past it: an arrow between two cells must count for the cell ahead.
        if (remaining > toEnd - 0.01f) continue;
        arrow->SetActive(false);
        CutShortIfDue();
    }
}

void Player::CutShortIfDue() {
    // An unused object on the starting cell must not hold the figure there. After one cut, the
    // arrows still to be passed must not ask for another.
    if (isCutShort || currentCell == startCell) return;
    const auto object = GetCurrentMapObject();
    const bool isHalted = object && !object->IsUsed() && !object->ObjectId().empty();
    if (!isHalted && StaminaManager::Inst()->Stamina() > 0) return;
    isCutShort = true;
    // Aims at the middle of the cell just entered, so that the walk ends on a cell and not between
    // two. The usual arrival then interacts with the object that halted it.
    aiLerp->destination = TilemapManager::Inst()->CellToGround(currentCell);
    aiLerp->SearchPath();
}

void Player::ChargeStamina() {
    const float remaining = aiLerp->RemainingDistance();
    // Charges once per cell's length covered. On a path of 3 with a pitch of 1 the count starts at
    // 4, so the first charge falls due as the figure sets off, and the next ones near 2 and 1
    // left.
    if ((remainPathLength - remaining) / NodeSize() < 1) return;
    remainPathLength = remaining;
    StaminaManager::Inst()->AddStamina(GetRequiredStamina());
}

}  // namespace hexfief
