#pragma once

#include "engine/scene/Component.h"
#include "game/tables/Enums.h"

namespace hexfief {

class TouchTarget;
class UI_FieldMarker_Outpost;

HEXFIEF_ENUM(OutpostType, None, Town, Camp, Fortress, Castle, Post);

struct OutpostInfo {
    static void Describe(Schema<OutpostInfo>& schema);

    OutpostType outpostType = OutpostType::None;
    std::string outpostId;
    std::string buildingIdForPortrait;
    float hp = 0;
    FactionType factionType = FactionType::Enemy;
    /// Taking the enemy's main outpost wins the field.
    bool isMainOutpost = false;
};

/// On the tile of a building that field play is fought over.
class Outpost final : public Component {
public:
    static void Describe(Schema<Outpost>& schema);

    /// Hands it to that side, and paints it so.
    void SetFaction(FactionType factionType);
    /// Shows or hides the flag that marks a main outpost during field play.
    void ShowMarker(bool shown);

    OutpostType outpostType = OutpostType::None;
    OutpostInfo info;

private:
    Ref<GameObject> goFieldOnly;
    Ref<UI_FieldMarker_Outpost> uiTeamMarker;
    Ref<TouchTarget> touchTarget;
};

}  // namespace hexfief
