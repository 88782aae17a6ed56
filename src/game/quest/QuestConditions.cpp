/*
 * Decides whether a quest condition holds by comparing the current state of the game with the
 * condition's figure. Three tables map the kinds of condition to code: yes-or-no questions, counts
 * of heroes by job, and numeric measures with their comparisons. `Holds` deals with the empty kind
 * and with plain victories itself, then searches the tables in that order and stops at the first
 * match. Values that can't be measured and figures that can't be read become NaN, which makes
 * every comparison used here false. Nothing is cached, so each call reads the game anew.
 */
#include "game/quest/QuestConditions.h"

#include "game/framework/NDebug.h"
#include "game/map/MapPlayManager.h"
#include "game/map/Player.h"
#include "game/map/TilemapManager.h"
#include "game/player/GamePlayManager.h"
#include "game/player/PlayInfo.h"
#include "game/player/StaminaManager.h"
#include "game/tables/TD.h"

namespace hexfief::QuestConditions {
namespace {

using enum QuestConditionType;
using Building = BuildingTileType;

/// What is not there to be measured: it is neither under, at nor over any figure.
constexpr double kNothing = std::numeric_limits<double>::quiet_NaN();

// Both helpers dereference without a test, so the play record, and for `TheLord` its lord, must
// exist before a condition that uses them is tested.
PlayInfo& Info() { return *PlayInfo::Inst(); }
Lord& TheLord() { return *Info().PlayerLord; }

/// The levels of a side's buildings of one type; none while no map stands.
std::vector<int> LevelsOf(Building type, FactionType faction) {
    std::vector<int> levels;
    if (const auto map = TilemapManager::Inst()) {
        for (const auto& tile : map->GetAllBuildingOfType(type, faction)) levels.push_back(tile->Property()->Level());
    }
    return levels;
}

template <Building kType>
double Owned() {
    // Without a map this is 0 and not `kNothing`, so an "under" kind with a figure of 1 holds
    // then.
    return double(LevelsOf(kType, FactionType::Player).size());
}

/// Those that are not the enemy's; with `kLevel`, of that level only.
template <Building kType, int kLevel = 0>
double InReach() {
    double count = 0;
    for (const FactionType faction : {FactionType::Player, FactionType::Neutral}) {
        // The comparison adds 0 or 1. For levels 1, 2 and 1, a `kLevel` of 1 counts two buildings,
        // and a `kLevel` of 0 counts all three.
        for (const int level : LevelsOf(kType, faction)) count += kLevel == 0 || level == kLevel;
    }
    return count;
}

template <Building kType>
double HighestLevel() {
    const auto levels = LevelsOf(kType, FactionType::Player);
    // `std::ranges::max` needs at least one element, so the empty case is split off. It gives NaN,
    // and a "level over" kind is then false whatever its figure.
    return levels.empty() ? kNothing : std::ranges::max(levels);
}

double CastleLevel() {
    const auto levels = LevelsOf(Building::MainCastle, FactionType::Player);
    // Reads only the first castle in the list; with no castle or no map there is no level to
    // compare.
    return levels.empty() ? kNothing : levels.front();
}

double BuildingsBesideCastle() {
    const auto map = TilemapManager::Inst();
    // One building is taken off for the castle, so five buildings read as 4. A standing map on
    // which the player has none reads as -1, unlike a missing map, which gives `kNothing`.
    return map ? double(map->GetBuildingsOfFaction(FactionType::Player).size()) - 1 : kNothing;
}

double InfestedBuildings() {
    return TilemapManager::Exists() ? TilemapManager::Inst()->GetMonsterArrangedTileCount() : kNothing;
}

double HighestHeroLevel() {
    double highest = kNothing;
    // `std::fmax` returns the other operand when one is NaN, so the first hero's level replaces
    // the starting value. Without heroes the result stays NaN.
    for (const auto& [id, level] : Info().Heroes()) highest = std::fmax(highest, level);
    return highest;
}

double Stamina() { return StaminaManager::Exists() ? StaminaManager::Inst()->Stamina() : kNothing; }

/// A number, and the kinds that hold while it is under, at, over, or at least their figure.
struct Measure {
    // `std::function<double()>` also takes the lambdas below that return whole numbers and
    // converts their results.
    std::function<double()> read;
    // A comparison that a measure doesn't offer stays `None`. `Holds` answers that kind before it
    // looks at any table, so an unfilled slot is never matched.
    QuestConditionType under = None;
    QuestConditionType at = None;
    QuestConditionType over = None;
    QuestConditionType atLeast = None;
};

// Each row is filled by position: the reader, then the kinds for under, at, over and at least. A
// kind put in the wrong column is still found, but compared the wrong way. Each kind should stand
// in one place only, because the search stops at its first match.
const Measure kMeasures[] = {
    {BuildingsBesideCastle, None, None, None, OwnDomainCount},
    {[] { return Info().ClearFieldIdx(); }, None, None, None, OwnDomainCountOver},

    {[] { return Info().Gold(); }, GoldCountUnder, GoldCount, GoldCountOver},
    {[] { return Info().Wood(); }, WoodCountUnder, WoodCount, WoodCountOver},
    {[] { return Info().Iron(); }, IronCountUnder, IronCount, IronCountOver},
    {[] { return Info().Jewel(); }, JewelCountUnder, JewelCount, JewelCountOver},
    {[] { return Info().Sentiment(); }, SentimentCountUnder, None, SentimentCountOver},
    {Stamina, StaminaUnder, None, StaminaOver},

    {Owned<Building::MfgResourceGold>, FarmCountUnder, FarmCount, FarmCountOver},
    {Owned<Building::MfgResourceWood>, SawmillCountUnder, SawmillCount, SawmillCountOver},
    {Owned<Building::MfgResourceIron>, SteelMillCountUnder, SteelMillCount, SteelMillCountOver},
    {Owned<Building::MfgSwordMan>, SwordAcademyCountUnder, SwordAcademyCount, SwordAcademyCountOver},
    {Owned<Building::MfgSpearMan>, SpearLodgeCountUnder, SpearLodgeCount, SpearLodgeCountOver},
    {Owned<Building::MfgAxeMan>, AxemanCampCountUnder, AxemanCampCount, AxemanCampCountOver},
    {Owned<Building::MfgHammerMan>, HammerHallCountUnder, HammerHallCount, HammerHallCountOver},
    {Owned<Building::MfgHorseMan>, StablesofValorCountUnder, StablesofValorCount, StablesofValorCountOver},

    {InReach<Building::MfgNeutResourceGold>, WindmillCountUnder, None, WindmillCountOver},
    {InReach<Building::MfgNeutResourceWood>, WoodcuttersHouseCountUnder, None, WoodcuttersHouseCountOver},
    {InReach<Building::MfgNeutResourceIron>, IronMineCountUnder, None, IronMineCountOver},
    {InReach<Building::NeutResourceGold, 1>, SmallPileofGoldCountUnder, None, SmallPileofGoldCountOver},
    {InReach<Building::NeutResourceWood, 1>, SmallPileofWoodCountUnder, None, SmallPileofWoodCountOver},
    {InReach<Building::NeutResourceIron, 1>, SmallPileofIronCountUnder, None, SmallPileofIronCountOver},
    {InReach<Building::NeutResourceGold, 2>, PileofGoldCountUnder, None, PileofGoldCountOver},
    {InReach<Building::NeutResourceWood, 2>, PileofWoodCountUnder, None, PileofWoodCountOver},
    {InReach<Building::NeutResourceIron, 2>, PileofIronCountUnder, None, PileofIronCountOver},
    {InReach<Building::NeutResourceGold, 3>, LargePileofGoldCountUnder, None, LargePileofGoldCountOver},
    {InReach<Building::NeutResourceWood, 3>, LargePileofWoodCountUnder, None, LargePileofWoodCountOver},
    {InReach<Building::NeutResourceIron, 3>, LargePileofIronCountUnder, None, LargePileofIronCountOver},
    {InfestedBuildings, MonsterCountUnder},

    {CastleLevel, None, None, CastleLevelOver},
    {HighestLevel<Building::MfgResourceGold>, None, None, FarmLevelOver},
    {HighestLevel<Building::MfgResourceWood>, None, None, SawmillLevelOver},
    {HighestLevel<Building::MfgResourceIron>, None, None, SteelMillLevelOver},
    {HighestLevel<Building::MfgSwordMan>, None, None, SwordAcademyLevelOver},
    {HighestLevel<Building::MfgSpearMan>, None, None, SpearLodgeLevelOver},
    {HighestLevel<Building::MfgAxeMan>, None, None, AxemanCampLevelOver},
    {HighestLevel<Building::MfgHammerMan>, None, None, HammerHallLevelOver},
    {HighestLevel<Building::MfgHorseMan>, None, None, StablesofValorLevelOver},

    {[] { return Info().Heroes().size(); }, None, None, OwnHeroCountOver},
    {HighestHeroLevel, None, None, HeroLevelOver},
    {[] { return TotalCount(Info().SquadUnits); }, UnitCountUnderSquad, None, UnitCountOverSquad},
    {[] { return TotalCount(Info().SquadUnits) + TotalCount(Info().ReserveUnits); }, UnitCountUnder, UnitCount,
     UnitCountOver},

    {[] { return TheLord().Level; }, LordLevelUnder, LordLevel, LordLevelOver},
    {[] { return TheLord().Attack(); }, LordAttackUnder, None, LordAttackOver},
    {[] { return TheLord().Defence(); }, LordDefenceUnder, None, LordDefenceOver},
    {[] { return TheLord().Luck(); }, LordLuckUnder, None, LordLuckOver},
    {[] { return TheLord().Command(); }, LordCommandUnder, None, LordCommandOver},
};

/// A hero's job, and the kinds that ask for any hero of it and for more than their figure.
struct Job {
    std::string_view name;
    QuestConditionType any;
    QuestConditionType over;

    double Count() const {
        return double(std::ranges::count_if(Info().Heroes(), [this](const auto& owned) {
            const HeroDataRow* hero = TD::Hero(owned.first);
            // An owned hero whose id has no row in the hero table is left out of the count.
            return hero && hero->job == name;
        }));
    }
};

// The name must equal the `job` text of the hero table exactly; a job spelled differently there
// counts no heroes.
constexpr Job kJobs[] = {
    {"Knight", OwnKnight, OwnKnightCountOver},          {"Paladin", OwnPaladin, OwnPaladinCountOver},
    {"Warrior", OwnWarrior, OwnWarriorCountOver},       {"Ranger", OwnRanger, OwnRangerCountOver},
    {"Tactician", OwnTactician, OwnTacticianCountOver}, {"Witch", OwnWitch, OwnWitchCountOver},
    {"Priest", OwnPriest, OwnPriestCountOver},          {"Merchant", OwnMerchant, OwnMerchantCountOver},
};

bool StandsOn(const std::string& terrain) {
    const auto lord = MapPlayManager::Exists() ? MapPlayManager::Inst()->player : nullptr;
    // Without a lord, a map or a tile under the lord the pointer is null, and the answer is no.
    const auto tile = lord && TilemapManager::Exists() ? TilemapManager::Inst()->GetTerrainTile(lord->Pos()) : nullptr;
    // The terrain is looked for inside the name of the tile's object, so the condition's word need
    // only be a part of that name.
    return tile && Contains(tile->Object().Name(), terrain);
}

bool IsTimeOfDay(const std::string& word) {
    // Two truth values are compared: "day" holds by day, and any other word holds whenever it is
    // not day. "night" at night gives false == false, which is true.
    return (word == "day") == (GamePlayManager::Inst()->dayTime == DayTimeType::Day);
}

bool HasUnit(const std::string& id) { return Info().SquadUnits.contains(id) || Info().ReserveUnits.contains(id); }

/// A question about an id or a word, and the kinds that hold for a yes and for a no.
struct Question {
    // A plain function pointer lets the table be `constexpr`; the lambdas in it must therefore
    // capture nothing.
    bool (*ask)(const std::string& figure);
    QuestConditionType yes;
    QuestConditionType no = None;
};

// The second kind of a row is the negation of the first, so `OwnHero` and `NotOwnHero` share one
// test. Rows with a single kind leave the other at `None`.
constexpr Question kQuestions[] = {
    {IsCleared, CompleteQuest},
    {StandsOn, HexType},
    {IsTimeOfDay, DayNight},
    {HasUnit, OwnUnit, NotOwnUnit},
    {[](const std::string& id) { return Info().SquadUnits.contains(id); }, OwnUnitSquad, NotOwnUnitSquad},
    {[](const std::string& id) { return Info().Heroes().contains(id); }, OwnHero, NotOwnHero},
    {[](const std::string& id) { return std::ranges::count(TheLord().WonEnemyTroopIds, id) > 0; }, BattleVictorySquad},
};

// A figure that can't be read is logged at each test and comes back as NaN, so the caller's
// comparison fails without a check of its own.
double NumberOf(const QuestCondition& condition) {
    if (const auto number = ParseInt(condition.figure)) return *number;
    NDebug::LogErrorFormat("[QuestManager] {0} cannot read '{1}'", condition.type, condition.figure);
    return kNothing;
}

}  // namespace

bool IsCleared(const std::string& questId) { return std::ranges::count(Info().ClearedQuests(), questId) > 0; }

bool Holds(const QuestCondition& condition, QuestType questType) {
    const QuestConditionType type = condition.type;
    // Must stay ahead of the tables: `None` fills their unused slots and would otherwise match the
    // first of them.
    if (type == None) return true;
    if (type == BattleVictory) {
        const Lord& lord = TheLord();
        const int wins =
            questType == QuestType::Random ? lord.WonEnemyCountForRandomQuest : lord.WonEnemyCountForMainQuest;
        // The count is compared as a double, so an unreadable figure makes this false too.
        return wins >= NumberOf(condition);
    }
    for (const Question& question : kQuestions) {
        if (type == question.yes) return question.ask(condition.figure);
        // The answer is turned round here, so a question whose subject is missing, and which
        // therefore says no, makes its negative kind true.
        if (type == question.no) return !question.ask(condition.figure);
    }
    for (const Job& job : kJobs) {
        if (type == job.any) return job.Count() > 0;
        // Strictly more: with a figure of 2, two heroes of the job are not enough and three are.
        if (type == job.over) return job.Count() > NumberOf(condition);
    }
    for (const Measure& measure : kMeasures) {
        // The bounds are strict. With `GoldCountUnder` and a figure of 100, 99 gold holds and 100
        // does not; `GoldCount` holds at 100 alone and `GoldCountOver` from 101.
        if (type == measure.under) return measure.read() < NumberOf(condition);
        if (type == measure.at) return measure.read() == NumberOf(condition);
        if (type == measure.over) return measure.read() > NumberOf(condition);
        if (type == measure.atLeast) return measure.read() >= NumberOf(condition);
    }
    // A kind that stands in none of the tables never holds, so a new kind has no effect until it
    // is given a row.
    return false;
}

}  // namespace hexfief::QuestConditions
