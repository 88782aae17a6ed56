/*
 * Prepares the data a combat starts from and answers questions about its live state.
 * CombatEnterInfo::From picks the battlefield, takes over the armies and the lord's figures and
 * deals the hand; LordPassiveValues then turns those figures and the passive skills into bonuses.
 * During the fight CombatPlayInfo works out bounds, rearmost units and survivors from the full
 * unit lists, skipping the dead each time.
 */
#include "game/combat/CombatInfo.h"

#include "game/combat/CombatUnit.h"
#include "game/map/TilemapManager.h"
#include "game/player/GamePlayManager.h"
#include "game/player/PlayInfo.h"
#include "game/tables/TD.h"

namespace hexfief {
namespace {

// Without a GamePlayManager the hour counts as day.
bool IsNight() { return GamePlayManager::Exists() && GamePlayManager::Inst()->dayTime == DayTimeType::Night; }

std::string AtThisHour(const std::string& battlefield) { return battlefield + (IsNight() ? "_night" : "_day"); }

std::string CombatMapIdOf(const CombatEnterData& data) {
    const MapObjectDataRow* object = TD::MapObject(data.mapObjectId);
    // The object's own background goes before the tile's, and "none" leaves the choice to the
    // tile.
    if (object && object->battleBackground != "none") return AtThisHour(object->battleBackground);

    const auto tile = TilemapManager::Inst()->GetTerrainTile(data.CombatPos);
    if (const TerrainTileDataRow* terrain = tile ? TD::TerrainTile(tile->id) : nullptr) {
        return IsNight() ? terrain->combatMapAddressNight : terrain->combatMapAddressDay;
    }
    Log::Error(tile ? "전투맵 에러케이스. 타일 데이타가 없습니다. 초원맵으로 생성합니다"
                    : "전투맵 에러케이스. 지형타일이 없습니다. 초원맵으로 생성합니다");
    return DefaultCombatMapId();
}

// A null ref counts as dead, so the unit lists may hold empty entries.
bool IsAlive(const Ref<CombatUnit>& unit) { return unit && unit->IsAlive(); }

/// `advance` is the sign of the side's way along x.
Ref<CombatUnit> Rearmost(const CombatUnits& side, float advance) {
    Ref<CombatUnit> rearmost;
    float least = std::numeric_limits<float>::infinity();
    for (const auto& unit : side) {
        if (!IsAlive(unit)) continue;
        // For enemies at x 3 and 8 the sign -1 gives -3 and -8, so the one at 8 is rearmost. On a
        // tie the first stays, and with nobody alive the result is null.
        if (const float progress = unit->Object().Position().x * advance; progress < least) {
            least = progress;
            rearmost = unit;
        }
    }
    return rearmost;
}

}  // namespace

std::string DefaultCombatMapId() { return AtThisHour("grassfield"); }

CombatEnterInfo CombatEnterInfo::From(const CombatEnterData& data) {
    CombatEnterInfo info{.combatMapId = CombatMapIdOf(data),
                         .unitSpawnInfo = {data.AllyUnits, data.EnemyUnits},
                         .baseAttack = data.AllyLord->Attack(),
                         .baseDefence = data.AllyLord->Defence(),
                         .baseLuck = data.AllyLord->Luck(),
                         .passiveSkillIds = PlayInfo::Inst()->PlayerLord->PassiveSkillIds};
    info.DealHand(data.spellCardIds);
    return info;
}

void CombatEnterInfo::DealHand(const std::vector<std::string>& cardIds) {
    const auto deal = [this](const std::string& id, SpellSourceType source) {
        // The index is the hand's size before the push, so cards count from 0 and two with one id
        // stay apart.
        spellCardInfos.push_back(std::make_shared<CombatSpellCardInfo>(id, int(spellCardInfos.size()), false, source));
    };
    for (const std::string& id : cardIds) deal(id, SpellSourceType::EnterCombat);
    if (cardIds.empty()) deal(CombatSpellCardInfo::kFreeCard, SpellSourceType::FreeEmptyHand);
}

LordPassiveValues::LordPassiveValues(const CombatEnterInfo& enterInfo) {
    for (const std::string& id : enterInfo.passiveSkillIds) {
        if (const PassiveSkillDataRow* skill = TD::PassiveSkill(id)) {
            float& best = (*this)[skill->passiveSkillType];
            // Figures of one kind do not add up: 5 and 8 give 8. As the start is 0, a negative
            // figure has no effect.
            best = std::max(best, skill->passiveFigure);
        } else {
            Log::Error("[combat] passiveSkillId: " + id + " is not found in TD.PassiveSkill");
        }
    }
    // Works in place, so it must follow the loop above and run once for each kind. A figure of 8
    // with 3 of the lord's own, at 0.5 each, becomes 5.5.
    const auto toPercent = [this](PassiveSkillType type, int own, std::string_view percentEach) {
        (*this)[type] = ((*this)[type] + float(own)) * TD::Config_Float(percentEach);
    };
    toPercent(PassiveSkillType::LordAttack, enterInfo.baseAttack, TD::ID_lord_status_attack_unit);
    toPercent(PassiveSkillType::LordDefense, enterInfo.baseDefence, TD::ID_lord_status_defence_unit);
    toPercent(PassiveSkillType::LordLuck, enterInfo.baseLuck, TD::ID_lord_status_crit_unit);
}

IdCounts CombatPlayInfo::Survivors(bool isPlayer) const {
    IdCounts counts;
    for (const auto& unit : Side(isPlayer)) {
        if (IsAlive(unit)) ++counts[unit->info.id];
    }
    return counts;
}

int CombatPlayInfo::GetLivePlayerUnitCount() const { return int(std::ranges::count_if(playerUnits, IsAlive)); }
int CombatPlayInfo::GetLiveEnemyUnitCount() const { return int(std::ranges::count_if(enemyUnits, IsAlive)); }
bool CombatPlayInfo::IsOneSideAllDead(bool isPlayer) const { return std::ranges::none_of(Side(isPlayer), IsAlive); }

void CombatPlayInfo::UpdateMinMaxPos() {
    // The bounds start inside out, so the first living unit sets all four; with none they stay so,
    // and isPosAble becomes false.
    maxX = maxZ = std::numeric_limits<float>::lowest();
    minX = minZ = std::numeric_limits<float>::max();
    for (const bool isPlayer : {true, false}) {
        for (const auto& unit : Side(isPlayer)) {
            if (!IsAlive(unit)) continue;
            const Vec3 at = unit->Object().Position();
            minX = std::min(minX, at.x);
            maxX = std::max(maxX, at.x);
            minZ = std::min(minZ, at.z);
            maxZ = std::max(maxZ, at.z);
        }
    }
    isPosAble = minX <= maxX;
}

void CombatPlayInfo::UpdateMostBackUnits() {
    mostBackPlayer = Rearmost(playerUnits, 1);
    mostBackEnemy = Rearmost(enemyUnits, -1);
}

}  // namespace hexfief
