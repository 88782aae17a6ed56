#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/framework/ORVAExtension.h"
#include "game/map/TilemapManager.h"
#include "game/screens/map/BuildingPopup.h"
#include "game/ui/Dialogs.h"

namespace hexfief {

/// Any building but the castle. Only what the player has built can be upgraded or demolished.
/// Values: its `TileProperty`.
class PopupBuildingInfo final : public BuildingPopup {
public:
    static void Describe(Schema<PopupBuildingInfo>& schema) {
        schema.Base<BuildingPopup>();
        schema.Field("imgProd", &PopupBuildingInfo::imgProd).Required();
        schema.Field("txtProd", &PopupBuildingInfo::txtProd).Required();
        schema.Field("btnRemove", &PopupBuildingInfo::btnRemove).Required();
        schema.Field("btnOkay", &PopupBuildingInfo::btnOkay).Required();
        schema.Action("OnClickRemove", &PopupBuildingInfo::OnClickRemove);
    }

    void OnOpen(const Values& values) override {
        NPanel::OnOpen(values);
        property = values[0].As<Ref<TileProperty>>();
        const BuildingTileType type = property->BuildingType();
        const bool isOwn =
            property->Faction() == FactionType::Player && !BuildingKind::IsNeut(type) && !BuildingKind::IsQuest(type);
        btnRemove->Object().SetActive(isOwn);
        btnUpgrade->Object().SetActive(isOwn);
        btnOkay->Object().SetActive(!isOwn);
        SetData();
    }

private:
    void SetProduction(const BuildingDataRow& row) override {
        // A barracks yields soldiers, whom no resource icon stands for: the skill it asks of its hero says which.
        if (BuildingKind::IsBarracks(row.buildingType)) {
            ORVAExtension::SetSkillIcon(imgProd, row.requiredHeroSkill);
        } else {
            ORVAExtension::SetResourceIcon(imgProd, row.resource1);
        }
        // A site has no yield per cycle: it pays its whole stock once.
        txtProd->SetText(BuildingKind::IsSite(row.buildingType)
                             ? ToText(row.maxResource)
                             : Format("{0} {1}", row.resource1Value, BonusText(row, row.resource1Value)));
    }

    void OnClickRemove() {
        const Vec3i cell = property->Tile()->cellPos;
        const auto tile = TilemapManager::Inst()->GetTileInOrder(cell);
        if (!tile || tile->objectType != TileObjectType::Building) return;
        Dialogs::Ask(TD::PopupString("BuildingDestroy"), WhileAlive(this, [this, cell] {
                         TilemapManager::Inst()->RemoveTile(cell);
                         OnClickClose();
                         Dialogs::AlertRow("BuildingDemolished");
                     }));
    }

    Ref<Image> imgProd;
    Ref<Label> txtProd;
    Ref<Button> btnRemove, btnOkay;
};

HEXFIEF_COMPONENT(PopupBuildingInfo);

}  // namespace hexfief
