/*
 * Keeps a resource counter and its optional popup of exact amounts up to date. Both are redrawn on
 * enabling, on ResourceChanged and whenever the popup opens, always from PlayInfo, so nothing is
 * cached here. A tap on the map, on a tile or beside one, folds the popup.
 */
#include "game/screens/map/ItemResource.h"

#include "engine/core/Format.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "game/framework/ORVAExtension.h"
#include "game/player/PlayInfo.h"
#include "game/tables/TD.h"

namespace hexfief {

HEXFIEF_COMPONENT(ItemResource);

void ItemResource::Describe(Schema<ItemResource>& schema) {
    schema.Field("resourceType", &ItemResource::resourceType).Required();
    schema.Field("txtAmount", &ItemResource::txtAmount).Required();
    schema.Field("slider", &ItemResource::slider);
    schema.Field("goPopupResource", &ItemResource::goPopupResource);
    schema.Field("txtGoldCount", &ItemResource::txtGoldCount);
    schema.Field("txtWoodCount", &ItemResource::txtWoodCount);
    schema.Field("txtIronCount", &ItemResource::txtIronCount);
    schema.Field("txtJewelCount", &ItemResource::txtJewelCount);
    schema.Action("OnClick", &ItemResource::OnClick);
}

void ItemResource::OnEnable() {
    EventManager::AddEventListener(this, &ItemResource::OnGameEvent);
    SetPopup();
}

void ItemResource::OnDisable() { EventManager::RemoveEventListener(this, &ItemResource::OnGameEvent); }

void ItemResource::OnGameEvent(GameEvent gameEvent, const Values&) {
    if (gameEvent == GameEvent::ResourceChanged) SetPopup();
    if (gameEvent == GameEvent::MAP_OnTileClick || gameEvent == GameEvent::MAP_OnNoTileClick) OpenPopup(false);
}

// Writes the given type into this counter's own label. A type other than resourceType stays only
// until the next SetPopup, which puts the counter's own resource back.
void ItemResource::RefreshResource(ResourceType type) {
    const auto amount = float(PlayInfo::Inst()->GetResource(type));
    std::string text = ORVAExtension::ToStringK(amount, true);
    if (type == ResourceType::Sentiment) {
        const auto maximum = float(TD::Config_Int(TD::ID_max_sentiment));
        text += " / " + ORVAExtension::ToStringK(maximum, true);
        // Both numbers are floats by now, so 50 of 200 gives 0.25 where whole numbers would give
        // 0.
        if (slider) slider->SetValue(amount / maximum);
    }
    txtAmount->SetText(text);
}

void ItemResource::SetPopup() {
    RefreshResource(resourceType);
    const auto show = [](Ref<Label> label, int amount) {
        // A template may leave out any of these labels, and a missing one is skipped.
        if (label) label->SetText(ToText(amount));
    };
    const auto info = PlayInfo::Inst();
    show(txtGoldCount, info->Gold());
    show(txtWoodCount, info->Wood());
    show(txtIronCount, info->Iron());
    show(txtJewelCount, info->Jewel());
}

void ItemResource::OpenPopup(bool isOpen) {
    if (goPopupResource) goPopupResource->SetActive(isOpen);
    if (isOpen) SetPopup();
}

// The state is read from the popup object itself, so counters that share it agree on whether it is
// open. A counter without a popup always asks to open, which then only refreshes the numbers.
void ItemResource::OnClick() { OpenPopup(!goPopupResource || !goPopupResource->ActiveSelf()); }

}  // namespace hexfief
