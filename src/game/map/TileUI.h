#pragma once

#include "engine/render/SpriteRenderer.h"
#include "engine/render/text/TextRenderer.h"
#include "game/tables/Enums.h"

namespace hexfief {

class TileProperty;

/// The badge that floats over a building or a slot. The tile, its parent, drives every change.
class TileUI final : public Component {
public:
    static constexpr float kBarWidth = 2.38f;

    static void Describe(Schema<TileUI>& schema);

    void SetState(const TileProperty& tile);
    /// Shows what the tile's cycle yields; a complete one can be tapped.
    void SetIcon(const TileProperty& tile, bool isComplete);
    /// The ring around the icon, in seconds.
    void SetFill(float amount, float maxAmount);
    /// The time bar, in seconds: with a hammer for building work, and otherwise with a clock.
    void SetGauge(float amount, float maxAmount, bool isUpgrade);
    void GaugeOff();
    /// The amount that waits to be collected.
    void SetResource(float amount);
    /// The marker of a quest building that is ready.
    void ShowShoes(bool isShow);
    /// All of an enemy's badge; of any other, the level and the time bar.
    void HideUI(FactionType faction);
    void IndicatorOff();
    void PlayResourceFx(ResourceType type, int value, float offsetY);
    void SetMonsterIcon(bool active);
    void Reset();

    /// Collects the tile's batch, when one is ready.
    void OnClick();
    bool IsClickable() const { return isClickable; }

private:
    void OnStart() override;
    Ref<TileProperty> Owner() const;
    const Asset<Sprite>* IconOf(const TileProperty& tile) const;

    Asset<Sprite> sprIngIndicator, sprCompleteIndicator;
    Asset<Sprite> sprSentimentIcon, sprGoldIcon, sprWoodIcon, sprIronIcon, sprShoeIcon;
    /// The plates of levels 1 to 10.
    std::vector<Asset<Sprite>> sprLevels;
    Ref<GameObject> canBuild, goHammerIcon, goTimeIcon, goMonsterIcon;
    Ref<SpriteRenderer> indicator, indicatorIcon, fill, level, resourceBg, upgradeBar, upgradeGauge;
    Ref<TextRenderer> txtResource, txtUpgrade;
    bool isClickable = false;
};

}  // namespace hexfief
