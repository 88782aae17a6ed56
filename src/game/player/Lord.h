#pragma once

#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/OrderedMap.h"
#include "game/tables/Enums.h"

namespace hexfief {

struct LordLevelDataRow;
template <class T>
struct StoredMembers;

/// The player's lord. Command, sight, card stock and occupation include the bonus of the passive skills; attack,
/// defence and luck do not, as the combat applies those skills itself.
class Lord {
public:
    /// `LastPos` of a lord who has not stood on this map yet.
    static constexpr Vec3i kNoCell{INT_MAX, INT_MAX, 0};

    Lord();

    /// The LordLevel row, or null.
    static const LordLevelDataRow* LevelRow(int level);

    /// All experience since level 1.
    int Exp() const { return exp; }
    int Command() const { return command + ToInt(GetPassiveSkillBonus(PassiveSkillType::LordCommand)); }
    /// Without the bonus, as `SetCommand` takes it.
    int BaseCommand() const { return command; }
    int Attack() const { return attack; }
    int Defence() const { return defence; }
    int Luck() const { return luck; }
    void SetExp(int value) { exp = std::max(value, 0); }
    void SetCommand(int value) { command = std::max(value, 0); }
    void SetAttack(int value) { attack = std::max(value, 0); }
    void SetDefence(int value) { defence = std::max(value, 0); }
    void SetLuck(int value) { luck = std::max(value, 0); }

    float DaySight() const { return daySight + GetPassiveSkillBonus(PassiveSkillType::Sight); }
    float NightSight() const { return nightSight + GetPassiveSkillBonus(PassiveSkillType::Sight); }
    /// How many different cards the player may hold.
    int SpellCardStock() const { return spellCardStock + ToInt(GetPassiveSkillBonus(PassiveSkillType::SpellCardMax)); }
    /// Multiplies what a map item yields.
    float Occupy() const { return 1 + GetPassiveSkillBonus(PassiveSkillType::OccupyResource) * 0.01f; }

    /// The figure of the highest owned level of that type; 0 without one. A lower level that a quest gives beside a
    /// higher one must not take away what the higher one brought.
    float GetPassiveSkillBonus(PassiveSkillType type) const;
    OrderedMap<PassiveSkillType, int> GetMaxLevelPassiveSkills() const;
    /// Replaces the lower levels of its type. An id without a row is logged and ignored.
    void AddSkill(const std::string& skillId);

    /// Gains one level at most, however much is added, and then offers skills as soon as no dialog is in the way.
    void AddExp(int totalExp);
    void LevelUp();

    std::string Id;
    int Level = 1;
    std::vector<std::string> PassiveSkillIds;
    Vec3i LastPos = kNoCell;
    std::vector<std::string> WonEnemyTroopIds;
    int WonEnemyCountForMainQuest = 0;
    int WonEnemyCountForRandomQuest = 0;

private:
    friend struct StoredMembers<Lord>;

    int exp = 0;
    int command = 1;
    int attack = 1;
    int defence = 1;
    int luck = 1;
    // Not stored: these always come from Config.
    float daySight = 0;
    float nightSight = 0;
    int spellCardStock = 0;
};

}  // namespace hexfief
