#pragma once

#include "game/map/TileObject.h"
#include "game/map/TileRecord.h"

namespace hexfief {

struct BuildingDataRow;
class TileUI;

/// The state of a building or an empty slot: its kind, level and owner, its timers, and who stands on it.
/// Timers run on scaled time and pause while the tile is hidden. Starting one replaces the running one of its kind.
class TileProperty final : public Component, private TileRecord {
public:
    using TileRecord::Batch;

    static void Describe(Schema<TileProperty>& schema);

    int Level() const { return level; }
    int EnemyLevel() const { return enemyLevel; }
    FactionType Faction() const { return faction; }
    bool PartOfDomain() const { return partOfDomain; }
    BuildingTileType BuildingType() const { return buildingType; }
    const std::string& ArrangedHeroId() const { return arrangedHeroId; }
    bool IsArrangedHero() const { return !arrangedHeroId.empty(); }
    const std::string& ArrangedMonsterId() const { return arrangedMonsterId; }
    /// The batch of the running cycle, or the one that waits to be collected.
    const Batch& ProducingResources() const { return producingResources; }
    Ref<TileObject> Tile() const { return Get<TileObject>(); }
    /// Plain ground has no badge.
    Ref<TileUI> UI() const { return ui; }
    /// The row of its type and level, or null.
    const BuildingDataRow* TileBuildingData() const;
    bool Initiated() const { return initiated; }
    const TileRecord& Record() const { return *this; }

    // Each change of the flags redraws the badge.
    TilePropertyType TileProperties() const { return tileProperties; }
    void SetTileProperties(TilePropertyType flags);
    void AddProperty(TilePropertyType flags) { SetTileProperties(tileProperties | flags); }
    void RemoveProperty(TilePropertyType flags);
    /// Whether all of them are set.
    bool HasProperty(TilePropertyType flags) const { return (tileProperties | flags) == tileProperties; }

    void SetData(BuildingTileType type, int newLevel, FactionType newFaction);
    /// Also runs `Init`.
    void SetFaction(FactionType type);
    void AddToDomain() { partOfDomain = true; }
    void LoadData(const TileRecord& data);

    /// Brings colours, badge, figures and timers in line with the state. A construction is finished on the spot.
    void Init();
    /// Redraws the badge after a change of the domain.
    void Refresh();
    /// Restarts the timers that the flags name, from their elapsed times.
    void ResumeState();

    // These check and charge nothing: that is for the screen that asks for them.
    void OnStartConstruct(float initTime, std::string heroId);
    void OnStartUpgrade(float initTime);
    void StartQuestCoolTime(float initTime);

    /// An empty id takes the hero off. A hero collects a waiting batch, or begins to gather a site.
    void ArrangeHero(std::string heroId);
    /// An empty id takes the monster off. A monster drives away the hero and ruins the batch.
    void ArrangeMonster(std::string monsterId);

    static bool CheckUpgradeCondition(UpgradeConditionType type, float value);
    bool IsUpgradable() const;
    /// Also true for the ground under a building.
    bool HasBuilding() const;
    bool IsBuildable() const;

    /// Whether `OpenInfo` would do anything.
    bool HasInfo() const;
    /// Opens the popup that fits the tile, or starts its quest.
    void OpenInfo();
    /// The building's or the slot's popup, without any check.
    void OpenRightInfo();

    // Production and gathering.
    bool CanProduce() const;
    bool IsProducing(ResourceType type) const { return producingResources.contains(type); }
    /// Asks for a cycle, when the building can produce and holds no batch.
    void StartProducing();
    void OnStartProduce(float initTime);
    /// Collects a finished batch and asks for the next cycle.
    void GetResource();
    /// Asks for the site to be gathered, unless it is being gathered.
    void GetNeutResource();
    void OnStartGetResource(float initTime);

private:
    void OnCreate() override;

    void InitRegular();
    void InitSpecial();
    void CheckShoes();
    /// Whether a pub or a village has been unlocked and is not resting.
    bool IsQuestReady() const;
    void StartBuildingQuest();
    void ShowModel(Ref<GameObject> model);
    void PlaceFigure(const std::string& address, std::string_view animation);

    Sequence RunGauge(bool isUpgrade);
    Sequence ConstructProcess();
    void FinishConstruction();
    Sequence UpgradeProcess();
    Sequence QuestCoolTimeProcess();
    void Restart(SequenceHandle& timer, Sequence process);

    void Produce(float initTime);
    void StartCycle(float initTime);
    Sequence TileProcess();
    void FinishGathering();

    Ref<TileUI> ui;
    Ref<GameObject> figureAnchor;
    Ref<GameObject> goBuildModel, goUpgradeModel, goCompleteModel;
    bool initiated = false;
    SequenceHandle constructTimer, upgradeTimer, cycleTimer, questTimer;
};

namespace ORVAExtension {

/// Of the monster on the tile, or else of the garrison of its enemy level.
int GetEnemyPower(const TileProperty& property);

}  // namespace ORVAExtension

}  // namespace hexfief
