#pragma once

#include "engine/navigation/Seeker.h"
#include "engine/scene/Prefab.h"
#include "game/tables/GameEvent.h"

namespace hexfief {

class MapObject;
class Skeleton;
class TileObject;

/// The lord's figure on the map. A tap on a tile plans a path, and a second tap walks it. Each step costs stamina, and
/// the walk ends early when that runs out or at a map object that has not been used.
class Player final : public Component {
public:
    static void Describe(Schema<Player>& schema);

    Vec3i Pos() const;
    Ref<TileObject> GetCurrentTile() const;
    Ref<MapObject> GetCurrentMapObject() const;
    /// What leaving the tile under the figure adds to the stamina: never more than 0.
    float GetRequiredStamina() const;
    bool IsWalking() const;

    /// Ends any walk where the figure stands, and brings the camera to it.
    void StopMove();
    /// Puts the figure on the cell, and remembers that as the lord's place.
    void PlaceAt(Vec3i cell);
    void SetViewRange(float tiles);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void OnGameEvent(GameEvent gameEvent, const Values& values);

    void OnTileTapped(Ref<TileObject> tile);
    void OnCalculatePath(const GridPath& path);
    void AddArrow(const Prefab& prefab, Vec3 position, Vec3 heading);
    void ClearArrows();
    void Cancel();
    void Animate(Vec3 velocity);
    void PassArrows();
    void CutShortIfDue();
    void ChargeStamina();
    void TrackCell();
    /// The lord's cell, as the next save of the player stores it.
    static void RememberCell(Vec3i cell);

    Prefab goMoveArrow;
    Prefab goMoveTarget;
    Ref<Skeleton> skeleton;
    Ref<PathMover> aiLerp;
    float walkSpeed = 2.5f;
    /// Of the arrows that the stamina pays for, and of those beyond.
    Color paidColor{0, 1, 0, 1};
    Color unpaidColor{1, 0, 0, 1};

    Ref<TileObject> targetTile;
    bool targetReached = true;
    std::vector<Ref<GameObject>> goArrows;
    /// Where this walk began, and whether it has been cut short: that happens only once.
    Vec3i startCell{0};
    bool isCutShort = false;
    Vec3i currentCell{0};
    /// The cell left last, where a lost combat puts the figure back.
    Vec3i prevPos{0};
    /// What was left of the path when stamina was last charged.
    float remainPathLength = 0;
};

}  // namespace hexfief
