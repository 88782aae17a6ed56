/*
 * Keeps an outpost's building colour, marker and field-only object in step with its info;
 * isMainOutpost has to be set before either setter runs, since both pass it to the marker.
 */
#include "game/field/Outpost.h"

#include "game/field/FieldMarkers.h"
#include "game/map/BuildingMaterialColorChanger.h"

namespace hexfief {

HEXFIEF_COMPONENT(Outpost);

// The side and the main flag are not described here: field set-up assigns them.
void OutpostInfo::Describe(Schema<OutpostInfo>& schema) {
    schema.Field("outpostType", &OutpostInfo::outpostType);
    schema.Field("outpostId", &OutpostInfo::outpostId);
    schema.Field("buildingIdForPortrait", &OutpostInfo::buildingIdForPortrait);
    schema.Field("hp", &OutpostInfo::hp);
}

void Outpost::Describe(Schema<Outpost>& schema) {
    schema.Field("goFieldOnly", &Outpost::goFieldOnly).Required();
    schema.Field("uiTeamMarker", &Outpost::uiTeamMarker).Required();
    schema.Field("info", &Outpost::info);
}

void Outpost::SetFaction(FactionType factionType) {
    info.factionType = factionType;
    // The colour changer is optional, unlike the marker, which Describe requires.
    if (const auto colours = Get<BuildingMaterialColorChanger>()) colours->ChangeColor(factionType);
    uiTeamMarker->SetColor(factionType, info.isMainOutpost);
}

void Outpost::SetInPlay(bool inPlay) {
    goFieldOnly->SetActive(inPlay);
    uiTeamMarker->SetColor(info.factionType, info.isMainOutpost);
}

}  // namespace hexfief
