#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace hexfief {

struct CombatUnitDataRow;

/// The strength that screens show for a combat unit. Armies and the automatic fill use the row's `power` instead.
float DisplayPower(const CombatUnitDataRow& unit);

/// A combat unit's name, class and stats.
class UnitCard final : public Component {
public:
    static void Describe(Schema<UnitCard>& schema);

    /// With the unit's face for a picture, unless another is given.
    void Show(const CombatUnitDataRow& unit, const std::string& picture = {});

private:
    Ref<Label> txtUnitName, txtUnitTier, txtUnitPower, txtUnitHp, txtUnitAttack, txtUnitDefence;
    Ref<Image> imgUnitType, imgUnit;
};

}  // namespace hexfief
