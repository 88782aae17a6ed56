/*
 * Declares the panel that lists the soldiers on offer, shows the chosen one with costs and time,
 * and places the order. `OnOpen` fills the list, a click event sets `data`, and the stepper and
 * the button then act on that soldier. `data` is null until a choice is made, so a handler that
 * can run earlier must check it.
 */
#pragma once

#include "engine/animation/Skeleton.h"
#include "engine/scene/Prefab.h"
#include "game/screens/army/SoldierWidgets.h"
#include "game/ui/CountStepper.h"
#include "game/ui/NPanel.h"

namespace hexfief {

/// Orders soldiers from the domain's barracks: of each class, the grade that its best barracks allows.
class PopupMfgSoldiers final : public NPanel {
public:
    static void Describe(Schema<PopupMfgSoldiers>& schema);

    void OnOpen(const Values& values) override;
    void OnGameEvent(GameEvent gameEvent, const Values& values) override;

private:
    void SetTypesList();
    void SetProduceButton();
    Sequence SelectFirst();
    void OnItemSelected();
    void ShowCosts();
    void ShowOrder();
    void PlayAnim();
    void OnSoldierEvent(const std::string& name);
    void OnClickProduce();
    void OnClickMatchupDiagram();

    Prefab goItemUnitType;
    Ref<GameObject> goSoldierInfo, goNoSoldier;
    // The second is for cavalry, the first for the other classes.
    Asset<SkeletonData> dataSoldier1, dataSoldier2;
    Ref<Skeleton> animSoldier, animDummy;
    Ref<Label> txtSoldierName, txtSoldierDesc, txtStatStamina, txtStatPower, txtStatSpeed;
    Ref<GameObject> trUnitTypes;
    Ref<CountStepper> mfgCount;
    Ref<Label> txtGold, txtWood, txtIron, txtTime;
    Ref<Button> btnProduce;

    /// The chosen soldier.
    const UnitDataRow* data = nullptr;
};

}  // namespace hexfief
