/*
 * Gives the popups of buildings their common behaviour around one tile property. SetData redraws
 * everything from that property and ends in SetProduction, which each concrete popup must supply.
 * A change of hero, made here or answered by the hero list, goes into the property first and is
 * then shown through SetData.
 */
#include "game/screens/map/BuildingPopup.h"

#include "engine/core/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/map/TileProperty.h"
#include "game/player/PlayInfo.h"
#include "game/screens/map/BuildingCard.h"
#include "game/tables/MapRows.h"
#include "game/ui/UIManager.h"

namespace hexfief {

void BuildingPopup::Describe(Schema<BuildingPopup>& schema) {
    schema.Base<NPanel>();
    schema.Field("card", &BuildingPopup::card).Required();
    schema.Field("txtTime", &BuildingPopup::txtTime).Required();
    schema.Field("btnUpgrade", &BuildingPopup::btnUpgrade).Required();
    schema.Action("OnClickHeroSlot", &BuildingPopup::OnClickHeroSlot);
    schema.Action("OnClickUpgrade", &BuildingPopup::OnClickUpgrade);
}

void BuildingPopup::SetData() {
    const BuildingDataRow* row = property ? property->TileBuildingData() : nullptr;
    // A missing property or a tile without a building closes the popup before anything is drawn.
    if (!row) return OnClickClose();
    card->SetBuilding(*row);
    card->SetHero(property->ArrangedHeroId());
    txtTime->SetText(Format("{0}s", row->mfgTime));
    btnUpgrade->interactable = row->upgradeCond1 != UpgradeConditionType::NoMoreUpgrade;
    SetProduction(*row);
}

std::string BuildingPopup::BonusText(const BuildingDataRow& row, int yield) const {
    if (!property->IsArrangedHero()) return {};
    // The effect is a percentage of the yield: an effect of 20 on a yield of 50 adds 10. The text
    // starts with a space so that it can follow the yield directly.
    return Format("<color=#00ff00> +{0}</color>", row.heroEffect2 * float(yield) * 0.01f);
}

void BuildingPopup::OnGameEvent(GameEvent gameEvent, const Values& values) {
    if (gameEvent != GameEvent::HeroSelected || !property) return;
    const auto heroId = values[1].As<std::string>();
    // The hero's state is checked again when the answer arrives. A dispatched hero is not
    // arranged, and the redraw shows the seat as it stands.
    if (!PlayInfo::Inst()->IsHeroDispatched(heroId)) property->ArrangeHero(heroId);
    SetData();
}

void BuildingPopup::OnLateUpdate() {
    if (!property || property->Object().IsDoomed()) OnClickClose();
}

void BuildingPopup::OnClickHeroSlot() {
    // A tap on a taken seat frees it, as an empty id means no hero. A tap on a vacant one opens
    // the list, whose answer comes back through OnGameEvent.
    if (property->IsArrangedHero()) {
        property->ArrangeHero({});
        SetData();
    } else {
        UIManager::Open("PopupSelectHero", {property});
    }
}

void BuildingPopup::OnClickUpgrade() {
    OnClickClose();
    UIManager::Open("PopupUpgrade", {property});
}

}  // namespace hexfief
