/*
 * Turns the player's record into JSON and back, and repairs what it reads. The `StoredMembers`
 * lists give the stored name of every saved member. Reading lays the stored values over a new
 * player's record, gives up if the progress is lost, and then lets the `Mend` functions drop
 * unknown ids and limit numbers. The record is written out before and after mending, and the
 * difference tells what was changed. The tables must be loaded first, since both the starting
 * values and the checks on ids come from them.
 */
#include "game/player/PlayData.h"

#include <cmath>
#include <set>

#include "engine/assets/Assets.h"
#include "engine/scene/Prefab.h"
#include "game/framework/NDebug.h"
#include "game/player/StoredRecord.h"
#include "game/tables/TD.h"

namespace hexfief {

// The members of each saved record, under their stored names.

template <>
struct StoredMembers<UnitTeam> {
    static void Visit(UnitTeam& team, auto&& member) {
        member("TeamIndex", team.TeamIndex);
        member("HeroIds", team.HeroIds);
        member("UnitId", team.UnitId);
        member("UnitCount", team.UnitCount);
    }
};

template <>
struct StoredMembers<Lord> {
    static void Visit(Lord& lord, auto&& member) {
        member("Id", lord.Id);
        member("Level", lord.Level);
        member("exp", lord.exp);
        // The bare field rather than `Command()`: with the skill bonus included, the bonus would
        // be added once more after every load.
        member("command", lord.command);
        member("attack", lord.attack);
        member("defence", lord.defence);
        member("luck", lord.luck);
        member("PassiveSkillIds", lord.PassiveSkillIds);
        member("LastPos", lord.LastPos);
        member("WonEnemyTroopIds", lord.WonEnemyTroopIds);
        member("WonEnemyCountForMainQuest", lord.WonEnemyCountForMainQuest);
        member("WonEnemyCountForRandomQuest", lord.WonEnemyCountForRandomQuest);
    }
};

template <>
struct StoredMembers<Vec3i> {
    static void Visit(Vec3i& cell, auto&& member) {
        member("x", cell.x);
        member("y", cell.y);
        member("z", cell.z);
    }
};

template <>
struct StoredMembers<PlayData> {
    // A name is the only link to the values in existing saves: under a changed one, the old value
    // counts as missing. `kProgress` and `kAddedLater` repeat some of these names and must change
    // with them.
    static void Visit(PlayData& data, auto&& member) {
        member("Sentiment", data.sentiment);
        member("Gold", data.gold);
        member("Wood", data.wood);
        member("Iron", data.iron);
        member("Jewel", data.jewel);
        member("Heroes", data.heroes);
        member("Units", data.units);
        member("UnitTeams", data.unitTeams);
        member("SelectedTeams", data.selectedTeams);
        member("ClearedQuests", data.clearedQuests);
        member("ForcedNextQuestId", data.ForcedNextQuestId);
        member("CreatedTime", data.CreatedTime);
        member("CreatedVersion", data.CreatedVersion);
        member("CohortDay", data.CohortDay);
        member("PlayTime", data.PlayTime);
        member("AdRevenue", data.AdRevenue);
        member("LastPurchaseDate", data.LastPurchaseDate);
        member("IapRevenue", data.IapRevenue);
        member("IapCount", data.IapCount);
        member("IsSkipAds", data.IsSkipAds);
        member("LastActiveTime", data.LastActiveTime);
        member("IsNew", data.isNew);
        member("Stage", data.stage);
        member("ClearFieldIdx", data.clearFieldIdx);
        member("SawFTUEs", data.SawFTUEs);
        member("TutoDic", data.tutoDic);
        member("PlayerLord", data.PlayerLord);
        member("PassiveSkills", data.passiveSkills);
        member("SquadUnits", data.SquadUnits);
        member("ReserveUnits", data.ReserveUnits);
        member("Spellcards", data.Spellcards);
        member("FreeCommonGachaCount", data.FreeCommonGachaCount);
        member("FreeRareGachaCount", data.FreeRareGachaCount);
        member("FreeEpicGachaCount", data.FreeEpicGachaCount);
        member("DomainObjects", data.DomainObjects);
        member("DomainTents", data.DomainTents);
        member("ProdSoldiersCount", data.ProdSoldiersCount);
        member("ProdSoldiersTimeLeft", data.ProdSoldiersTimeLeft);
        member("CurrentRandomQuestId", data.CurrentRandomQuestId);
        member("IsCurrentRandomQuestOngoing", data.IsCurrentRandomQuestOngoing);
    }
};

namespace {

/// The values that the quest chain and the map stand on. Without one of them the rest of the record cannot be taken
/// as it was: a new lord on stage 2, or guide quest 0 again beside a level-8 lord. A trailing dot stands for every
/// entry inside.
constexpr std::string_view kProgress[] = {"ClearedQuests", "ClearedQuests.",   "Stage",
                                          "PlayerLord",    "PlayerLord.Level", "PlayerLord.exp"};

/// Members that a save written before them lacks. Their absence is named in the log like any other, but is no
/// damage, so the file is not kept aside for it.
constexpr std::string_view kAddedLater[] = {"ProdSoldiersCount", "ProdSoldiersTimeLeft", "CurrentRandomQuestId",
                                            "IsCurrentRandomQuestOngoing"};

/// No honest play comes near it, and no sum or product of a few such numbers overflows.
constexpr int kLargestCount = 100'000;

// Logs whenever it returns true, so it is asked once for an id that is about to be dropped.
// Callers test for an empty id first where empty simply means none.
template <class Row>
bool IsUnknown(const std::string& id) {
    if (LocalDb::GetData<Row>(id)) return false;
    NDebug::LogWarningFormat("[PlayData] Dropped '{0}', which is not in {1}", id, Row::kFile);
    return true;
}

template <class Row>
void Mend(IdCounts& counts, int least = 0) {
    for (auto entry = counts.begin(); entry != counts.end();) {
        // With `least` 0, -5 becomes 0 and the entry stays; 250,000 becomes 100,000.
        entry.value() = Clamp(entry->second, least, kLargestCount);
        // Erasing returns the entry after the erased one, so the loop must not advance by itself.
        entry = IsUnknown<Row>(entry->first) ? counts.erase(entry) : std::next(entry);
    }
}

void Mend(OrderedMap<int, std::string>& slots) {
    for (auto slot = slots.begin(); slot != slots.end();) {
        // A negative slot index is dropped before its id is looked up.
        slot = slot->first < 0 || IsUnknown<DomainObjectDataRow>(slot->second) ? slots.erase(slot) : std::next(slot);
    }
}

void Mend(Lord& lord) {
    lord.Level = Clamp(lord.Level, 1, TD::Config_Int(TD::ID_max_lord_level));
    // Not idle: the setter raises a negative value to 0. The setters below do the same, so only
    // the upper limit is given there.
    lord.SetExp(lord.Exp());
    // Taken without the bonus, because `Command()` would write the skills' share into the base
    // value.
    lord.SetCommand(std::min(lord.BaseCommand(), kLargestCount));
    lord.SetAttack(std::min(lord.Attack(), kLargestCount));
    lord.SetDefence(std::min(lord.Defence(), kLargestCount));
    lord.SetLuck(std::min(lord.Luck(), kLargestCount));
    std::erase_if(lord.PassiveSkillIds, IsUnknown<PassiveSkillDataRow>);
}

/// An order is delivered by its clock, and counts what its cost paid for.
void MendOrders(IdCounts& counts, OrderedMap<std::string, float>& timesLeft) {
    Mend<UnitDataRow>(counts);
    // The first loop drops clocks without a count, the second counts without a clock. Counts for a
    // and b beside clocks for b and c leave only b.
    for (auto order = timesLeft.begin(); order != timesLeft.end();) {
        // NaN compares false with everything, so a clamp cannot be relied on to catch it. An order
        // whose time is not finite gets 0 seconds left, and is kept rather than lost.
        order.value() = std::isfinite(order->second) ? Clamp(order->second, 0.0f, float(kLargestCount)) : 0.0f;
        order = counts.contains(order->first) ? std::next(order) : timesLeft.erase(order);
    }
    for (auto order = counts.begin(); order != counts.end();) {
        order = timesLeft.contains(order->first) ? std::next(order) : counts.erase(order);
    }
}

void MendRandomQuest(std::string& id) {
    if (id.empty() || IsUnknown<QuestDataRow>(id)) {
        id.clear();
    } else if (LocalDb::GetData<QuestDataRow>(id)->questType != QuestType::Random) {
        NDebug::LogWarningFormat("[PlayData] Dropped '{0}', which is no random quest", id);
        id.clear();
    }
}

void Mend(UnitTeam& team) {
    // The list is moved out first, since `AddHero` fills the same member while the loop runs.
    // Known heroes go back in their stored order.
    for (const std::string& id : std::exchange(team.HeroIds, {})) {
        if (!IsUnknown<HeroDataRow>(id)) team.AddHero(id);
    }
    team.UnitCount = Clamp(team.UnitCount, 0, kLargestCount);
    if (team.UnitId.empty() || IsUnknown<UnitDataRow>(team.UnitId)) team.RemoveUnit();
}

/// A stage is played on its map, and the last row has none: it only marks the end. Stage 0 is played on the map of
/// stage 1. Out of range, the nearest stage below is taken, or else the first.
void MendStage(int& stage) {
    // Only the search uses the replaced number: a stored 0 stays 0 if stage 1 has a map.
    const int played = stage == 0 ? 1 : stage;
    const StageDataRow* below = nullptr;
    const StageDataRow* first = nullptr;
    for (const StageDataRow* row : TD::Stages()) {
        if (!Assets::Exists(Prefab::kKind, row->id)) continue;
        if (row->number == played) return;
        // Keeps the highest playable stage below the stored one, whatever the order of the rows.
        // If stages 1 to 5 have maps and row 6 has none, a stored 6 or 9 becomes 5, while -3 finds
        // nothing below and becomes 1.
        if (row->number < stage && (!below || row->number > below->number)) below = row;
        if (!first || row->number < first->number) first = row;
    }
    const StageDataRow* chosen = below ? below : first;
    // Without a single playable stage the number is left as it was.
    if (!chosen) return;
    NDebug::LogErrorFormat("[PlayData] Stage {0} cannot be played: continuing on stage {1}", stage, chosen->number);
    stage = chosen->number;
}

void Mend(PlayData& data) {
    // Resources have no upper limit here, unlike the counts below.
    for (int* amount : {&data.gold, &data.wood, &data.iron, &data.jewel}) *amount = std::max(*amount, 0);
    for (int* count : {&data.CohortDay, &data.FreeCommonGachaCount, &data.PlayerLord->WonEnemyCountForMainQuest,
                       &data.PlayerLord->WonEnemyCountForRandomQuest}) {
        *count = Clamp(*count, 0, kLargestCount);
    }
    for (int* ticket : {&data.FreeRareGachaCount, &data.FreeEpicGachaCount}) *ticket = Clamp(*ticket, 0, 1);
    data.clearFieldIdx = Clamp(data.clearFieldIdx, -1, kLargestCount);
    MendStage(data.stage);
    // These numbers are levels, which start at 1; the maps below hold counts, where 0 may stand.
    Mend<HeroDataRow>(data.heroes, 1);
    Mend<UnitDataRow>(data.units);
    Mend<CombatUnitDataRow>(data.SquadUnits);
    Mend<CombatUnitDataRow>(data.ReserveUnits);
    Mend<SpellcardDataRow>(data.Spellcards);
    Mend(data.DomainObjects);
    Mend(data.DomainTents);
    Mend(*data.PlayerLord);
    MendOrders(data.ProdSoldiersCount, data.ProdSoldiersTimeLeft);
    MendRandomQuest(data.CurrentRandomQuestId);
    // Must follow the mending of the quest id, which may just have been cleared: no quest can be
    // ongoing without one.
    data.IsCurrentRandomQuestOngoing &= !data.CurrentRandomQuestId.empty();

    // An index names one team, and the selection names each team at most once.
    std::set<int> indices;
    // The first team with an index stays, and later ones with the same index go.
    std::erase_if(data.unitTeams, [&](const auto& team) { return !indices.insert(team->TeamIndex).second; });
    // Uses up the set: an index is removed when first selected, so a repeated or unknown one finds
    // nothing and is dropped. Teams 1, 2, 2 with the selection 2, 3, 2 end as teams 1, 2 with the
    // selection 2.
    std::erase_if(data.selectedTeams, [&](int index) { return indices.erase(index) == 0; });
    for (const auto& team : data.unitTeams) Mend(*team);
}

// Splits the power of the configured troop between its two members and turns each share into a
// number of soldiers. Without the troop's row the squad is empty; a member that is unknown or has
// no power is left out, which also avoids dividing by zero.
IdCounts DefaultSquad() {
    IdCounts squad;
    const auto* troop = LocalDb::GetData<EnemyTroopDataRow>(TD::Config_String(TD::ID_default_squad));
    if (!troop) {
        NDebug::LogError("[PlayData] The starting troop has no row");
        return squad;
    }
    for (const auto& [id, ratio] :
         {std::pair(troop->unit_1Id, troop->unit_1Ratio), std::pair(troop->unit_2Id, 100 - troop->unit_1Ratio)}) {
        if (const CombatUnitDataRow* unit = TD::CombatUnit(id); unit && unit->power > 0) {
            // A troop of power 500 with a ratio of 60 gives 300 and 200: 30 soldiers of power 10
            // and 10 of power 20. Added rather than set, as both members may be the same unit.
            squad[id] += ToInt(ratio * float(troop->power) * 0.01f / float(unit->power));
        } else {
            NDebug::LogErrorFormat("[PlayData] The starting troop's member '{0}' is no combat unit", id);
        }
    }
    return squad;
}

}  // namespace

// The sum is an int: at the largest mended count of 100,000 it holds up to 21,474 entries.
int TotalCount(const IdCounts& counts) {
    int total = 0;
    for (const auto& [id, count] : counts) total += count;
    return total;
}

// Members not named here take the defaults of their declarations, among them a lord created afresh
// for each record. The named ones must stand in the order of declaration.
PlayData PlayData::New() {
    return {.SquadUnits = DefaultSquad(), .FreeCommonGachaCount = TD::Config_Int(TD::ID_free_gacha_stock_max)};
}

Json PlayData::ToJson() const { return WriteStored(*this); }

PlayData PlayData::FromJson(const Json& json, bool* mended) {
    // What cannot be read thus keeps a new player's value, such as the starting squad, rather than
    // an empty one.
    PlayData data = New();
    StoredReading reading{"PlayData"};
    if (!ReadStored(json, data, reading)) throw std::runtime_error("not one of its values can be read");
    for (const std::string& place : reading.fallbacks) {
        const bool isProgress = std::ranges::any_of(kProgress, [&](std::string_view progress) {
            // An unreadable "PlayerLord.luck" matches nothing here, so the lord merely keeps his
            // default luck, but "PlayerLord.Level" rejects the whole record.
            return progress.ends_with('.') ? place.starts_with(progress) : place == progress;
        });
        if (isProgress) throw std::runtime_error(Format("its progress cannot be read: {0}", place));
    }
    // Has to be taken between reading and mending, so that the comparison shows only what mending
    // changed. Both copies come from the same member list, which is why `at` finds each name.
    const Json read = data.ToJson();
    Mend(data);
    const Json kept = data.ToJson();
    std::string changed;
    for (const auto& [name, value] : kept.items()) {
        if (read.at(name) != value) changed += (changed.empty() ? "" : ", ") + name;
    }
    if (!changed.empty()) NDebug::LogWarningFormat("[PlayData] Mended to be used: {0}", changed);
    const auto isDamage = [&json](const std::string& place) {
        // An absent "ProdSoldiersCount" is no damage, but one that is present and unreadable is.
        return json.contains(place) || std::ranges::find(kAddedLater, std::string_view(place)) == std::end(kAddedLater);
    };
    if (mended) *mended = std::ranges::any_of(reading.fallbacks, isDamage) || !changed.empty();
    return data;
}

}  // namespace hexfief
