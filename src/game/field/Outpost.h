#pragma once

#include "game/map/TouchTarget.h"

namespace hexfief {

class UI_FieldMarker_Outpost;

HEXFIEF_ENUM(OutpostType, None, Town, Camp, Fortress, Castle, Post);

struct OutpostInfo {
    static void Describe(Schema<OutpostInfo>& schema);

    OutpostType outpostType = OutpostType::None;
    /// Its Building row.
    std::string outpostId;
    std::string buildingIdForPortrait;
    float hp = 0;
    FactionType factionType = FactionType::Enemy;
    /// Taking the enemy's main outpost wins the field.
    bool isMainOutpost = false;
};

/// On the tile of a building that field play is fought over.
class Outpost final : public FieldPiece {
public:
    static void Describe(Schema<Outpost>& schema);

    FactionType Faction() const override { return info.factionType; }
    /// Hands it to that side, and paints it so.
    void SetFaction(FactionType factionType);
    /// While its field is played it wears a marker, and a tap on it is a tap on the outpost and not on the tile.
    void SetInPlay(bool inPlay);

    OutpostInfo info;

private:
    Ref<GameObject> goFieldOnly;
    Ref<UI_FieldMarker_Outpost> uiTeamMarker;
};

}  // namespace hexfief
