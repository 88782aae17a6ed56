/*
 * Colours and fades the markers over squads and outposts by the side they belong to. Both widgets
 * take their colours from the shared base, whose fields they load through their own schema, and
 * callers push in each change. Setting a colour also sets its alpha, so the order of the calls on
 * a squad's display matters.
 */
#include "game/field/FieldMarkers.h"

#include "game/framework/NDebug.h"
#include "game/framework/ORVAExtension.h"
#include "game/tables/RowOf.h"

namespace hexfief {

HEXFIEF_COMPONENT(UI_Field_SquadHud);
HEXFIEF_COMPONENT(UI_FieldMarker_Outpost);

void FactionWidget::Describe(Schema<FactionWidget>& schema) {
    schema.Field("imgMarker", &FactionWidget::imgMarker).Required();
    schema.Field("playerColor", &FactionWidget::playerColor);
    schema.Field("enemyColor", &FactionWidget::enemyColor);
    schema.Field("neutralColor", &FactionWidget::neutralColor);
}

Color FactionWidget::ColorOf(FactionType factionType) const {
    switch (factionType) {
        case FactionType::Player: return playerColor;
        case FactionType::Enemy: return enemyColor;
        case FactionType::Neutral: return neutralColor;
    }
    // Reached only by a value outside the three sides.
    return {};
}

void UI_Field_SquadHud::Describe(Schema<UI_Field_SquadHud>& schema) {
    schema.Base<FactionWidget>();
    schema.Field("imgStamina", &UI_Field_SquadHud::imgStamina).Required();
    schema.Field("txtStamina", &UI_Field_SquadHud::txtStamina).Required();
    schema.Field("imgUnitTypeIcon", &UI_Field_SquadHud::imgUnitTypeIcon).Required();
    schema.Field("meshIndicator_plyaer", &UI_Field_SquadHud::meshIndicator_plyaer).Required();
    schema.Field("meshIndicator_enemy", &UI_Field_SquadHud::meshIndicator_enemy).Required();
    schema.Field("selectedAlapha", &UI_Field_SquadHud::selectedAlapha);
    schema.Field("unselectedAlapha", &UI_Field_SquadHud::unselectedAlapha);
}

void UI_Field_SquadHud::SetTeamColor(FactionType factionType) {
    // Overwrites the alpha along with the colour, so after a change of side SetColorAlpha has to
    // be called again for an unselected squad to stay faded.
    imgStamina->color = imgMarker->color = ColorOf(factionType);
}

void UI_Field_SquadHud::SetIndicator(FactionType factionType) {
    // Each ring tests for its own side, so a neutral squad switches both off.
    meshIndicator_plyaer->SetActive(factionType == FactionType::Player);
    meshIndicator_enemy->SetActive(factionType == FactionType::Enemy);
}

void UI_Field_SquadHud::SetUnitTypeIcon(const std::string& unitId) {
    // An empty id has no row to look up, so it is logged and the icon stays as it was.
    if (unitId.empty()) return NDebug::LogError("unitId is null");
    ORVAExtension::LoadImageAsync(imgUnitTypeIcon, RowOf<UnitDataRow>(unitId).addressTypeIcon);
}

void UI_Field_SquadHud::SetStamina(int value) { txtStamina->SetText(std::to_string(value)); }

void UI_Field_SquadHud::SetColorAlpha(bool isSelected) {
    // Touches only the alpha and leaves the side's colour: with the defaults an unselected squad
    // drops to 0.25.
    imgStamina->color.a = imgMarker->color.a = isSelected ? selectedAlapha : unselectedAlapha;
}

void UI_FieldMarker_Outpost::Describe(Schema<UI_FieldMarker_Outpost>& schema) {
    schema.Base<FactionWidget>();
    schema.Field("goFocus", &UI_FieldMarker_Outpost::goFocus).Required();
    schema.Field("onFocusAlpha", &UI_FieldMarker_Outpost::onFocusAlpha);
    schema.Field("offFocusAlpha", &UI_FieldMarker_Outpost::offFocusAlpha);
}

void UI_FieldMarker_Outpost::SetColor(FactionType factionType, bool isFocus) {
    imgMarker->color = ColorOf(factionType);
    // Follows the colour, which brings an alpha of its own. Taking both in one call spares this
    // marker the order that the squad's display needs.
    imgMarker->color.a = isFocus ? onFocusAlpha : offFocusAlpha;
    goFocus->SetActive(isFocus);
}

}  // namespace hexfief
