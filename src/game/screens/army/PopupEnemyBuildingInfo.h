#pragma once

#include "game/screens/army/SoldierWidgets.h"
#include "game/ui/NPanel.h"

namespace hexfief {

class TileProperty;

/// An enemy's stronghold, or a building that a monster holds: who defends it, and the way to the attack.
class PopupEnemyBuildingInfo final : public NPanel {
public:
    static void Describe(Schema<PopupEnemyBuildingInfo>& schema);

    void OnOpen(const Values& values) override;

private:
    void SetData();
    void OnClickAttack();

    Ref<Image> imgBuilding;
    Ref<Label> txtTitle, txtLevel, txtName, txtDesc, txtPower;
    /// Kinds of defenders beyond these are not shown, but count in the power.
    std::vector<Ref<SoldierFace>> defenders;

    Ref<TileProperty> property;
};

}  // namespace hexfief
