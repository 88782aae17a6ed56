/*
 * Draws a tile's badge by switching its parts on and off and swapping their sprites. The tile
 * pushes its state in through the setters; the badge looks up its parent just for the hero test
 * and for a tap. The indicator, its icon and the ring are shared by the cycle display and the
 * quest marker, so the latest call wins. A tap raises an event for the tile, then reads the tile
 * again to decide what stays visible.
 */
#include "game/map/TileUI.h"

#include "engine/core/Format.h"
#include "game/framework/AnalyticsManager.h"
#include "game/framework/EventManager.h"
#include "game/framework/ORVAExtension.h"
#include "game/map/MapCameraManager.h"
#include "game/map/TileProperty.h"
#include "game/ui/FxManager.h"

namespace hexfief {
namespace {

// Switches the whole object that holds the part, not just its renderer.
void Show(Ref<Component> part, bool shown) { part->Object().SetActive(shown); }

}  // namespace

HEXFIEF_COMPONENT(TileUI);

void TileUI::Describe(Schema<TileUI>& schema) {
    schema.Field("sprIngIndicator", &TileUI::sprIngIndicator).Required();
    schema.Field("sprCompleteIndicator", &TileUI::sprCompleteIndicator).Required();
    schema.Field("sprSentimentIcon", &TileUI::sprSentimentIcon).Required();
    schema.Field("sprGoldIcon", &TileUI::sprGoldIcon).Required();
    schema.Field("sprWoodIcon", &TileUI::sprWoodIcon).Required();
    schema.Field("sprIronIcon", &TileUI::sprIronIcon).Required();
    schema.Field("sprShoeIcon", &TileUI::sprShoeIcon).Required();
    schema.Field("sprLevels", &TileUI::sprLevels).Required();
    schema.Field("canBuild", &TileUI::canBuild).Required();
    schema.Field("indicator", &TileUI::indicator).Required();
    schema.Field("indicatorIcon", &TileUI::indicatorIcon).Required();
    schema.Field("fill", &TileUI::fill).Required();
    schema.Field("level", &TileUI::level).Required();
    schema.Field("goHammerIcon", &TileUI::goHammerIcon).Required();
    schema.Field("goTimeIcon", &TileUI::goTimeIcon).Required();
    schema.Field("resourceBg", &TileUI::resourceBg).Required();
    schema.Field("txtResource", &TileUI::txtResource).Required();
    schema.Field("upgradeBar", &TileUI::upgradeBar).Required();
    schema.Field("upgradeGauge", &TileUI::upgradeGauge).Required();
    schema.Field("txtUpgrade", &TileUI::txtUpgrade).Required();
    schema.Field("goMonsterIcon", &TileUI::goMonsterIcon).Required();
}

void TileUI::OnStart() {
    // The map's view never turns, so once is enough.
    if (const auto rig = MapCameraManager::Inst()) {
        // Turns the badge against the camera's forward direction, so that it lies parallel to the
        // view instead of to the ground.
        Object().SetRotation(LookRotation(-rig->vCam_world->Object().Forward()));
    }
}

Ref<TileProperty> TileUI::Owner() const { return Object().GetInParent<TileProperty>(); }

void TileUI::SetState(const TileProperty& tile) {
    // Set before the early return below, because an empty slot has no building and would otherwise
    // never show that it can be built on.
    canBuild->SetActive(tile.IsBuildable());
    if (tile.BuildingType() == BuildingTileType::None || !tile.TileBuildingData()) {
        IndicatorOff();
        GaugeOff();
        Show(level, false);
        Show(resourceBg, false);
        return;
    }
    // Level 1 uses plate 0. Level 0 wraps round to a huge index, which the size test then rejects,
    // so no plate is shown.
    const size_t plate = size_t(tile.Level() - 1);
    const bool hasPlate = plate < sprLevels.size() && !BuildingKind::IsSite(tile.BuildingType()) &&
                          !BuildingKind::IsQuest(tile.BuildingType());
    Show(level, hasPlate);
    if (hasPlate) level->sprite = sprLevels[plate];
    // While a cycle runs the label is left alone. Of a waiting batch, the first entry's amount is
    // shown.
    if (!tile.HasProperty(TilePropertyType::Producing) && !tile.ProducingResources().empty()) {
        SetResource(float(tile.ProducingResources().front().second));
    }
}

// Returns a pointer to the member sprite, or null when the tile neither produces nor gathers a
// known resource. With several resources the first in this list wins, so Sentiment comes before
// Gold.
const Asset<Sprite>* TileUI::IconOf(const TileProperty& tile) const {
    const std::pair<ResourceType, const Asset<Sprite>*> icons[] = {{ResourceType::Sentiment, &sprSentimentIcon},
                                                                   {ResourceType::Gold, &sprGoldIcon},
                                                                   {ResourceType::Wood, &sprWoodIcon},
                                                                   {ResourceType::Iron, &sprIronIcon}};
    const bool isGathering = tile.HasProperty(TilePropertyType::GettingResource);
    for (const auto& [type, icon] : icons) {
        if (tile.IsProducing(type) || (isGathering && type == BuildingKind::StockOf(tile.BuildingType()))) return icon;
    }
    return nullptr;
}

void TileUI::SetIcon(const TileProperty& tile, bool isComplete) {
    const Asset<Sprite>* icon = IconOf(tile);
    indicator->sprite = icon && isComplete ? sprCompleteIndicator : sprIngIndicator;
    Show(indicator, icon);
    Show(indicatorIcon, icon);
    if (icon) {
        indicatorIcon->sprite = *icon;
    } else {
        Show(fill, false);
    }
    // Tapping depends on completion alone; OnClick checks this flag before it does anything.
    isClickable = isComplete;
}

void TileUI::SetFill(float amount, float maxAmount) {
    Show(indicator, true);
    Show(fill, true);
    // The arc falls from 360 to 0 as time passes: 15 of 60 seconds gives 270.
    fill->material.SetFloat("_Arc1", 360 - InverseLerp(0, maxAmount, amount) * 360);
}

void TileUI::SetGauge(float amount, float maxAmount, bool isUpgrade) {
    Show(upgradeBar, true);
    goHammerIcon->SetActive(isUpgrade);
    goTimeIcon->SetActive(!isUpgrade);
    // The width is a share of kBarWidth: half the time gives 1.19. The height stays as it is.
    upgradeGauge->size = Vec2(InverseLerp(0, maxAmount, amount) * kBarWidth, upgradeGauge->Size().y);
    // Whole seconds, never below zero when the time overshoots: 3725.5 seconds left reads
    // 01:02:05.
    const int left = std::max(0, FloorToInt(maxAmount - amount));
    txtUpgrade->SetText(Format("{0:D2}:{1:D2}:{2:D2}", left / 3600, left % 3600 / 60, left % 60));
}

void TileUI::GaugeOff() { Show(upgradeBar, false); }

void TileUI::SetResource(float amount) {
    // A posted hero collects without a tap, so no waiting amount is shown then.
    const bool shown = amount != 0 && !Owner()->IsArrangedHero();
    Show(resourceBg, shown);
    if (shown) txtResource->SetText(ORVAExtension::ToStringK(amount));
}

void TileUI::ShowShoes(bool isShow) {
    // Both sprites are replaced even when hiding, so a later SetIcon has to put the cycle's own
    // back.
    indicatorIcon->sprite = sprShoeIcon;
    indicator->sprite = sprCompleteIndicator;
    for (const auto& part : {fill, indicatorIcon, indicator}) Show(part, isShow);
}

void TileUI::HideUI(FactionType faction) {
    // Switches off the badge's own object, and with it each part, so nothing else needs hiding.
    if (faction == FactionType::Enemy) return Object().SetActive(false);
    Show(level, false);
    GaugeOff();
}

void TileUI::IndicatorOff() {
    Show(indicator, false);
    Show(fill, false);
}

void TileUI::PlayResourceFx(ResourceType type, int value, float offsetY) {
    const auto effects = FxManager::Inst();
    // Without an effects manager the gain merely goes unseen; GetResource has already added it to
    // the player.
    if (!effects) return;
    switch (type) {
        case ResourceType::Sentiment: return effects->PlayFxSentiment(Object(), Vec3(0), value, offsetY);
        case ResourceType::Gold: return effects->PlayFxGold(Object(), Vec3(0), value, offsetY);
        case ResourceType::Wood: return effects->PlayFxWood(Object(), Vec3(0), value, offsetY);
        case ResourceType::Iron: return effects->PlayFxIron(Object(), Vec3(0), value, offsetY);
        default: return;
    }
}

void TileUI::SetMonsterIcon(bool active) { goMonsterIcon->SetActive(active); }

void TileUI::Reset() {
    // Puts away the cycle, the level, the amount and the time bar in one go, whatever state they
    // were in.
    for (const auto& part : {indicator, indicatorIcon, fill, level, resourceBg, upgradeBar}) Show(part, false);
    canBuild->SetActive(false);
    SetMonsterIcon(false);
}

void TileUI::OnClick() {
    if (!isClickable) return;
    indicator->sprite = sprIngIndicator;
    // Hidden before the event goes out, so that whatever its handler shows is not hidden again
    // afterwards.
    Show(indicator, false);
    Show(indicatorIcon, false);
    const auto tile = Owner();
    EventManager::RequestEvent(GameEvent::MAP_GetResource, {tile});
    // A batch that could not be collected, as at a mine without its hero, stays in sight.
    if (!tile->HasProperty(TilePropertyType::Producing)) SetIcon(*tile, true);
    // Ends a punch that is still running first. Quick taps would otherwise start the next one from
    // a scale in mid-swing.
    CompleteTweens(indicator->Object());
    TweenPunchScale(indicator->Object(), {-0.2f, -0.2f, 1}, 0.2f, 10, 1);
    AnalyticsManager::LogTutorialStart(
        Format("{0}_{1}_{2}", Inflow::GetResourceClick, tile->BuildingType(), tile->Level()));
}

}  // namespace hexfief
