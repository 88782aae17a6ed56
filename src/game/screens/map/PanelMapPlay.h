#pragma once

#include "engine/scene/Prefab.h"
#include "game/ui/NPanel.h"
#include "game/ui/UIExplosionEffect.h"

namespace hexfief {

class GachaToast;
class ItemResource;
class Label;
class MapFinger;
class QuestToast;
class Slider;

/// What lies over the map while the lord walks it: counters, the squad, the toasts and the buttons to the other
/// screens. The domain screen is one of its children. Opening it starts the map's quests.
class PanelMapPlay final : public NPanel, public ResourceCounters {
public:
    static void Describe(Schema<PanelMapPlay>& schema);

    void OnOpen(const Values& values) override;
    void OnGameEvent(GameEvent gameEvent, const Values& values) override;
    Vec3 GetResourceIconPos(ResourceType type) const override;

private:
    void OnClickOpen(const std::string& panelName);
    void OnClickDomain();

    Sequence ReadyQuest();
    void SetSquadUnits();
    void UpdateLordLevel();
    void UpdateExpBar();
    void UpdateStamina(float value, float max);
    void SetVisible(bool visible);
    /// Slides the toast out, and in again with that quest.
    void ReplaceToast(const std::string& id, bool isRandom);
    void ShowToast(const std::string& id, bool isRandom);
    void ShowCanClear(const std::string& id);
    void ShowGachaToast();

    Prefab goItemUnitSlot;
    Ref<GameObject> goPopupDomain;
    Ref<ItemResource> domainItemResource;
    Ref<QuestToast> questToast, randomQuestToast;
    Ref<GachaToast> gachaToast;
    Ref<GameObject> goProducing;
    Ref<MapFinger> finger;
    Ref<GameObject> pnlSentiment, pnlGold, pnlWood, pnlIron;
    Ref<Slider> sliderStamina, sliderExp;
    Ref<Label> txtStamina, txtLordLevel, txtSquadPower;
    Ref<GameObject> trsSquadUnits;
};

}  // namespace hexfief
