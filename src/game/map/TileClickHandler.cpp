#include "game/map/TileClickHandler.h"

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Ui.h"
#include "game/framework/EventManager.h"
#include "game/map/MapCameraManager.h"
#include "game/map/TileUI.h"
#include "game/map/TilemapManager.h"
#include "game/map/TouchTarget.h"
#include "game/player/GamePlayManager.h"
#include "game/player/PlayInfo.h"
#include "game/ui/UIManager.h"

namespace hexfief {
namespace {

/// How many pixels a finger may slip and still tap.
constexpr float kTapSlack = 10;

bool IsState(SceneStateType state) { return GamePlayManager::Inst()->sceneState == state; }

/// False while a combat has the map hidden, and between two maps.
bool IsMapShown() {
    const auto map = TilemapManager::Inst();
    return map && map->IsActiveAndEnabled() && MapCameraManager::Exists();
}

}  // namespace

HEXFIEF_COMPONENT(TileClickHandler);
HEXFIEF_COMPONENT(TouchTarget);

std::optional<RaycastHit> TileClickHandler::Pick(Vec2 position) {
    const Ray ray = MapCameraManager::Inst()->brain->Get<Camera>()->ScreenPointToRay(position);
    // In field play a badge does nothing, and must not shield the squad behind it.
    return Physics::Raycast(ray, IsState(SceneStateType::Field)
                                     ? ~LayerMask::Of({"InteractionObject", "Combat_Wall", "Badge"})
                                     : ~LayerMask::Of({"InteractionObject", "Combat_Wall"}));
}

void TileClickHandler::OnUpdate() {
    const Input& input = Global<Input>();
    if (input.Pressed()) {
        Press(input.Position());
    } else if (input.Released()) {
        Release(input.Position());
    }
}

void TileClickHandler::Press(Vec2 position) {
    if (UIManager::IsOpened("PopupTooltip")) UIManager::Close("PopupTooltip");
    if (const auto& cutScene = Global<CutScene>(); cutScene.skip && cutScene.skip()) return;
    if (Global<Ui>().IsPointerOverUi() || !IsMapShown()) return;

    downPos = position;
    const auto hit = Pick(position);
    const bool onMap = IsState(SceneStateType::Map);
    if (!hit) {
        if (onMap) EventManager::RequestEvent(GameEvent::MAP_OnNoTileClick);
        return;
    }
    if (const auto target = hit->collider->Get<TouchTarget>()) {
        if (IsState(SceneStateType::Field)) PressFieldTarget(*target, hit->point);
        return;
    }
    if (const auto badge = hit->collider->Object().GetInParent<TileUI>(); badge && onMap) return badge->OnClick();

    const auto tile = TilemapManager::Inst()->GetTileInOrder(hit->point);
    if (!tile) return;
    if (onMap) EventManager::RequestEvent(GameEvent::MAP_OnTileClick, {tile});
    if (IsState(SceneStateType::Field)) EventManager::RequestEvent(GameEvent::FIELD_OnClick_Tile, {tile});
}

void TileClickHandler::PressFieldTarget(const TouchTarget& target, Vec3 point) {
    const auto tile = TilemapManager::Inst()->GetTileInOrder(point);
    const auto piece = target.mainObject->Get<FieldPiece>();
    const bool isSquad = target.targetType == TouchTargetType::Squad;
    // The player's own squad must stay within reach wherever it has been sent or pushed.
    const bool isOwnSquad = isSquad && piece->Faction() == FactionType::Player;
    if (tile && tile->fieldIdx != PlayInfo::Inst()->ClearFieldIdx() + 1 && !isOwnSquad) return;
    // The events of the three factions follow each other in the order of `FactionType`.
    const GameEvent first = isSquad ? GameEvent::FIELD_OnClick_PlayerSquad : GameEvent::FIELD_OnClick_PlayerOutpost;
    EventManager::RequestEvent(GameEvent(int(first) + int(piece->Faction())), {piece});
}

// A release after a press that a badge took is a tap on the tile all the same: the lord plans a walk to it.
void TileClickHandler::Release(Vec2 position) {
    if (Global<Ui>().IsPointerOverUi() || !IsMapShown() || glm::distance(position, downPos) > kTapSlack) return;
    const auto hit = Pick(position);
    const auto tile = hit ? TilemapManager::Inst()->GetTileInOrder(hit->point) : nullptr;
    if (tile && IsState(SceneStateType::Map)) EventManager::RequestEvent(GameEvent::MAP_OnTileClickUp, {tile});
}

}  // namespace hexfief
