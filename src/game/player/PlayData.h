#pragma once

#include "engine/core/Json.h"
#include "engine/core/Time.h"
#include "game/player/Lord.h"
#include "game/player/UnitTeam.h"

namespace hexfief {

/// Row ids with a count or a level each, in the order in which they were first gained.
using IdCounts = OrderedMap<std::string, int>;

int TotalCount(const IdCounts& counts);

/// The saved record of the player.
struct PlayData {
    static constexpr const char* kSaveKey = "PlayData";
    static constexpr Calendar::Instant kZeroDate{std::chrono::sys_days(std::chrono::year(1) / 1 / 1)};

    /// What a new player starts with; it needs the tables.
    static PlayData New();

    Json ToJson() const;
    /// Reads value by value: a member that is missing, null or of the wrong kind keeps its default, and an entry of
    /// the wrong kind is dropped, each with a line in the log. Ids that name no row are dropped and numbers are brought
    /// into range, so that nothing later has to doubt the record, and one line names the members that this changed.
    /// `mended` tells whether any of that happened. Throws when not one member can be read, and when the progress
    /// cannot: the cleared quests, the stage or the lord.
    static PlayData FromJson(const Json& json, bool* mended = nullptr);

    int sentiment = 0;
    int gold = 0;
    int wood = 0;
    int iron = 0;
    int jewel = 0;
    /// Hero id to level.
    IdCounts heroes;
    /// Manufactured soldiers, those in teams included.
    IdCounts units;
    std::vector<std::shared_ptr<UnitTeam>> unitTeams;
    /// The team indices chosen for the next attack.
    std::vector<int> selectedTeams;
    std::vector<std::string> clearedQuests;
    std::string ForcedNextQuestId;

    Calendar::Instant CreatedTime = kZeroDate;
    std::string CreatedVersion;
    /// The changes of UTC date seen since creation.
    int CohortDay = 0;
    double PlayTime = 0;
    double AdRevenue = 0;
    Calendar::Instant LastPurchaseDate = kZeroDate;
    double IapRevenue = 0;
    int64_t IapCount = 0;
    bool IsSkipAds = false;
    Calendar::Instant LastActiveTime = kZeroDate;
    bool isNew = true;

    int stage = 1;
    int clearFieldIdx = -1;
    /// The tutorial groups shown in full.
    std::vector<int> SawFTUEs;
    OrderedMap<std::string, bool> tutoDic;
    std::shared_ptr<Lord> PlayerLord = std::make_shared<Lord>();
    /// Always empty: the lord keeps the skills.
    IdCounts passiveSkills;
    /// The combat units that follow the lord, and those that wait at home.
    IdCounts SquadUnits;
    IdCounts ReserveUnits;
    IdCounts Spellcards;
    int FreeCommonGachaCount = 0;
    int FreeRareGachaCount = 0;
    int FreeEpicGachaCount = 0;
    /// Slot index to DomainObject id.
    OrderedMap<int, std::string> DomainObjects;
    OrderedMap<int, std::string> DomainTents;
    /// Soldiers paid for and under way, by Unit id: how many, and the seconds left. Unlike the tents' countdowns they
    /// are saved, so that a restart never takes what an order cost.
    IdCounts ProdSoldiersCount;
    OrderedMap<std::string, float> ProdSoldiersTimeLeft;
    /// The random quest on offer; empty for none. Ongoing once the player has opened it from its toast.
    std::string CurrentRandomQuestId;
    bool IsCurrentRandomQuestOngoing = false;
};

HEXFIEF_ENUM(CombatWinType, NotFinished, Win, Lose);

/// What the map hands to the combat scene, and the combat hands back. It is not saved.
struct CombatEnterData {
    std::shared_ptr<Lord> AllyLord;
    /// At first the player's squad and the army's monsters themselves; a won combat puts the survivors in their place.
    std::shared_ptr<IdCounts> AllyUnits = std::make_shared<IdCounts>();
    std::shared_ptr<IdCounts> EnemyUnits = std::make_shared<IdCounts>();
    std::vector<std::string> spellCardIds;
    Vec3i CombatPos{0};
    std::string EnemyTroopId;
    std::string mapObjectId;
    CombatWinType WinType = CombatWinType::NotFinished;
};

}  // namespace hexfief
