/*
 * Lets the player pair a building with a hero for one plot, then starts the construction. Choices
 * arrive as game events: `OnGameEvent` passes them to `SetBuildingInfo` and `SetHero`, which keep
 * them in `selectedBuildingData` and `arrangedHeroId` and update the card. `OnClickBuild` tests
 * both choices, and `Build` hands the order to the map with a callback that announces and pays for
 * it.
 */
#include "engine/ui/Label.h"
#include "engine/ui/ScrollList.h"
#include "game/framework/AnalyticsManager.h"
#include "game/map/TilemapManager.h"
#include "game/player/Formulas.h"
#include "game/player/PlayInfo.h"
#include "game/screens/map/BuildingCard.h"
#include "game/screens/map/ItemBuildingType.h"
#include "game/screens/map/Price.h"
#include "game/ui/Dialogs.h"

namespace hexfief {

/// Builds on an empty plot: which building, and which hero oversees it. Values: the plot's `TileObject`.
class PopupEmptyTileInfo final : public NPanel {
public:
    static void Describe(Schema<PopupEmptyTileInfo>& schema) {
        schema.Base<NPanel>();
        schema.Field("goItemBuildingType", &PopupEmptyTileInfo::goItemBuildingType).Required();
        schema.Field("scrollBuildings", &PopupEmptyTileInfo::scrollBuildings).Required();
        schema.Field("card", &PopupEmptyTileInfo::card).Required();
        schema.Field("txtCosts", &PopupEmptyTileInfo::txtCosts).Required();
        schema.Action("OnClickHeroSlot", &PopupEmptyTileInfo::OnClickHeroSlot);
        schema.Action("OnClickBuild", &PopupEmptyTileInfo::OnClickBuild);
    }

    void OnOpen(const Values& values) override {
        NPanel::OnOpen(values);
        tile = values[0].As<Ref<TileObject>>();
        for (const BuildingDataRow* row : LocalDb::GetEnumerable<BuildingDataRow>()) {
            // One row per level exists, and only level 0 is offered, so a type isn't listed again
            // for its higher levels. That row also supplies the price of construction.
            if (row->level != 0) continue;
            const auto item = Instantiate<ItemBuildingType>(goItemBuildingType, scrollBuildings->Content());
            item->Object().SetName(row->id);
            item->SetData(UI_BuildingInfoItemType::Buildable, row);
        }
        Run(SelectFirst());
    }

    void OnGameEvent(GameEvent gameEvent, const Values& values) override {
        if (gameEvent == GameEvent::HeroSelected) SetHero(values[1].As<std::string>());
        if (gameEvent == GameEvent::UI_ItemBuildingSelected) SetBuildingInfo(values[0].As<const BuildingDataRow*>());
    }

private:
    // Clicks the first item as the player would, so the card and the costs are filled by the usual
    // event. With no items, nothing is selected and `selectedBuildingData` stays null.
    Sequence SelectFirst() {
        co_await NextFrame();
        if (const auto first = scrollBuildings->Content()->GetInChildren<ItemBuildingType>()) first->OnClick();
    }

    void SetBuildingInfo(const BuildingDataRow* row) {
        selectedBuildingData = row;
        card->SetBuilding(*row);
        const Price price = Price::Of(row);
        for (size_t i = 0; i < price.amounts.size(); ++i) {
            // Holding exactly the price is enough: at a price of 100, 100 held shows white and 99
            // shows red. The colours are set on selection, while `OnClickBuild` checks the price
            // again at the tap.
            const bool isHeld = price.amounts[i] <= float(PlayInfo::Inst()->GetResource(Price::kResources[i]));
            txtCosts.at(i)->SetText(ToText(price.amounts[i]));
            txtCosts.at(i)->color = isHeld ? kWhite : Color{1, 0, 0, 1};
        }
    }

    // An empty id clears the slot.
    void SetHero(std::string heroId) {
        arrangedHeroId = std::move(heroId);
        card->SetHero(arrangedHeroId);
    }

    void OnClickHeroSlot() {
        // A tap on a filled slot empties it; the next tap opens the list of heroes for the skill
        // that the building asks.
        if (!arrangedHeroId.empty()) return SetHero({});
        if (selectedBuildingData) UIManager::Open("PopupSelectHero", {selectedBuildingData->requiredHeroSkill});
    }

    void OnClickBuild() {
        const BuildingDataRow* row = selectedBuildingData;
        if (!row || !tile) return OnClickClose();

        const DomainSkillType skill = ORVAExtension::ToDomainSkillType(row->requiredHeroSkill);
        if (!Price::Of(row).IsAffordable()) {
            Dialogs::AlertRow("BuildingConstructImpossible");
        } else if (arrangedHeroId.empty()) {
            // Tested before the skill, so that `TD::Hero` isn't asked for an empty id.
            Dialogs::AlertRow("BuildingImpossibleAsHero");
        } else if (ORVAExtension::GetHeroDomainSkillLevel(TD::Hero(arrangedHeroId), skill) >= 1) {
            OnClickClose();
            Build(row, tile->cellPos, arrangedHeroId);
        }
    }

    // Static, with the row and the hero's id copied into the callback, because the popup has been
    // closed by the time this runs.
    static void Build(const BuildingDataRow* row, Vec3i cell, const std::string& heroId) {
        const auto start = [row, heroId](Ref<TileProperty> building) {
            EventManager::RequestEvent(GameEvent::MAP_ConstructStart, {building, heroId});
            // Paying inside the callback ties the cost to the map's call with the new building;
            // nothing is taken before that.
            Price::Of(row).Pay();
            AnalyticsManager::LogTutorialStart(Format("{0}{1}", Inflow::BuildTilePrefix, row->buildingType));
        };
        TilemapManager::Inst()->BuildTileOfType(row->buildingType, cell, FactionType::Player, start);
    }

    Prefab goItemBuildingType;
    Ref<ScrollList> scrollBuildings;
    Ref<BuildingCard> card;
    /// Gold, wood and iron.
    std::vector<Ref<Label>> txtCosts;

    Ref<TileObject> tile;
    const BuildingDataRow* selectedBuildingData = nullptr;
    std::string arrangedHeroId;
};

HEXFIEF_COMPONENT(PopupEmptyTileInfo);

}  // namespace hexfief
