#include "engine/core/Global.h"
#include "engine/render/Camera.h"
#include "game/framework/ResourceManager.h"
#include "game/ui/UIExplosionEffect.h"
#include "game/ui/UIManager.h"

namespace hexfief {

void UIManager::CoinBurst(ResourceType type, int64_t amount) {
    if (Exists()) CoinBurst(type, amount, FxCanvas()->Position());
}

void UIManager::CoinBurst(ResourceType type, int64_t amount, Ref<GameObject> worldObject) {
    // The map's camera rather than whichever draws the frame: the object stands on the map.
    const auto& lent = Global<MapCamera>().camera;
    const Camera* camera = lent ? lent() : nullptr;
    if (camera && worldObject) CoinBurst(type, amount, camera->WorldToScreenPoint(worldObject->Position()));
}

void UIManager::CoinBurst(ResourceType type, int64_t amount, Vec3 startPos) {
    const auto* counters = dynamic_cast<const ResourceCounters*>(GetExistPanel("PanelMapPlay").Ptr());
    const std::string icon = AddressableResource::GetResourceIcon(type);
    if (!counters || icon.empty()) return;

    const Vec3 target = counters->GetResourceIconPos(type);
    ResourceManager::LoadAsset<Sprite>(icon, Inst(), [=](std::shared_ptr<const Sprite> sprite) {
        const Ref<NPanel> map = GetExistPanel("PanelMapPlay");
        if (!sprite || !map) return;
        // The icons fly over the map's panel, into its counters, and under every popup: a reward's alert or a panel
        // opened meanwhile covers them as it covers the counters.
        const auto burst = Instantiate<UIExplosionEffect>(Inst()->flyEffect, UICanvas());
        burst->Object().SetSiblingIndex(map->Object().SiblingIndex() + 1);
        burst->Play({sprite, icon}, amount, startPos, Vec3(1), target, [burst] { Destroy(burst->Object()); });
    });
}

}  // namespace hexfief
