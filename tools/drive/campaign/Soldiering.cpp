#include "drive/ArmyDriving.h"
#include "drive/campaign/Play.h"
#include "engine/core/Format.h"
#include "game/map/TileProperty.h"
#include "game/player/Formulas.h"
#include "game/tables/TD.h"

namespace hexfief {
namespace {

/// As the training screen lists them.
constexpr UnitType kClasses[] = {UnitType::Sword, UnitType::Axe, UnitType::Spear, UnitType::Hammer, UnitType::Cavalry};
constexpr size_t kTeamsKeptFull = 2;
/// Soldiers are ordered when a team's are below this share of what it could have.
constexpr float kEnoughSoldiers = 0.85f;
/// How much stronger the teams must be for another try.
constexpr float kGrowthAfterDefeat = 1.05f;
/// After a defeat, the longest that the quest waits for the teams to grow.
constexpr float kSecondsToGrow = 5 * 60;

int PowerOf(const UnitTeam& team, const UnitDataRow& unit, int count) {
    if (!team.CanLead(unit.unitType)) return 0;
    return ORVAExtension::GetSoldiersPower({{unit.id, std::min(count, ORVAExtension::GetLeadCount(team))}});
}

/// The strongest teams as `FormTeams` would make them.
std::vector<UnitTeam> PlanTeams(size_t most) {
    std::vector<UnitTeam> teams;
    for (const std::string& id : HeroesByPower()) {
        if (teams.empty() || teams.back().HeroIds.size() == UnitTeam::kMaxHeroes) teams.emplace_back();
        teams.back().AddHero(id);
    }
    teams.resize(std::min(teams.size(), most));
    IdCounts stock = Info().Units();
    for (UnitTeam& team : teams) {
        const auto power = [&](const auto& kind) { return PowerOf(team, *TD::Unit(kind.first), kind.second); };
        const auto best = std::ranges::max_element(stock, {}, power);
        if (best == stock.end() || power(*best) == 0) continue;
        team.AddUnit(best->first, std::min(best->second, ORVAExtension::GetLeadCount(team)));
        stock[team.UnitId] -= team.UnitCount;
    }
    return teams;
}

/// The best soldier of each class that has a barracks.
RowList<UnitDataRow> Offers() {
    RowList<UnitDataRow> offers;
    for (const UnitType type : kClasses) {
        int level = 0;
        for (const auto& barracks : BuildingsOf(BuildingKind::BarracksOf(type)))
            level = std::max(level, barracks->Level());
        const UnitDataRow* best = nullptr;
        for (const UnitDataRow* unit : TD::Units()) {
            if (unit->unitType == type && unit->requiredLevel <= float(level)) best = unit;
        }
        if (best) offers.push_back(best);
    }
    return offers;
}

/// Nothing when the team has soldiers enough; otherwise whether something was done about it.
std::optional<bool> Train(Play& play, const UnitTeam& team, bool mayBuild) {
    const int lead = ORVAExtension::GetLeadCount(team);
    const RowList<UnitDataRow> offers = Offers();
    const auto best = std::ranges::max_element(offers, {}, [&](auto unit) { return PowerOf(team, *unit, lead); });
    const bool canTrain = best != offers.end() && team.CanLead((*best)->unitType);
    if (!canTrain && !mayBuild) return {};
    const UnitDataRow& unit = canTrain ? **best : *TD::Unit(1, team.GetActiveUnitTypes().front());
    const int power = team.UnitId.empty() ? 0 : PowerOf(team, *TD::Unit(team.UnitId), team.UnitCount);
    if (float(power) >= float(PowerOf(team, unit, lead)) * kEnoughSoldiers) return {};
    if (!canTrain) return Build(play, BuildingKind::BarracksOf(unit.unitType));
    if (PlayInfo::Inst()->ProdSoldiersCount.contains(unit.id)) return false;

    const int count = lead - (team.UnitId == unit.id ? team.UnitCount : 0);
    const auto times = float(count);
    const Price price{{unit.requiredGold * times, unit.requiredWood * times, unit.requiredIron * times}};
    if (!play.Affords(price)) return false;
    const int ordered = OrderSoldiers(play.driver, count, int(best - offers.begin()));
    play.journal.Did("train", Format("{0} {1}", ordered, unit.id));
    return true;
}

}  // namespace

bool DrillHeroes(Play& play) {
    const auto levelOf = [](const std::string& id) { return Info().GetHeroLevel(id); };
    return LevelUpHero(play, std::ranges::min(PlanTeams(1).front().HeroIds, {}, levelOf));
}

bool Assault(Play& play, Vec3i cell) {
    const bool isMonster = !Map().buildingTiles.at(cell)->Property()->ArrangedMonsterId().empty();
    const std::vector<UnitTeam> plan = PlanTeams(isMonster ? 1 : kTeamsKeptFull);
    int power = 0;
    for (const UnitTeam& team : plan) {
        if (const auto trained = Train(play, team, &team == &plan.front())) return *trained;
        power += ORVAExtension::GetTeamPower(team);
    }
    // After a defeat the teams grow first. When they can grow no more, a player tries the outpost again as they
    // are, since the stage goes on only through it, and so too a monster that the quest names, once the teams have
    // had a while to grow. Any other monster can wait.
    if (float(power) < float(ValueOr(play.powerTried, cell)) * kGrowthAfterDefeat) {
        if (DrillHeroes(play)) return true;
        const float lost = play.journal.LastLost(Fight::Battle);
        if (isMonster && !(play.isOnQuest && play.journal.Seconds() > lost + kSecondsToGrow)) return false;
    }

    const auto& teams = Info().UnitTeams();
    for (size_t i = 0; i < std::min(teams.size(), plan.size()); ++i) {
        const auto isPlanned = [&](const std::string& id) { return std::ranges::count(plan[i].HeroIds, id) > 0; };
        if (!std::ranges::all_of(teams[i]->HeroIds, isPlanned)) DissolveTeams(play.driver);
    }
    FormTeams(play.driver, UnitTeam::kMaxHeroes);
    if (!AttackCell(play.driver, cell)) return false;
    play.powerTried[cell] = power;
    play.journal.Did("attack", Format("{0} with power {1}", cell, power));
    play.driver.Wait(1);
    return true;
}

bool FightMonster(Play& play) {
    for (const auto& [cell, tile] : Map().buildingTiles) {
        const Ref<TileProperty> building = tile->Property();
        if (!building || building->ArrangedMonsterId().empty()) {
            if (building && building->Faction() != FactionType::Enemy) play.powerTried.erase(cell);
        } else if (building->HasInfo()) {
            return Assault(play, cell);
        }
    }
    return false;
}

}  // namespace hexfief
