#include "drive/ArmyDriving.h"
#include "drive/campaign/Play.h"
#include "engine/core/Format.h"
#include "game/map/MapPlayManager.h"
#include "game/map/TileProperty.h"
#include "game/player/Formulas.h"
#include "game/tables/TD.h"

namespace hexfief {
namespace {

/// As the training screen lists them.
constexpr UnitType kClasses[] = {UnitType::Sword, UnitType::Axe, UnitType::Spear, UnitType::Hammer, UnitType::Cavalry};
/// Soldiers are ordered when the first team's are below this share of what it could have.
constexpr float kEnoughSoldiers = 0.85f;
/// How much stronger the first team must be for another try.
constexpr float kGrowthAfterDefeat = 1.08f;

/// The team of the strongest heroes, without soldiers.
UnitTeam FirstTeam() {
    UnitTeam team{.HeroIds = HeroesByPower()};
    team.HeroIds.resize(std::min(team.HeroIds.size(), UnitTeam::kMaxHeroes));
    return team;
}

int PowerOf(const UnitTeam& team, const UnitDataRow& unit, int count) {
    if (!team.CanLead(unit.unitType)) return 0;
    return ORVAExtension::GetSoldiersPower({{unit.id, std::min(count, ORVAExtension::GetLeadCount(team))}});
}

int BestSoldiersPower(const UnitTeam& team) {
    int best = 0;
    for (const auto& [id, count] : Info().Units()) best = std::max(best, PowerOf(team, *TD::Unit(id), count));
    return best;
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
std::optional<bool> Train(Play& play, const UnitTeam& team) {
    const int lead = ORVAExtension::GetLeadCount(team);
    const RowList<UnitDataRow> offers = Offers();
    const auto best = std::ranges::max_element(offers, {}, [&](auto unit) { return PowerOf(team, *unit, lead); });
    const bool canTrain = best != offers.end() && team.CanLead((*best)->unitType);
    const UnitDataRow& unit = canTrain ? **best : *TD::Unit(1, team.GetActiveUnitTypes().front());
    if (float(BestSoldiersPower(team)) >= float(PowerOf(team, unit, lead)) * kEnoughSoldiers) return {};
    if (!canTrain) return Build(play, BuildingKind::BarracksOf(unit.unitType));
    if (MapPlayManager::Inst()->ProdSoldiersCount.contains(unit.id)) return false;

    const int count = lead - Info().GetUnitCount(unit.id);
    const auto times = float(count);
    if (!play.Affords({{unit.requiredGold * times, unit.requiredWood * times, unit.requiredIron * times}}))
        return false;
    play.journal.Did("train",
                     Format("{0} {1}", OrderSoldiers(play.driver, count, int(best - offers.begin())), unit.id));
    return true;
}

bool Strengthen(Play& play, const UnitTeam& team) {
    return LevelUpHero(play, std::ranges::min(team.HeroIds, {}, [](auto& id) { return Info().GetHeroLevel(id); }));
}

}  // namespace

bool Assault(Play& play, Vec3i cell) {
    const UnitTeam team = FirstTeam();
    const int power = ORVAExtension::GetTeamPower(team) + BestSoldiersPower(team);
    if (const auto trained = Train(play, team)) return *trained;
    if (float(power) < float(ValueOr(play.powerTried, cell)) * kGrowthAfterDefeat) return Strengthen(play, team);

    const auto& teams = Info().UnitTeams();
    if (!teams.empty() && !std::ranges::is_permutation(teams.front()->HeroIds, team.HeroIds))
        DissolveTeams(play.driver);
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
