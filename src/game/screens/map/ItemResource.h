#pragma once

#include "game/framework/EventManager.h"
#include "game/tables/Enums.h"

namespace hexfief {

class Label;
class Slider;

/// The counter of one resource. A tap unfolds the exact amounts of all of them; counters may share that popup.
class ItemResource final : public Component {
public:
    static void Describe(Schema<ItemResource>& schema);

    void RefreshResource(ResourceType type);
    void OpenPopup(bool isOpen);
    void SetPopup();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnGameEvent(GameEvent gameEvent, const Values& values);
    void OnClick();

    ResourceType resourceType = ResourceType::None;
    Ref<Label> txtAmount;
    // The rest is optional. The slider shows sentiment against its maximum.
    Ref<Slider> slider;
    Ref<GameObject> goPopupResource;
    Ref<Label> txtGoldCount, txtWoodCount, txtIronCount, txtJewelCount;
};

}  // namespace hexfief
