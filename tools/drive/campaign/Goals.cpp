#include "drive/ArmyDriving.h"
#include "drive/MapDriving.h"
#include "drive/campaign/Play.h"
#include "engine/core/Format.h"
#include "game/map/MapObject.h"
#include "game/map/TileProperty.h"
#include "game/quest/QuestManager.h"
#include "game/tables/TD.h"

namespace hexfief {
namespace {

using enum QuestConditionType;
using Building = BuildingTileType;

/// The next move towards a completion condition, given its figure.
using Goal = bool (*)(Play&, const std::string& figure);

constexpr float kNever = 1e9f;
constexpr float kSecondsBetweenVisits = 300;
/// Most fields are over in this time, going in and coming back included, although the clock allows twice as long.
constexpr float kFieldSeconds = 120;

template <BuildingTileType kType>
bool Have(Play& play, const std::string&) {
    return Build(play, kType);
}

template <BuildingTileType kType>
bool Improve(Play& play, const std::string&) {
    return Raise(play, kType);
}

template <MapObjectType kType>
bool Gather(Play& play, const std::string&) {
    return WalkToObject(play, [](const MapObject& object) { return object.Data().type == kType; });
}

bool Recruit(Play& play, const std::string&) { return DrawFree(play) || DrawPaid(play); }

bool FillSquad(Play& play, const std::string& figure) {
    if (Info().PlayerLord->Command() <= ParseInt(figure)) return Roam(play);
    return Organise(play) || Recruit(play, figure);
}

bool Beat(Play& play, const std::string& troopId) {
    // Before his first fight a player reads the task once more.
    if (play.IsDue("reread", kNever)) {
        play.driver.OpenBy("PanelMapPlay/QuestToast", "PopupQuest");
        return true;
    }
    return Hunt(play, troopId);
}

bool TakeField(Play& play, const std::string&) {
    // A restart ends a field in play, so one that would come first is waited out, when the pause between two leaves
    // room for a field.
    if (play.options.restartEvery > 2 * kFieldSeconds && play.RestartComesWithin(kFieldSeconds)) return false;
    return Assault(play, Map().enemy_main_cellPos.at(Info().ClearFieldIdx() + 1));
}

bool TrainHero(Play& play, const std::string&) {
    return LevelUpHero(play, std::ranges::max(HeroesByPower(), {}, [](auto& id) { return Info().GetHeroLevel(id); }));
}

const std::map<QuestConditionType, Goal> kGoals = {
    {GoldCountOver, Gather<MapObjectType::ItemGold>},
    {WoodCountOver, Gather<MapObjectType::ItemWood>},
    {IronCountOver, Gather<MapObjectType::ItemIron>},
    {FarmCountOver, Have<Building::MfgResourceGold>},
    {SawmillCountOver, Have<Building::MfgResourceWood>},
    {SteelMillCountOver, Have<Building::MfgResourceIron>},
    {SwordAcademyCountOver, Have<Building::MfgSwordMan>},
    {SpearLodgeCountOver, Have<Building::MfgSpearMan>},
    {AxemanCampCountOver, Have<Building::MfgAxeMan>},
    {HammerHallCountOver, Have<Building::MfgHammerMan>},
    {StablesofValorCountOver, Have<Building::MfgHorseMan>},
    {CastleLevelOver, Improve<Building::MainCastle>},
    {FarmLevelOver, Improve<Building::MfgResourceGold>},
    {SawmillLevelOver, Improve<Building::MfgResourceWood>},
    {SteelMillLevelOver, Improve<Building::MfgResourceIron>},
    {SwordAcademyLevelOver, Improve<Building::MfgSwordMan>},
    {SpearLodgeLevelOver, Improve<Building::MfgSpearMan>},
    {AxemanCampLevelOver, Improve<Building::MfgAxeMan>},
    {HammerHallLevelOver, Improve<Building::MfgHammerMan>},
    {StablesofValorLevelOver, Improve<Building::MfgHorseMan>},
    {OwnDomainCount, [](Play& play, const std::string&) { return AddProducer(play); }},
    {OwnDomainCountOver, TakeField},
    {MonsterCountUnder, [](Play& play, const std::string&) { return FightMonster(play); }},
    {HeroLevelOver, TrainHero},
    {UnitCountOver, Recruit},
    {UnitCountOverSquad, FillSquad},
    {BattleVictorySquad, Beat},
    {BattleVictory, [](Play& play, const std::string&) { return Roam(play); }},
    {LordLevelOver, [](Play& play, const std::string&) { return Roam(play); }},
};

std::string Standing() {
    return Format("(level {0}, power {1}, gold {2}, wood {3}, iron {4})", Info().PlayerLord->Level,
                  Info().GetSquadPower(), Info().Gold(), Info().Wood(), Info().Iron());
}

}  // namespace

bool PursueQuest(Play& play) {
    const QuestManager& quests = *QuestManager::Inst();
    const std::string id = quests.CurrentQuestId();
    if (quests.CanQuestClear(id) || !quests.SawFirstDialog.contains(id)) {
        play.journal.Shoot("map-" + id);
        play.driver.OpenBy("PanelMapPlay/QuestToast", "PopupQuest");
        play.journal.Did("report", id + " " + Standing());
        return true;
    }
    const QuestCondition condition = LocalDb::GetData<QuestDataRow>(id)->Condition(0);
    const auto goal = kGoals.find(condition.type);
    if (goal == kGoals.end()) throw DriveError(Format("no goal is known for {0}, of quest {1}", condition.type, id));
    return goal->second(play, condition.figure);
}

bool IsFieldFirst(const Play& play) {
    const float every = play.options.restartEvery;
    if (every <= 0 || every > 2 * kFieldSeconds || play.RestartComesWithin(kFieldSeconds / 2)) return false;
    // After a defeat there, the teams train, gather and re-form first, until a restart has come round once: the same
    // teams would only lose again.
    const float lost = std::max(play.journal.LastLost(Fight::Field), play.journal.LastLost(Fight::Battle));
    if (play.journal.Seconds() < lost + every) return false;
    const QuestManager& quests = *QuestManager::Inst();
    const std::string& id = quests.CurrentQuestId();
    const auto* quest = LocalDb::GetData<QuestDataRow>(id);
    if (!quest || !quests.SawFirstDialog.contains(id)) return false;
    switch (quest->Condition(0).type) {
        case OwnDomainCountOver: return !quests.CanQuestClear(id);
        // Every start offers a random quest, and its answers may bring monsters to new sites: a player who is to
        // rid the domain of them goes for them, and reports, before he hears any.
        case MonsterCountUnder: return true;
        default: return false;
    }
}

bool HearRandomQuest(Play& play) {
    const QuestManager& quests = *QuestManager::Inst();
    const std::string id = quests.CurrentRandomQuestId();
    if (id.empty() || (quests.OngoingQuests.contains(id) && !quests.CanQuestClear(id))) return false;
    if (!play.IsDue("random quest", 20)) return false;
    // The toast may only just be sliding in.
    play.driver.Wait(0.5f);
    play.driver.OpenBy("PanelMapPlay/RandomQuestToast", "PopupQuest");
    play.journal.Did("random quest", id);
    return true;
}

bool VisitQuestBuilding(Play& play) {
    for (const auto& [cell, tile] : Map().buildingTiles) {
        const Ref<TileProperty> building = tile->Property();
        if (!building || !BuildingKind::IsQuest(building->BuildingType())) continue;
        if (building->HasProperty(TilePropertyType::QuestCoolTime) || !building->ArrangedMonsterId().empty()) continue;
        if (!play.IsDue(Format("visit {0}", cell), kSecondsBetweenVisits)) continue;
        SelectCell(play.driver, cell);
        play.driver.TapUi("Info/Talk");
        play.driver.Step(4);
        play.journal.Did("visit", EnumName(building->BuildingType()));
        return true;
    }
    return false;
}

}  // namespace hexfief
