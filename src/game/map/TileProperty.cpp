/*
 * Keeps a tile's badge, models, figures and timers in step with its record. The flags say which
 * processes are under way and the elapsed times how far they have come, so the sequences can be
 * dropped and rebuilt by ResumeState. Init takes one path for enemy tiles, sites and quest
 * buildings and another for the rest, and relies on the references found in OnCreate.
 * Construction, upgrade and quest rest share one pair of gauge times, while production and
 * gathering resume from the indicator's.
 */
#include "game/map/TileProperty.h"

#include "engine/animation/Skeleton.h"
#include "game/framework/AddressableResource.h"
#include "game/framework/EventManager.h"
#include "game/framework/NDebug.h"
#include "game/map/BuildingMaterialColorChanger.h"
#include "game/map/TileEvent.h"
#include "game/map/TileUI.h"
#include "game/map/TilemapManager.h"
#include "game/player/PlayInfo.h"
#include "game/tables/TD.h"
#include "game/ui/UIManager.h"

namespace hexfief {
namespace {

using enum TilePropertyType;

// The skill's number is the index, so the names must keep the order of the enum: 3 gives "wood". A
// number past the table, or a negative one, which becomes huge as size_t, gives an empty name, and
// PlaceFigure then plays nothing.
std::string_view GetSkillAnimationName(HeroSkillType skill) {
    constexpr std::string_view kNames[] = {"",           "build",       "farm",        "wood",        "mining",
                                           "collect",    "training_sw", "training_sp", "training_ax", "training_ha",
                                           "training_la"};
    return size_t(skill) < std::size(kNames) ? kNames[size_t(skill)] : "";
}

/// The id stays on the tile all the same.
void LogWithoutFigure(std::string_view table, const std::string& id) {
    NDebug::LogWarningFormat("[TileProperty] There is no {0} row '{1}': the tile shows no figure for it", table, id);
}

void MarkBuildingsChanged() {
    if (const auto player = PlayInfo::Inst()) player->SetBuildingsDirty();
}

/// A type and level without a row have timers of no length.
const BuildingDataRow& RowOrBlank(const TileProperty& tile) {
    static const BuildingDataRow blank;
    const BuildingDataRow* row = tile.TileBuildingData();
    return row ? *row : blank;
}

}  // namespace

HEXFIEF_COMPONENT(TileProperty);

void TileProperty::Describe(Schema<TileProperty>& schema) {
    // Named as members of this class, as the record is a private base.
    schema.Field("level", static_cast<int TileProperty::*>(&TileProperty::level));
    schema.Field("enemyLevel", static_cast<int TileProperty::*>(&TileProperty::enemyLevel));
    schema.Field("faction", static_cast<FactionType TileProperty::*>(&TileProperty::faction));
    schema.Field("partOfDomain", static_cast<bool TileProperty::*>(&TileProperty::partOfDomain));
    schema.Field("buildingType", static_cast<BuildingTileType TileProperty::*>(&TileProperty::buildingType));
    schema.Action("OpenInfo", &TileProperty::OpenInfo);
    schema.Action("OpenRightInfo", &TileProperty::OpenRightInfo);
}

void TileProperty::OnCreate() {
    ui = Object().GetInChildren<TileUI>(Search::All);
    figureAnchor = Object().Find("FigureAnchor");
    // The children must stand in this order. For an empty slot the references stay null, which
    // ShowModel passes over.
    if (const auto models = Tile()->trAnchorModel; models && buildingType != BuildingTileType::None) {
        goBuildModel = models->Child(0);
        goUpgradeModel = models->Child(1);
        goCompleteModel = models->Child(2);
    }
}

const BuildingDataRow* TileProperty::TileBuildingData() const { return TD::Building(buildingType, level); }

void TileProperty::SetTileProperties(TilePropertyType flags) {
    tileProperties = flags;
    if (ui) ui->SetState(*this);
}

void TileProperty::RemoveProperty(TilePropertyType flags) {
    SetTileProperties(TilePropertyType(int32_t(tileProperties) & ~int32_t(flags)));
}

// Only stores the values; colours, badge and timers follow when Init runs.
void TileProperty::SetData(BuildingTileType type, int newLevel, FactionType newFaction) {
    buildingType = type;
    level = newLevel;
    faction = newFaction;
}

void TileProperty::SetFaction(FactionType type) {
    faction = type;
    Init();
}

void TileProperty::LoadData(const TileRecord& data) {
    TileRecord::operator=(data);
    indicatorEndTime = gaugeEndTime = 0;
    CurrentQuestId.clear();
    // The flags were already copied with the record. Setting them again, last, redraws the badge
    // from the finished state.
    SetTileProperties(data.tileProperties);
}

void TileProperty::Init() {
    AddProperty(Interactable);
    if (const auto colours = Get<BuildingMaterialColorChanger>()) colours->ChangeColor(faction);
    if (faction == FactionType::Enemy || BuildingKind::IsSite(buildingType) || BuildingKind::IsQuest(buildingType)) {
        InitSpecial();
    } else {
        InitRegular();
    }
    // This comes after the timers have been resumed, because a monster stops the production and
    // quest timers and clears their flags.
    ArrangeMonster(arrangedMonsterId);
    initiated = true;
}

void TileProperty::InitRegular() {
    if (ui) {
        ui->Object().SetActive(true);
        ui->SetState(*this);
    }
    if (const auto listener = Get<TileEvent>()) listener->Init();
    // Finishing clears the flag before ResumeState looks at it, so the construction is not started
    // again. The timer is stopped first, or its sequence would still run to its own end.
    if (HasProperty(Constructing)) {
        constructTimer.Stop();
        FinishConstruction();
    }
    ResumeState();
    StartProducing();
    // A batch that waited before the map was left waits on.
    if (ui && !HasProperty(Producing) && !producingResources.empty()) ui->SetIcon(*this, true);
    // Setting the same hero again rebuilds the figure and collects a batch that waited. If a
    // construction was just finished, the id is empty by now.
    ArrangeHero(arrangedHeroId);
}

void TileProperty::InitSpecial() {
    ui->HideUI(faction);
    CheckShoes();
    if (BuildingKind::IsQuest(buildingType) && HasProperty(QuestCoolTime)) StartQuestCoolTime(gaugeElapsedTime);
    if (BuildingKind::IsSite(buildingType) && HasProperty(GettingResource)) {
        OnStartGetResource(indicatorElapsedTime);
        ArrangeHero(arrangedHeroId);
    }
}

// Touches only the badge; timers, models and figures go on as they are.
void TileProperty::Refresh() {
    if (!ui) return;
    if (faction == FactionType::Enemy) return ui->HideUI(faction);
    ui->Object().SetActive(true);
    ui->SetState(*this);
    if (BuildingKind::IsQuest(buildingType) || BuildingKind::IsNeut(buildingType)) {
        ui->HideUI(faction);
        CheckShoes();
    }
}

void TileProperty::ResumeState() {
    if (HasProperty(Constructing)) OnStartConstruct(gaugeElapsedTime, arrangedHeroId);
    if (HasProperty(Upgrading)) OnStartUpgrade(gaugeElapsedTime);
    // A new producer's first cycle runs beside its construction, and must go on although no new one could start.
    if (HasProperty(Producing)) Produce(indicatorElapsedTime);
    if (HasProperty(GettingResource)) OnStartGetResource(indicatorElapsedTime);
    if (HasProperty(QuestCoolTime)) StartQuestCoolTime(gaugeElapsedTime);
}

void TileProperty::Restart(SequenceHandle& timer, Sequence process) {
    // Without this, two sequences would add to the same elapsed time and the timer would run at
    // double speed.
    timer.Stop();
    timer = Run(std::move(process), WhenHidden::Pause);
}

// Counts from the saved elapsed time: with 12 of 30 seconds done, it runs for 18 more. A length of
// zero ends without waiting a frame. Both times are cleared at the end, as the next process uses
// the same pair.
Sequence TileProperty::RunGauge(bool isUpgrade) {
    while (gaugeElapsedTime < gaugeEndTime) {
        co_await NextFrame();
        gaugeElapsedTime += Time::Delta();
        ui->SetGauge(gaugeElapsedTime, gaugeEndTime, isUpgrade);
    }
    gaugeElapsedTime = gaugeEndTime = 0;
    ui->GaugeOff();
}

void TileProperty::ShowModel(Ref<GameObject> model) {
    for (const auto& each : {goBuildModel, goUpgradeModel, goCompleteModel}) {
        if (each) each->SetActive(each == model);
    }
}

void TileProperty::OnStartConstruct(float initTime, std::string heroId) {
    AddProperty(Constructing);
    gaugeElapsedTime = initTime;
    // The length comes from the row of the current type and level, so both must be set before the
    // call.
    gaugeEndTime = RowOrBlank(*this).upgradeTime;
    ArrangeHero(std::move(heroId));
    ShowModel(goBuildModel);
    Restart(constructTimer, ConstructProcess());
}

Sequence TileProperty::ConstructProcess() {
    co_await RunGauge(true);
    // The flag may have been cleared while the gauge ran. Then the finishing and the toast are
    // skipped, but the domain event still goes out.
    if (HasProperty(Constructing)) {
        FinishConstruction();
        UIManager::Open("PopupToastMessage", {TD::TextString("Building_Construction_Complete")});
    }
    EventManager::RequestEvent(GameEvent::DomainChanged);
    StartProducing();
}

// Serves both the end of the timer and the immediate finish in InitRegular, so the toast and the
// domain event are left to ConstructProcess.
void TileProperty::FinishConstruction() {
    ArrangeHero({});
    ShowModel(goCompleteModel);
    RemoveProperty(Constructing);
    ui->GaugeOff();
}

void TileProperty::OnStartUpgrade(float initTime) {
    // Construction uses the same gauge times, which an upgrade would overwrite. ResumeState relies
    // on this when both flags are set.
    if (HasProperty(Constructing)) return;
    AddProperty(Upgrading);
    gaugeElapsedTime = initTime;
    gaugeEndTime = RowOrBlank(*this).upgradeTime;
    ShowModel(goUpgradeModel);
    MarkBuildingsChanged();
    Restart(upgradeTimer, UpgradeProcess());
}

Sequence TileProperty::UpgradeProcess() {
    co_await RunGauge(true);
    if (HasProperty(Upgrading)) {
        // The level rises only now, so the wait is that of the old level's row: a building at
        // level 2 waits for the time in row 2 and then becomes level 3. An upgrade resumed midway
        // finds the same row.
        ++level;
        ShowModel(goCompleteModel);
        RemoveProperty(Upgrading);
        UIManager::Open("PopupToastMessage", {TD::TextString("Building_Upgrade_Complete")});
    }
    EventManager::RequestEvent(GameEvent::DomainChanged);
}

void TileProperty::StartQuestCoolTime(float initTime) {
    gaugeElapsedTime = initTime;
    gaugeEndTime = RowOrBlank(*this).cooltime;
    AddProperty(QuestCoolTime);
    ui->ShowShoes(false);
    MarkBuildingsChanged();
    Restart(questTimer, QuestCoolTimeProcess());
}

Sequence TileProperty::QuestCoolTimeProcess() {
    co_await RunGauge(false);
    // The flag has to go before CheckShoes, since a resting building does not count as ready.
    RemoveProperty(QuestCoolTime);
    CheckShoes();
}

void TileProperty::CheckShoes() {
    if (BuildingKind::IsQuest(buildingType)) ui->ShowShoes(IsQuestReady());
}

void TileProperty::PlaceFigure(const std::string& address, std::string_view animation) {
    const auto figureTemplate = AddressableResource::LoadAsset<GameObject>(address);
    // Checked before the anchor is emptied, so a figure that fails to load leaves the previous one
    // standing.
    if (!figureTemplate || !figureAnchor) return;
    figureAnchor->DestroyChildren();
    const auto figure = Instantiate(figureTemplate, figureAnchor)->GetInChildren<Skeleton>();
    if (figure && !animation.empty()) figure->Play(animation, true);
}

void TileProperty::ArrangeHero(std::string heroId) {
    arrangedHeroId = std::move(heroId);
    MarkBuildingsChanged();
    if (!IsArrangedHero()) {
        // Hero and monster share the anchor, so taking the hero off must not remove a monster's
        // figure.
        if (figureAnchor && arrangedMonsterId.empty()) figureAnchor->DestroyChildren();
        return;
    }
    if (const HeroDataRow* hero = TD::Hero(arrangedHeroId)) {
        PlaceFigure(hero->addressPrefabTactician, GetSkillAnimationName(RowOrBlank(*this).requiredHeroSkill));
    } else {
        LogWithoutFigure("Hero", arrangedHeroId);
    }
    if (BuildingKind::IsSite(buildingType)) {
        GetNeutResource();
        ui->IndicatorOff();
        ui->SetIcon(*this, false);
    } else {
        GetResource();
        ui->IndicatorOff();
    }
}

void TileProperty::ArrangeMonster(std::string monsterId) {
    arrangedMonsterId = std::move(monsterId);
    MarkBuildingsChanged();
    if (ui) ui->SetMonsterIcon(!arrangedMonsterId.empty());
    // With no monster but a hero on the tile, the figure there is the hero's and stays. Otherwise
    // the anchor is emptied here, so a monster without a row does not leave an old figure behind.
    if (figureAnchor && !(arrangedMonsterId.empty() && IsArrangedHero())) figureAnchor->DestroyChildren();
    if (arrangedMonsterId.empty()) return;

    producingResources.clear();
    arrangedHeroId.clear();
    if (const MonsterDataRow* monster = TD::Monster(arrangedMonsterId)) {
        PlaceFigure(monster->addressPrefabMonster, "idle");
    } else {
        LogWithoutFigure("Monster", arrangedMonsterId);
    }
    cycleTimer.Stop();
    questTimer.Stop();
    // The flags go along with the timers, or the next ResumeState would start them again.
    RemoveProperty(Producing | GettingResource | QuestCoolTime);
    if (!ui) return;
    ui->IndicatorOff();
    ui->SetResource(0);
    ui->GaugeOff();
}

}  // namespace hexfief
