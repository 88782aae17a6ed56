/*
 * Shows who guards a tile and leads on to forming teams for the attack. `OnOpen` takes the tile
 * from the first value and fills the panel from it. The attack button closes the panel and hands
 * the same tile to the formation popup.
 */
#include "game/screens/army/PopupEnemyBuildingInfo.h"

#include "engine/core/Format.h"
#include "game/framework/AnalyticsManager.h"
#include "game/framework/ORVAExtension.h"
#include "game/map/TileProperty.h"
#include "game/player/Formulas.h"
#include "game/tables/TD.h"
#include "game/tables/VrbDataUtil.h"
#include "game/ui/UIManager.h"

namespace hexfief {
namespace {

// A monster placed on the tile goes first, and the tile's level then plays no part. Without one,
// only spawn rows whose `stateGroup` equals the tile's level count: at level 3, those of group 3.
IdCounts GetEnemyUnits(const TileProperty& tile) {
    if (!tile.ArrangedMonsterId().empty()) return ORVAExtension::GetMonsterSoldiers(tile.ArrangedMonsterId());
    return ORVAExtension::GetSpawnSoldiers(
        [&](const SpawnDataRow& spawn) { return spawn.stateGroup == tile.EnemyLevel(); });
}

}  // namespace

HEXFIEF_COMPONENT(PopupEnemyBuildingInfo);

void PopupEnemyBuildingInfo::Describe(Schema<PopupEnemyBuildingInfo>& schema) {
    schema.Base<NPanel>();
    schema.Field("imgBuilding", &PopupEnemyBuildingInfo::imgBuilding).Required();
    schema.Field("txtTitle", &PopupEnemyBuildingInfo::txtTitle).Required();
    schema.Field("txtLevel", &PopupEnemyBuildingInfo::txtLevel).Required();
    schema.Field("txtName", &PopupEnemyBuildingInfo::txtName).Required();
    schema.Field("txtDesc", &PopupEnemyBuildingInfo::txtDesc).Required();
    schema.Field("txtPower", &PopupEnemyBuildingInfo::txtPower).Required();
    schema.Field("defenders", &PopupEnemyBuildingInfo::defenders).Required();
    schema.Action("OnClickAttack", &PopupEnemyBuildingInfo::OnClickAttack);
}

void PopupEnemyBuildingInfo::OnOpen(const Values& values) {
    NPanel::OnOpen(values);
    // Must be set before `SetData`, which reads everything from it.
    property = values[0].As<Ref<TileProperty>>();
    SetData();
}

void PopupEnemyBuildingInfo::SetData() {
    txtTitle->SetText(property->ArrangedMonsterId().empty() ? "Enemy's Domain" : "Monster’s Invade");
    // Without a building row the picture and texts stay as they are, while the defenders are still
    // filled in below.
    if (const BuildingDataRow* building = property->TileBuildingData()) {
        ORVAExtension::LoadImageAsync(imgBuilding, building->addressPortraitEnemy);
        txtLevel->SetText(Format("Lv.{0}", building->level));
        txtName->SetText(VrbDataUtil::Name(building));
        txtDesc->SetText(VrbDataUtil::Desc(building));
    }

    const IdCounts units = GetEnemyUnits(*property);
    txtPower->SetText(ToText(ORVAExtension::GetSoldiersPower(units)));
    for (size_t i = 0; i < defenders.size(); ++i) {
        // Widgets beyond the kinds of defenders are hidden: with five widgets and two kinds, the
        // last three. The same test guards `nth`, which has no entry to give past the end.
        defenders[i]->Object().SetActive(i < units.size());
        if (i < units.size()) defenders[i]->Show(*TD::Unit(units.nth(i)->first), FactionType::Enemy);
    }
}

void PopupEnemyBuildingInfo::OnClickAttack() {
    OnClickClose();
    UIManager::Open("PopupUnitFormation", {property});
    AnalyticsManager::LogTutorialStart(Inflow::AttackDomain);
}

}  // namespace hexfief
