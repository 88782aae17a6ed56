/*
 * Carries out the changes to the player's record and answers questions that combine several of its
 * fields. Changes are made in place on the inherited `PlayData` members, and many are then
 * announced through `EventManager`. Capacities and figures come from the data tables, partly
 * raised by what is built in the domain, so they are worked out on each call and not stored. What
 * stands on the map is asked through the functions in `Global<TileMap>()`, which may be unset.
 * `SetCombatEnterData` gathers squad, enemies and cards into the data of one combat.
 */
#include "game/player/PlayInfo.h"

#include "engine/core/Random.h"
#include "game/framework/EventManager.h"
#include "game/framework/NDebug.h"
#include "game/framework/ORVAExtension.h"
#include "game/tables/TD.h"

namespace hexfief {
namespace {

// One mapping serves both `GetResource` and `AddResource`. A null member means that the type has
// no field here, so both must test it before use.
int PlayData::* ResourceMember(ResourceType type) {
    switch (type) {
        case ResourceType::Sentiment: return &PlayData::sentiment;
        case ResourceType::Gold: return &PlayData::gold;
        case ResourceType::Wood: return &PlayData::wood;
        case ResourceType::Iron: return &PlayData::iron;
        case ResourceType::Jewel: return &PlayData::jewel;
        default: return nullptr;
    }
}

int PlayData::* TicketMember(GachaGrade grade) {
    switch (grade) {
        case GachaGrade::Common: return &PlayData::FreeCommonGachaCount;
        case GachaGrade::Rare: return &PlayData::FreeRareGachaCount;
        case GachaGrade::Epic: return &PlayData::FreeEpicGachaCount;
    }
    return nullptr;
}

}  // namespace

HEXFIEF_COMPONENT(PlayInfo);

int PlayInfo::GetResource(ResourceType type) const {
    const auto member = ResourceMember(type);
    return member ? this->*member : 0;
}

void PlayInfo::AddResource(ResourceType type, int value) {
    if (const auto member = ResourceMember(type)) {
        // Added as doubles, because two large ints could overflow: 2,000,000,000 + 2,000,000,000
        // does not fit an int.
        const int sum = ToInt(double(this->*member) + value);
        // Gold of 30 with -50 is stored as 0, while sentiment of 30 becomes -20.
        this->*member = type == ResourceType::Sentiment ? sum : std::max(sum, 0);
    }
    EventManager::RequestEvent(GameEvent::ResourceChanged, {type});
}

void PlayInfo::AddHero(const std::string& heroId, int level) {
    if (!TD::Hero(heroId)) return NDebug::LogErrorFormat("[PlayInfo] There is no hero '{0}'", heroId);
    heroes.try_emplace(heroId, level);
    SetDirty();
    EventManager::RequestEvent(GameEvent::HeroChanged, {heroId});
}

void PlayInfo::LevelUpHero(const std::string& heroId) {
    // Without this check `heroes[heroId]` would insert the id at 0, and the increment would make
    // an unowned hero owned at level 1.
    if (!heroes.contains(heroId)) return;
    ++heroes[heroId];
    EventManager::RequestEvent(GameEvent::HeroChanged, {heroId});
}

bool PlayInfo::IsHeroDispatched(const std::string& heroId) const {
    const TileMap& map = Global<TileMap>();
    // Calling an empty `std::function` throws, so with no map the answer is false.
    return map.holdsHero && map.holdsHero(heroId);
}

bool PlayInfo::IsHeroAssigned(const std::string& heroId) const {
    return std::ranges::any_of(unitTeams, [&](const auto& team) { return std::ranges::count(team->HeroIds, heroId); });
}

void PlayInfo::AddUnit(const std::string& unitId, int value) {
    // An id not yet held starts from 0. Nothing is clamped here, so a negative value can leave an
    // entry at 0 or below.
    units[unitId] += value;
    EventManager::RequestEvent(GameEvent::UnitChanged);
}

int PlayInfo::GetArrangedUnitCount(const std::string& unitId) const {
    int count = 0;
    for (const auto& team : unitTeams) count += team->UnitId == unitId ? team->UnitCount : 0;
    return count;
}

int PlayInfo::GetFreeUnitCount(const std::string& unitId) const {
    // With 10 owned and 4 in teams 6 are free; with 3 owned and 4 in teams the result is 0, not
    // -1.
    return std::max(GetUnitCount(unitId) - GetArrangedUnitCount(unitId), 0);
}

void PlayInfo::RemoveRandomUnits(int count) {
    // An id held at 0 is no soldier: every loss falls on one that exists, so that a quest that takes so many soldiers
    // takes that many while there are any.
    std::vector<std::string> held;
    for (const auto& [id, owned] : units) {
        if (owned > 0) held.push_back(id);
    }
    // One soldier goes per turn. The draw is over ids, not soldiers, as each id stands in `held`
    // once whatever its count. With counts of 1 and 3 and a loss of 5, the loop ends after 4, when
    // `held` is empty.
    for (; count > 0 && !held.empty(); --count) {
        // Copied, because `std::erase` below moves the elements of `held` while it still compares
        // them with the id.
        const std::string id = Random::Pick(held);
        if (--units[id] > 0) continue;
        units.erase(id);
        std::erase(held, id);
    }
}

int PlayInfo::GetReserveCapacity() const {
    return TD::Config_Int(TD::ID_reserve_forces_max) + GetDomainObjectEffect("domain_14");
}

void PlayInfo::AddReserveUnit(const std::string& unitId, int value) {
    // With room for 20 and 18 held, a value of 5 becomes 2.
    value = std::min(value, GetReserveCapacity() - TotalCount(ReserveUnits));
    // A full reserve leaves no room, and a negative value ends here too, so this method cannot
    // take units away.
    if (value <= 0) return;
    ReserveUnits[unitId] += value;
    EventManager::RequestEvent(GameEvent::UnitChanged);
}

int PlayInfo::GetTotalUnitCount(const std::string& unitId) const {
    // Squad and reserve only; the manufactured soldiers in `units` are counted apart.
    return ValueOr(SquadUnits, unitId) + GetReserveUnitCount(unitId);
}

int PlayInfo::GetSquadPower() const {
    double power = 0;
    for (const auto& [id, count] : SquadUnits) {
        // An id without a table row adds no power.
        if (const CombatUnitDataRow* unit = TD::CombatUnit(id)) power += double(count) * unit->power;
    }
    return ToInt(power);
}

void PlayInfo::AddUnitTeam() {
    // With teams 0, 1 and 3 the new one gets 2. Indices are thus not positions in `unitTeams`, and
    // teams must be looked up through `GetUnitTeam`.
    int index = 0;
    while (GetUnitTeam(index)) ++index;
    unitTeams.push_back(std::make_shared<UnitTeam>(UnitTeam{.TeamIndex = index}));
    EventManager::RequestEvent(GameEvent::MAP_EditUnitTeam);
}

void PlayInfo::RemoveUnitTeam(int teamIndex) {
    std::erase_if(unitTeams, [teamIndex](const auto& team) { return team->TeamIndex == teamIndex; });
}

std::shared_ptr<UnitTeam> PlayInfo::GetUnitTeam(int teamIndex) const {
    const auto found = std::ranges::find(unitTeams, teamIndex, &UnitTeam::TeamIndex);
    return found == unitTeams.end() ? nullptr : *found;
}

void PlayInfo::SelectTeam(int teamIndex) {
    if (!std::ranges::count(selectedTeams, teamIndex)) selectedTeams.push_back(teamIndex);
}

void PlayInfo::SetStartingTeam_Tutorial() {
    unitTeams.clear();
    selectedTeams.clear();
    const StartingUnitDataRow* row = TD::StartingUnit("1");
    // The old teams and selection are already gone here, so a missing row leaves the player with
    // no team.
    if (!row) return;
    UnitTeam& team = *unitTeams.emplace_back(std::make_shared<UnitTeam>());
    for (const std::string& heroId : row->heroIds) team.AddHero(heroId);
    team.AddUnit(row->unitId, row->unitCount);
    SelectTeam(team.TeamIndex);
}

// Clears more than the opening team: every team, the selection and all of `units` go, while
// `heroes` stays.
void PlayInfo::RemoveStartingTeam_Tutorial() {
    unitTeams.clear();
    selectedTeams.clear();
    units.clear();
}

bool PlayInfo::AddSpellcard(const SpellcardDataRow* card) {
    if (!card) NDebug::LogError("[PlayInfo] There is no such spell card");
    // The size counts ids, not copies: with a stock of 3, two ids of five copies each still leave
    // room.
    if (!card || std::ssize(Spellcards) >= PlayerLord->SpellCardStock()) return false;
    ++Spellcards[card->id];
    return true;
}

void PlayInfo::RemoveSpellcard(const std::string& spellcardId) {
    // The entry is erased with its last copy, because an id left at 0 would still take up a place
    // in the stock that `AddSpellcard` checks.
    if (Spellcards.contains(spellcardId) && --Spellcards[spellcardId] <= 0) Spellcards.erase(spellcardId);
}

int PlayInfo::GetFreeGachaCount(GachaGrade grade) const {
    const auto member = TicketMember(grade);
    return member ? this->*member : 0;
}

int PlayInfo::GetFreeGachaCapacity(GachaGrade grade) const {
    if (grade != GachaGrade::Common) return 1;
    return TD::Config_Int(TD::ID_free_gacha_stock_max) + GetDomainObjectEffect("domain_9") +
           GetDomainObjectEffect("domain_10");
}

void PlayInfo::AddFreeGachaCount(GachaGrade grade, int count) {
    const auto member = TicketMember(grade);
    if (!member) return;
    const int capacity = GetFreeGachaCapacity(grade);
    const int tickets = this->*member + count;
    this->*member = Clamp(tickets, 0, capacity);
    // The total before clamping is compared, so a ticket offered to a full stock (1 + 1 = 2
    // against 1) is not stored and shows no toast.
    if (tickets == capacity) {
        EventManager::RequestEvent(GameEvent::ShowGachaToast, {grade});
    } else if (tickets <= 0 && grade != GachaGrade::Common) {
        // Using the only rare or epic ticket (1 - 1 = 0) requests the start of production for that
        // grade.
        EventManager::RequestEvent(grade == GachaGrade::Rare ? GameEvent::StartProdRareGacha
                                                             : GameEvent::StartProdEpicGacha);
    }
}

bool PlayInfo::HasDomainObject(std::string_view domainId) const {
    return std::ranges::any_of(DomainObjects, [domainId](const auto& slot) { return slot.second == domainId; });
}

int PlayInfo::GetDomainObjectEffect(std::string_view domainId) const {
    const auto* row = LocalDb::GetData<DomainObjectDataRow>(domainId);
    return row && HasDomainObject(domainId) ? row->domainFigure : 0;
}

// Adds up `reqExp` in table order until it meets the level's own row, so the rows must stand in
// ascending order. If the first three need 100, 150 and 200, the third level gives 250. A level
// without a row gives 0.
int PlayInfo::GetPrevTotalExp(int level) {
    const LordLevelDataRow* own = Lord::LevelRow(level);
    int total = 0;
    for (const LordLevelDataRow* row : LocalDb::GetEnumerable<LordLevelDataRow>()) {
        if (row == own) return total;
        total += row->reqExp;
    }
    return 0;
}

int PlayInfo::GetCurrentExp() const {
    // `Exp()` is counted from the first level on: 300 in all, with 250 before this level, gives
    // 50.
    return Lord::LevelRow(PlayerLord->Level) ? PlayerLord->Exp() - GetPrevTotalExp(PlayerLord->Level) : 0;
}

int PlayInfo::GetNextLevelExp() const {
    const LordLevelDataRow* row = Lord::LevelRow(PlayerLord->Level);
    return row ? row->reqExp : 0;
}

std::string PlayInfo::GetPassiveSkill(PassiveSkillType type, int level) {
    for (const PassiveSkillDataRow* skill : TD::PassiveSkills()) {
        if (skill->passiveSkillType == type && skill->passiveSkillLevel == level) return skill->id;
    }
    return {};
}

std::vector<std::string> PlayInfo::GetRandomPassiveSkills(int count) const {
    const auto owned = PlayerLord->GetMaxLevelPassiveSkills();
    std::vector<std::string> offers;
    for (const PassiveSkillDataRow* skill : TD::PassiveSkills()) {
        // A type not yet owned counts as level 0, so its level 1 is offered. A type with no row
        // for the next level offers nothing.
        if (skill->passiveSkillLevel == ValueOr(owned, skill->passiveSkillType) + 1) offers.push_back(skill->id);
    }
    ORVAExtension::Shuffle(offers);
    // The clamp keeps `resize` from padding the list with empty ids when fewer are on offer than
    // asked for.
    offers.resize(Clamp(count, 0, int(offers.size())));
    return offers;
}

void PlayInfo::SetCombatEnterData(const std::string& enemyTroopId, Vec3i combatPos, const std::string& mapObjectId) {
    const TileMap& map = Global<TileMap>();
    const auto army = map.armyAt ? map.armyAt(enemyTroopId, combatPos) : nullptr;
    // When no army is found, the troop enters as a single unit under its own id.
    const auto enemies = army ? army : std::make_shared<IdCounts>(IdCounts{{enemyTroopId, 1}});
    // Both are copies, so that later changes to the live counts do not alter the state before the
    // combat.
    SquadUnitsBefore = SquadUnits;
    EnemyUnitsBefore = *enemies;

    std::vector<std::string> cards;
    // A card held three times goes in three times. The `max` matters because a negative count
    // would turn into a huge unsigned one.
    for (const auto& [id, copies] : Spellcards) cards.insert(cards.end(), std::max(copies, 0), id);
    ORVAExtension::Shuffle(cards);
    cards.resize(std::min(cards.size(), kCardsInCombat));

    // The squad is lent, not owned: it lives as long as this component, and so outlives every combat.
    const std::shared_ptr<IdCounts> squad(&SquadUnits, [](IdCounts*) {});
    CurrentCombatData =
        std::make_shared<CombatEnterData>(PlayerLord, squad, enemies, cards, combatPos, enemyTroopId, mapObjectId);
}

}  // namespace hexfief
