#include "game/screens/domain/Draws.h"

#include "engine/core/Random.h"
#include "game/player/PlayInfo.h"
#include "game/ui/Dialogs.h"

namespace hexfief::Draws {
namespace {

constexpr int kTiers = 7;
/// How often a normal unit enters the pool.
constexpr int kNormalShare = 10;

RowList<CombatUnitDataRow> Pool(const GachaDataRow& row, int tier) {
    RowList<CombatUnitDataRow> pool;
    for (const CombatUnitDataRow* unit : TD::CombatUnits()) {
        if (unit->tier != tier) continue;
        if (unit->combatUnitType == CombatUnitType::Normal) {
            pool.insert(pool.end(), kNormalShare, unit);
        } else if (unit->combatUnitType == CombatUnitType::Elite &&
                   PlayInfo::Inst()->GetTotalUnitCount(unit->id) <= 0) {
            pool.insert(pool.end(), std::max(ToInt(row.eliteWeight * kNormalShare), 0), unit);
        }
    }
    return pool;
}

}  // namespace

const GachaDataRow* Row(GachaGrade grade) {
    for (const GachaDataRow* row : LocalDb::GetEnumerable<GachaDataRow>()) {
        if (row->gachaGrade == grade && row->userLevel == PlayInfo::Inst()->PlayerLord->Level) return row;
    }
    return nullptr;
}

std::array<Price, 3> Prices(const GachaDataRow& row) {
    return {{{ResourceType::Gold, row.goldUse}, {ResourceType::Wood, row.woodUse}, {ResourceType::Iron, row.ironUse}}};
}

int TierOf(const GachaDataRow& row, float roll) {
    const std::array<float, kTiers> chances{row.tier1Prob, row.tier2Prob, row.tier3Prob, row.tier4Prob,
                                            row.tier5Prob, row.tier6Prob, row.tier7Prob};
    int last = 1;
    for (int tier = 1; tier <= kTiers; ++tier) {
        if ((roll -= chances[tier - 1]) < 0) return tier;
        if (chances[tier - 1] > 0) last = tier;
    }
    return last;
}

const CombatUnitDataRow* PickUnit(const GachaDataRow& row, int tier) {
    for (int step = 0; step < kTiers; ++step) {
        const auto pool = Pool(row, step < tier ? tier - step : step + 1);
        if (!pool.empty()) return Random::Pick(pool);
    }
    return nullptr;
}

// The limit is the one the organisation screen shows, with what the domain adds: a player who sees room is let in.
bool RefuseIfReserveFull() {
    // The domain's garrison raises the limit that the reserve keeps, not only the one that the organisation screen
    // shows: bought, it would otherwise change nothing.
    const bool isFull = TotalCount(PlayInfo::Inst()->ReserveUnits) >= PlayInfo::Inst()->GetReserveCapacity();
    if (isFull) Dialogs::AlertRow("ReserveMax");
    return isFull;
}

}  // namespace hexfief::Draws
