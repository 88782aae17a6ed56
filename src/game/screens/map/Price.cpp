/*
 * Builds a price from a building row's upgrade costs, tests it against the player's resources and
 * deducts it, pairing each amount with `kResources` by index.
 */
#include "game/screens/map/Price.h"

#include "game/player/Formulas.h"
#include "game/player/PlayInfo.h"

namespace hexfief {

Price Price::Of(const BuildingDataRow* row) {
    return {{ORVAExtension::GetUpgradeGoldCost(row), ORVAExtension::GetUpgradeWoodCost(row),
             ORVAExtension::GetUpgradeIronCost(row)}};
}

bool Price::IsAffordable() const {
    for (size_t i = 0; i < amounts.size(); ++i) {
        // Converts the amount as `Pay` does, so the test and the charge agree.
        if (PlayInfo::Inst()->GetResource(kResources[i]) < ToInt(amounts[i])) return false;
    }
    return true;
}

void Price::Pay() const {
    for (size_t i = 0; i < amounts.size(); ++i) PlayInfo::Inst()->AddResource(kResources[i], -ToInt(amounts[i]));
    PlayInfo::Inst()->SetDirty();
}

}  // namespace hexfief
