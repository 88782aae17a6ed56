#pragma once

#include "engine/ui/Image.h"
#include "game/tables/GameEvent.h"

namespace hexfief {

/// A plot of the domain screen: for a building, or for a tent whose picture follows its countdown.
class DomainSlot final : public Component {
public:
    static void Describe(Schema<DomainSlot>& schema);

    /// Empty for a free plot.
    void SetSlot(std::string objId);

    int Index = 0;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnGameEvent(GameEvent gameEvent, const Values& values);
    void OnClickSlot();
    void ShowOnly(Ref<GameObject> picture) const;

    std::string domainObjId;
    bool IsTent = false;
    Ref<GameObject> goEmpty, goTentIng1, goTentIng2, goTentComplete;
    Ref<Image> imgBuilding;
};

}  // namespace hexfief
