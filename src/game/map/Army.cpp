/*
 * Turns a troop row into unit counts by spending the troop's power on up to three members. The
 * monsters of the troop's tier form one pool, from which "random" members are drawn in order, so
 * two of them never get the same unit.
 */
#include "game/map/Army.h"

#include "engine/core/Random.h"
#include "game/framework/NDebug.h"
#include "game/tables/TD.h"

namespace hexfief {
namespace {

/// A drawn monster leaves the pool.
const CombatUnitDataRow* Member(const std::string& id, RowList<CombatUnitDataRow>& pool) {
    const CombatUnitDataRow* unit = TD::CombatUnit(id);
    if (id == "random" && !pool.empty()) {
        unit = Random::Pick(pool);
        std::erase(pool, unit);
    }
    // A unit without power is refused because enlist divides by it.
    return unit && unit->power > 0 ? unit : nullptr;
}

}  // namespace

IdCounts ComposeArmy(const std::string& troopId) {
    const auto* troop = LocalDb::GetData<EnemyTroopDataRow>(troopId);
    if (!troop) {
        NDebug::LogErrorFormat("[Army] There is no troop '{0}'", troopId);
        return {};
    }
    RowList<CombatUnitDataRow> pool = TD::CombatUnits();
    std::erase_if(pool, [troop](const CombatUnitDataRow* unit) {
        return unit->combatUnitType != CombatUnitType::Monster || unit->tier != troop->tier;
    });
    const CombatUnitDataRow* first = Member(troop->unit_1Id, pool);
    const CombatUnitDataRow* second = Member(troop->unit_2Id, pool);
    const CombatUnitDataRow* third = Member(troop->unit_3Id, pool);

    IdCounts army;
    const auto enlist = [&army](const CombatUnitDataRow* unit, float percentOfPower) {
        // With power 1000, ratio 60 and a unit of power 50, this is 60 * 1000 * 0.01 / 50 = 12.
        // The sum lets one unit fill several places.
        if (unit) army[unit->id] += ToInt(percentOfPower * 0.01f / float(unit->power));
    };
    const float ratio = troop->unit_1Ratio == 0 ? 100 : troop->unit_1Ratio;
    const float rest = (100 - ratio) * float(troop->power);
    enlist(first, ratio * float(troop->power));
    enlist(second, third ? rest * 0.5f : rest);
    enlist(third, rest * 0.5f);
    return army;
}

}  // namespace hexfief
