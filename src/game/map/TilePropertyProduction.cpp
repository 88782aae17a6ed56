/*
 * Runs the timed cycle of a tile, which either fills a batch of resources or gathers a neutral
 * site. The two requests, to produce and to gather, just raise events; the matching start handlers
 * set a property bit and enter the shared timer. When the time is up, that bit decides what
 * follows: a hero collects the batch at once, a site pays and vanishes, and otherwise the batch
 * waits for collection. Collecting empties the batch and asks for the next cycle.
 */
#include "engine/core/Format.h"
#include "game/framework/EventManager.h"
#include "game/map/TileUI.h"
#include "game/map/TilemapManager.h"
#include "game/player/PlayInfo.h"
#include "game/tables/TD.h"
#include "game/tables/VrbDataUtil.h"
#include "game/ui/UIManager.h"

// A building's production and a site's gathering, which share one timer.

namespace hexfief {
namespace {

using enum TilePropertyType;

/// How far each further gain of one collection floats above the last.
constexpr float kGainSpacing = 0.5f;

/// Adds to the player's resources, with icons that fly from the tile to the counter.
void PayWithBurst(ResourceType type, int amount, GameObject& tile) {
    PlayInfo::Inst()->AddResource(type, amount);
    PlayInfo::Inst()->SetDirty();
    UIManager::CoinBurst(type, amount, tile);
}

}  // namespace

// Neutral mines work while a hero is posted there. GetResource asks this too, so a mine whose hero
// has left keeps its batch uncollected.
bool TileProperty::CanProduce() const {
    switch (buildingType) {
        case BuildingTileType::MainCastle:
        case BuildingTileType::MfgResourceGold:
        case BuildingTileType::MfgResourceWood:
        case BuildingTileType::MfgResourceIron: return true;
        case BuildingTileType::MfgNeutResourceGold:
        case BuildingTileType::MfgNeutResourceWood:
        case BuildingTileType::MfgNeutResourceIron: return IsArrangedHero();
        default: return false;
    }
}

void TileProperty::StartProducing() {
    // A batch that still waits blocks a new cycle, so output does not pile up until GetResource
    // has emptied it.
    if (HasProperty(Constructing) || !CanProduce() || !producingResources.empty()) return;
    EventManager::RequestEvent(GameEvent::MAP_ProduceStart, {this});
}

void TileProperty::OnStartProduce(float initTime) {
    if (!HasProperty(Constructing) && arrangedMonsterId.empty()) Produce(initTime);
}

void TileProperty::Produce(float initTime) {
    // StartCycle reads the row without a test of its own, so its callers must make sure there is
    // one.
    const BuildingDataRow* row = TileBuildingData();
    if (!row) return;
    AddProperty(Producing);
    // A batch that is under way keeps its amounts, also through an upgrade.
    if (row->resource1Value > 0) producingResources.try_emplace(row->resource1, row->resource1Value);
    if (row->resource2Value > 0) producingResources.try_emplace(row->resource2, row->resource2Value);
    StartCycle(initTime);
}

void TileProperty::GetNeutResource() {
    if (!HasProperty(GettingResource)) EventManager::RequestEvent(GameEvent::MAP_GetNeutResource, {this});
}

void TileProperty::OnStartGetResource(float initTime) {
    if (HasProperty(Constructing) || !TileBuildingData()) return;
    AddProperty(GettingResource);
    StartCycle(initTime);
}

void TileProperty::StartCycle(float initTime) {
    // A cycle can resume part way: with mfgTime 60 and initTime 45, it has 15 seconds left.
    indicatorElapsedTime = initTime;
    indicatorEndTime = TileBuildingData()->mfgTime;
    Restart(cycleTimer, TileProcess());
    ui->SetIcon(*this, false);
}

Sequence TileProperty::TileProcess() {
    const auto showProgress = [this] {
        if (!IsArrangedHero()) ui->SetFill(indicatorElapsedTime, indicatorEndTime);
    };
    showProgress();
    // One frame at least: a hero starts the next cycle from the end of this one.
    do {
        co_await NextFrame();
        indicatorElapsedTime += Time::Delta();
        showProgress();
    } while (indicatorElapsedTime < indicatorEndTime);
    indicatorElapsedTime = indicatorEndTime = 0;

    if (HasProperty(Producing)) {
        // The bit must be cleared before GetResource, which returns at once while it is set.
        RemoveProperty(Producing);
        if (IsArrangedHero()) GetResource();
    }
    if (HasProperty(GettingResource)) {
        FinishGathering();
    } else {
        ui->SetState(*this);
        ui->SetIcon(*this, true);
        EventManager::RequestEvent(GameEvent::DomainChanged);
    }
}

void TileProperty::FinishGathering() {
    RemoveProperty(GettingResource);
    // Fetched before RemoveTile takes the building off the map, because the toast afterwards still
    // needs the name.
    const BuildingDataRow* row = TileBuildingData();
    if (BuildingKind::IsSite(buildingType))
        PayWithBurst(BuildingKind::StockOf(buildingType), row->maxResource, Object());
    TilemapManager::Inst()->RemoveTile(Tile()->cellPos);
    UIManager::Open("PopupToastMessage", {Format(TD::TextString("disappear_Neut"), VrbDataUtil::Name(row))});
}

void TileProperty::GetResource() {
    if (!CanProduce() || HasProperty(Producing) || HasProperty(GettingResource)) return;
    const BuildingDataRow* row = TileBuildingData();
    float offsetY = 0;
    // The exchange leaves the member empty before anything is paid, so the same batch cannot be
    // paid twice and the next Produce can fill in fresh amounts.
    for (const auto& [type, amount] : std::exchange(producingResources, {})) {
        if (!IsArrangedHero() || !row) {
            PayWithBurst(type, amount, Object());
            continue;
        }
        // Both hero effects are percentages and add up before they multiply: an amount of 100 with
        // effects of 20 and 5 gives 125.
        const int gained = RoundToInt(float(amount) * (1 + row->heroEffect1 * 0.01f + row->heroEffect2 * 0.01f));
        PlayInfo::Inst()->AddResource(type, gained);
        PlayInfo::Inst()->SetDirty();
        ui->PlayResourceFx(type, gained, offsetY);
        offsetY += kGainSpacing;
    }
    ui->SetResource(0);
    // Saved with what it paid.
    PlayInfo::Inst()->SetBuildingsDirty();
    EventManager::RequestEvent(GameEvent::MAP_ProduceStart, {this});
}

}  // namespace hexfief
