#pragma once

#include <array>

#include "engine/core/Ref.h"
#include "game/player/PlayData.h"
#include "game/tables/Enums.h"

namespace hexfief {

class CombatUnit;

using CombatUnits = std::vector<Ref<CombatUnit>>;

HEXFIEF_ENUM(SpellSourceType, EnterCombat, FreeEmptyHand);

/// One card of the hand.
struct CombatSpellCardInfo {
    /// What an empty hand is given, and what comes back once every card has been played.
    static constexpr const char* kFreeCard = "spell_001";

    std::string id;
    int idx = 0;
    /// Played, and not returned since.
    bool isUsed = false;
    SpellSourceType sourceType = SpellSourceType::EnterCombat;
};

using CombatHand = std::vector<std::shared_ptr<CombatSpellCardInfo>>;

struct CombatUnitSpawnInfo {
    std::shared_ptr<const IdCounts> playerUnits, enemyUnits;
};

/// The set-up of one combat.
struct CombatEnterInfo {
    static CombatEnterInfo From(const CombatEnterData& data);

    void DealHand(const std::vector<std::string>& cardIds);

    std::string combatMapId;
    CombatUnitSpawnInfo unitSpawnInfo;
    CombatHand spellCardInfos;
    /// The lord's own, without passive skills.
    int baseAttack = 0, baseDefence = 0, baseLuck = 0;
    std::vector<std::string> passiveSkillIds;
};

/// The grassfield at the present time of day.
std::string DefaultCombatMapId();

/// What the lord adds to the player's units, by passive skill; 0 for a skill that is not held.
class LordPassiveValues {
public:
    LordPassiveValues() = default;
    /// The best figure of each kind. Attack, defence and luck also count the lord's own, and become percentages.
    explicit LordPassiveValues(const CombatEnterInfo& enterInfo);

    float operator[](PassiveSkillType type) const { return values.at(size_t(type)); }
    float& operator[](PassiveSkillType type) { return values.at(size_t(type)); }

private:
    std::array<float, size_t(PassiveSkillType::MagicAttack) + 1> values{};
};

/// The live state of one combat. The player's units advance towards +x.
struct CombatPlayInfo {
    const CombatUnits& Side(bool isPlayer) const { return isPlayer ? playerUnits : enemyUnits; }
    /// The living units of a side, by id.
    IdCounts Survivors(bool isPlayer) const;
    int GetLivePlayerUnitCount() const;
    int GetLiveEnemyUnitCount() const;
    /// Also for a side that never had a unit.
    bool IsOneSideAllDead(bool isPlayer) const;

    void UpdateMinMaxPos();
    void UpdateMostBackUnits();

    /// Living or not.
    CombatUnits playerUnits, enemyUnits;
    Ref<CombatUnit> mostBackPlayer, mostBackEnemy;
    /// Whether any unit lives; only then do the bounds of the living mean anything.
    bool isPosAble = false;
    float maxX = 0, minX = 0, minZ = 0, maxZ = 0;
    CombatHand spellCardInfos;
    LordPassiveValues lordPassiveValues;
    CombatWinType winType = CombatWinType::NotFinished;
};

/// What the opening of a combat has got done.
struct CombatInitializeCheckInfo {
    bool spawnMap = false, spawnPlayer = false, spawnEnemy = false, setCamGroupOn = false;
};

}  // namespace hexfief
