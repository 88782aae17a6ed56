/*
 * Fills a squad entry from a unit's row in the tables and a count given by the caller. The
 * pictures are loaded asynchronously, while the tier and the count are written at once.
 */
#include "game/screens/map/ItemSquadUnit.h"

#include "engine/core/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/framework/ORVAExtension.h"
#include "game/tables/TD.h"

namespace hexfief {

HEXFIEF_COMPONENT(ItemSquadUnit);

void ItemSquadUnit::Describe(Schema<ItemSquadUnit>& schema) {
    schema.Field("imgUnit", &ItemSquadUnit::imgUnit).Required();
    schema.Field("imgType", &ItemSquadUnit::imgType).Required();
    schema.Field("txtTier", &ItemSquadUnit::txtTier).Required();
    schema.Field("txtCount", &ItemSquadUnit::txtCount).Required();
}

void ItemSquadUnit::SetData(const std::string& unitId, int count) {
    const CombatUnitDataRow* unit = TD::CombatUnit(unitId);
    // An unknown unit leaves the entry as it was, the count included.
    if (!unit) return;
    ORVAExtension::LoadImageAsync(imgUnit, unit->addressPortraitDot);
    ORVAExtension::LoadImageAsync(imgType, unit->addressTypeIcon);
    txtTier->SetText(ORVAExtension::TierToString(unit->tier));
    txtCount->SetText(ToText(count));
}

}  // namespace hexfief
