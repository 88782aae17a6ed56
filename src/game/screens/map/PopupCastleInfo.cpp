/*
 * Shows what the main castle yields at its level, and a list with one item per plot that is
 * locked, built on or empty. `OnOpen` has to set `property` first, because the list and the plot
 * count are worked out from it. The list joins three sources: the castle's rows for the number of
 * plots, the map for the buildings that stand, and `unlockLevels` for the labels of locked plots.
 */
#include "engine/core/Format.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollList.h"
#include "game/map/TilemapManager.h"
#include "game/screens/map/BuildingPopup.h"
#include "game/screens/map/ItemBuildingType.h"
#include "game/tables/TD.h"

namespace hexfief {

/// The main castle, and the plots that its levels open. Values: its `TileObject`.
class PopupCastleInfo final : public BuildingPopup {
public:
    static void Describe(Schema<PopupCastleInfo>& schema) {
        schema.Base<BuildingPopup>();
        schema.Field("goItemBuildingType", &PopupCastleInfo::goItemBuildingType).Required();
        schema.Field("scrBuildings", &PopupCastleInfo::scrBuildings).Required();
        schema.Field("txtProd1", &PopupCastleInfo::txtProd1).Required();
        schema.Field("txtProd2", &PopupCastleInfo::txtProd2).Required();
        schema.Field("unlockLevels", &PopupCastleInfo::unlockLevels).Required();
    }

    void OnOpen(const Values& values) override {
        NPanel::OnOpen(values);
        property = values[0].As<Ref<TileObject>>()->Property();
        SetData();
        SetBuildingList();
    }

private:
    // The row of this level sets the length of the list, so plots of later levels already appear
    // as locked. It has to rise if the castle gets more levels.
    static constexpr int kLastLevel = 10;

    static size_t PlotsAt(int castleLevel) {
        const BuildingDataRow* row = TD::Building(BuildingTileType::MainCastle, castleLevel);
        // A missing row counts as no plots. The clamp comes before the cast, since -1 as a
        // `size_t` would be a huge count.
        return row ? size_t(std::max(row->maxBuildingCount, 0)) : 0;
    }

    void SetProduction(const BuildingDataRow& row) override {
        txtProd1->SetText(ToText(row.resource1Value) + BonusText(row, row.resource1Value));
        txtProd2->SetText(ToText(row.resource2Value) + BonusText(row, row.resource2Value));
    }

    // If the last level has 8 plots, the present one 3, and 2 buildings stand, items 0 and 1 show
    // buildings, item 2 is empty and items 3 to 7 are locked. Plots and buildings are paired by
    // their place in the list, not by their cells on the map.
    void SetBuildingList() {
        using enum UI_BuildingInfoItemType;
        auto built = TilemapManager::Inst()->GetBuildingsOfFaction(property->Faction());
        // A castle belongs to the domain, but takes none of its plots.
        std::erase_if(built, [](Ref<TileObject> tile) {
            const auto building = tile->Property();
            return !building->PartOfDomain() || building->BuildingType() == BuildingTileType::MainCastle;
        });

        for (size_t i = 0; i < PlotsAt(kLastLevel); ++i) {
            const auto item = Instantiate<ItemBuildingType>(goItemBuildingType, scrBuildings->Content());
            if (i >= PlotsAt(property->Level())) {
                // The index counts from the first plot of all, not from the first locked one, so
                // the entries for plots already open must stay in the vector. It must not be
                // empty.
                item->SetData(Locked, nullptr, unlockLevels.at(std::min(i, unlockLevels.size() - 1)));
            } else if (i < built.size()) {
                item->SetData(CastleInfo, built[i]->Property()->TileBuildingData());
            } else {
                item->SetData(Empty, nullptr);
            }
        }
    }

    Prefab goItemBuildingType;
    Ref<ScrollList> scrBuildings;
    Ref<Label> txtProd1, txtProd2;
    /// The label of each locked plot, to agree with the castle's rows; the last serves for all further ones.
    std::vector<int> unlockLevels;
};

HEXFIEF_COMPONENT(PopupCastleInfo);

}  // namespace hexfief
