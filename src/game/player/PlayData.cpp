#include "game/player/PlayData.h"

#include <cmath>
#include <set>

#include "engine/assets/Assets.h"
#include "engine/scene/Prefab.h"
#include "game/framework/NDebug.h"
#include "game/tables/TD.h"

namespace hexfief {

/// The members of each saved record, under their stored names: one list for writing and for reading.
struct StoredMembers {
    static void Visit(UnitTeam& team, auto&& member) {
        member("TeamIndex", team.TeamIndex);
        member("HeroIds", team.HeroIds);
        member("UnitId", team.UnitId);
        member("UnitCount", team.UnitCount);
    }

    static void Visit(Lord& lord, auto&& member) {
        member("Id", lord.Id);
        member("Level", lord.Level);
        member("exp", lord.exp);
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

    static void Visit(Vec3i& cell, auto&& member) {
        member("x", cell.x);
        member("y", cell.y);
        member("z", cell.z);
    }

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

/// No honest play comes near it, and no sum or product of a few such numbers overflows.
constexpr int kLargestCount = 100'000;

template <class T>
concept Record = requires(T& record) { StoredMembers::Visit(record, [](auto&&...) {}); };

template <class T>
Json Write(const T& value) {
    Json json;
    if constexpr (Record<T>) {
        StoredMembers::Visit(const_cast<T&>(value),
                             [&](const char* name, auto& member) { json[name] = Write(member); });
    } else if constexpr (std::is_same_v<T, Calendar::Instant>) {
        json = value.time_since_epoch().count();
    } else if constexpr (requires { typename T::element_type; }) {
        json = Write(*value);
    } else if constexpr (requires { typename T::mapped_type; }) {
        json = Json::object();
        for (const auto& [key, item] : value) json[ToText(key)] = item;
    } else if constexpr (requires(T list) { list.emplace_back(); }) {
        json = Json::array();
        for (const auto& item : value) json.push_back(Write(item));
    } else {
        json = value;
    }
    return json;
}

/// The place of a stored value, as the log names it: "PlayerLord.LastPos.x", "SquadUnits.spear", "UnitTeams.0".
std::string Inside(const std::string& where, std::string_view name) {
    return where.empty() ? std::string(name) : where + '.' + std::string(name);
}

void LogUnreadable(const std::string& where, const Json& json, std::string_view outcome) {
    constexpr size_t kShown = 40;
    std::string shown = json.dump(-1, ' ', false, Json::error_handler_t::replace);
    if (shown.size() > kShown) shown = shown.substr(0, kShown) + "...";
    NDebug::LogErrorFormat("[PlayData] {0} cannot be read from {1}: {2}", where, shown, outcome);
}

/// Reads what can be read, value by value. A value of the wrong kind gives false and leaves `value` as it was. Inside
/// a record an unreadable member keeps its default, and inside a container an unreadable entry is dropped, each with a
/// line in the log; a record that has members but none that can be read is itself unreadable.
template <class T>
bool Read(const Json& json, T& value, const std::string& where) {
    if constexpr (Record<T>) {
        if (!json.is_object()) return false;
        bool anyRead = false;
        StoredMembers::Visit(value, [&](const char* name, auto& member) {
            const auto stored = json.find(name);
            if (stored == json.end() || stored->is_null()) return;
            const bool read = Read(*stored, member, Inside(where, name));
            if (!read) LogUnreadable(Inside(where, name), *stored, "it keeps its default");
            anyRead |= read;
        });
        return anyRead || json.empty();
    } else if constexpr (std::is_same_v<T, int>) {
        if (!json.is_number()) return false;
        value = ToInt(json.get<double>());
    } else if constexpr (std::is_same_v<T, int64_t>) {
        if (!json.is_number()) return false;
        value = int64_t(Clamp(json.get<double>(), -1e14, 1e14));
    } else if constexpr (std::is_same_v<T, Calendar::Instant>) {
        int64_t milliseconds = 0;
        if (!Read(json, milliseconds, where)) return false;
        value = T(std::chrono::milliseconds(milliseconds));
    } else if constexpr (requires { typename T::element_type; }) {
        auto read = std::make_shared<typename T::element_type>();
        if (!Read(json, *read, where)) return false;
        value = std::move(read);
    } else if constexpr (requires { typename T::mapped_type; }) {
        if (!json.is_object()) return false;
        value.clear();
        for (const auto& [key, stored] : json.get_ref<const Json::object_t&>()) {
            typename T::mapped_type item{};
            if constexpr (std::is_same_v<typename T::key_type, int>) {
                const std::optional<int> index = ParseInt(key);
                if (index && Read(stored, item, Inside(where, key))) {
                    value[*index] = std::move(item);
                    continue;
                }
            } else if (Read(stored, item, Inside(where, key))) {
                value[key] = std::move(item);
                continue;
            }
            LogUnreadable(Inside(where, key), stored, "it is dropped");
        }
    } else if constexpr (requires { value.emplace_back(); }) {
        if (!json.is_array()) return false;
        value.clear();
        for (size_t index = 0; index < json.size(); ++index) {
            typename T::value_type item{};
            if (Read(json[index], item, Inside(where, std::to_string(index)))) {
                value.push_back(std::move(item));
            } else {
                LogUnreadable(Inside(where, std::to_string(index)), json[index], "it is dropped");
            }
        }
    } else {
        try {
            json.get_to(value);
        } catch (const Json::exception&) {
            return false;
        }
    }
    return true;
}

template <class Row>
bool IsUnknown(const std::string& id) {
    if (LocalDb::GetData<Row>(id)) return false;
    NDebug::LogWarningFormat("[PlayData] Dropped '{0}', which is not in {1}", id, Row::kFile);
    return true;
}

template <class Row>
void Mend(IdCounts& counts, int least = 0) {
    for (auto entry = counts.begin(); entry != counts.end();) {
        entry.value() = Clamp(entry->second, least, kLargestCount);
        entry = IsUnknown<Row>(entry->first) ? counts.erase(entry) : std::next(entry);
    }
}

void Mend(OrderedMap<int, std::string>& slots) {
    for (auto slot = slots.begin(); slot != slots.end();) {
        slot = slot->first < 0 || IsUnknown<DomainObjectDataRow>(slot->second) ? slots.erase(slot) : std::next(slot);
    }
}

void Mend(Lord& lord) {
    lord.Level = Clamp(lord.Level, 1, TD::Config_Int(TD::ID_max_lord_level));
    lord.SetExp(lord.Exp());
    lord.SetCommand(std::min(lord.BaseCommand(), kLargestCount));
    lord.SetAttack(std::min(lord.Attack(), kLargestCount));
    lord.SetDefence(std::min(lord.Defence(), kLargestCount));
    lord.SetLuck(std::min(lord.Luck(), kLargestCount));
    std::erase_if(lord.PassiveSkillIds, IsUnknown<PassiveSkillDataRow>);
}

/// An order is delivered by its clock, and counts what its cost paid for.
void MendOrders(IdCounts& counts, OrderedMap<std::string, float>& timesLeft) {
    Mend<UnitDataRow>(counts);
    for (auto order = timesLeft.begin(); order != timesLeft.end();) {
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
    for (const std::string& id : std::exchange(team.HeroIds, {})) {
        if (!IsUnknown<HeroDataRow>(id)) team.AddHero(id);
    }
    team.UnitCount = Clamp(team.UnitCount, 0, kLargestCount);
    if (team.UnitId.empty() || IsUnknown<UnitDataRow>(team.UnitId)) team.RemoveUnit();
}

/// A stage is played on its map, and the last row has none: it only marks the end. Stage 0 is played on the map of
/// stage 1. Out of range, the nearest stage below is taken, or else the first.
void MendStage(int& stage) {
    const int played = stage == 0 ? 1 : stage;
    const StageDataRow* below = nullptr;
    const StageDataRow* first = nullptr;
    for (const StageDataRow* row : TD::Stages()) {
        if (!Assets::Exists(Prefab::kKind, row->id)) continue;
        if (row->number == played) return;
        if (row->number < stage && (!below || row->number > below->number)) below = row;
        if (!first || row->number < first->number) first = row;
    }
    const StageDataRow* chosen = below ? below : first;
    if (!chosen) return;
    NDebug::LogErrorFormat("[PlayData] Stage {0} cannot be played: continuing on stage {1}", stage, chosen->number);
    stage = chosen->number;
}

void Mend(PlayData& data) {
    for (int* amount : {&data.gold, &data.wood, &data.iron, &data.jewel}) *amount = std::max(*amount, 0);
    for (int* count : {&data.CohortDay, &data.FreeCommonGachaCount, &data.PlayerLord->WonEnemyCountForMainQuest,
                       &data.PlayerLord->WonEnemyCountForRandomQuest}) {
        *count = Clamp(*count, 0, kLargestCount);
    }
    for (int* ticket : {&data.FreeRareGachaCount, &data.FreeEpicGachaCount}) *ticket = Clamp(*ticket, 0, 1);
    data.clearFieldIdx = Clamp(data.clearFieldIdx, -1, kLargestCount);
    MendStage(data.stage);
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
    data.IsCurrentRandomQuestOngoing &= !data.CurrentRandomQuestId.empty();

    // An index names one team, and the selection names each team at most once.
    std::set<int> indices;
    std::erase_if(data.unitTeams, [&](const auto& team) { return !indices.insert(team->TeamIndex).second; });
    std::erase_if(data.selectedTeams, [&](int index) { return indices.erase(index) == 0; });
    for (const auto& team : data.unitTeams) Mend(*team);
}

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
            squad[id] += ToInt(ratio * float(troop->power) * 0.01f / float(unit->power));
        } else {
            NDebug::LogErrorFormat("[PlayData] The starting troop's member '{0}' is no combat unit", id);
        }
    }
    return squad;
}

}  // namespace

int TotalCount(const IdCounts& counts) {
    int total = 0;
    for (const auto& [id, count] : counts) total += count;
    return total;
}

PlayData PlayData::New() {
    return {.SquadUnits = DefaultSquad(), .FreeCommonGachaCount = TD::Config_Int(TD::ID_free_gacha_stock_max)};
}

Json PlayData::ToJson() const { return Write(*this); }

PlayData PlayData::FromJson(const Json& json) {
    PlayData data = New();
    if (json.empty() || !Read(json, data, "")) throw std::runtime_error("not one of its values can be read");
    Mend(data);
    return data;
}

}  // namespace hexfief
