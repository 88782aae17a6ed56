#pragma once

#include "engine/scene/Prefab.h"
#include "game/player/PlayData.h"
#include "game/tables/GameEvent.h"

namespace hexfief {

struct MapObjectDataRow;

/// Something that stands on a cell and acts when the lord stops there: a pile, a quest point, a portal, a spring. One
/// that carries a monster starts a combat instead, and acts when that is won. Nothing of it is saved: it draws again
/// with every load of the map.
class MapObject final : public Component {
public:
    static void Describe(Schema<MapObject>& schema);

    /// The drawn row's id, or else the placed one.
    const std::string& ObjectId() const { return subObjectId.empty() ? objectId : subObjectId; }
    /// The row of `ObjectId`; a blank row when there is none.
    const MapObjectDataRow& Data() const;
    Vec3i Pos() const;
    const std::string& SubObjectId() const { return subObjectId; }
    /// The troop or the single unit that must be beaten first; empty for none.
    const std::string& StrMonsterId() const { return strMonsterId; }
    /// The units of the army it carries.
    const std::shared_ptr<IdCounts>& Monsters() const { return monsters; }
    /// Spent, or cooling down.
    bool IsUsed() const { return isUsed; }
    /// Whether it has drawn what it is and who guards it.
    bool IsInit() const { return isInit; }

    void Interact();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnGameEvent(GameEvent gameEvent, const Values& values);

    void DrawSubObject();
    void ShowModel();
    void Arm();
    void ShowFigure(const std::string& unitId);
    void SetGrey(bool grey);

    void Act();
    std::optional<int> Amount() const;
    void GainResource(ResourceType type);
    void StartQuest() const;
    void Teleport() const;
    void GainStamina() const;
    void Use();

    std::string objectId;
    std::string subObjectId;
    std::string strMonsterId;
    std::shared_ptr<IdCounts> monsters = std::make_shared<IdCounts>();
    Ref<GameObject> trModel;
    bool isUsed = false;
    bool isInit = false;
    /// Shown while the object is armed and lies on the lord's planned path.
    Ref<GameObject> goCombatIcon;
    /// What stands for the guard, in the looks of its first unit.
    Prefab figurePrefab;
    Ref<GameObject> figure;
    /// The transform's version when it was last put on its cell.
    std::optional<uint32_t> snapped;
};

}  // namespace hexfief
