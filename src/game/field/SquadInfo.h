#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/player/UnitTeam.h"

namespace hexfief {

struct SquadHeroInfo {
    /// Of its health at its level; 0 for a fallen hero.
    float HpRatio() const;

    std::string id;
    int level = 0;
    float hp = 0;
    bool isLeader = false;
    /// Its slot in the squad.
    int idx = 0;
};

/// A squad as the field and the side-view battle share it. A builder throws for an id without a row.
struct SquadInfo {
    void InitFromUnitTeam(const UnitTeam& team);
    void InitFromMonsterId(const std::string& monsterId);
    /// Logs an error and gives nothing when there is no such row.
    static std::shared_ptr<SquadInfo> FromSpawnId(const std::string& spawnDataId);

    /// Of the living, soldiers and heroes.
    float GetTotalHp() const;
    int GetLiveUnitCount() const;
    int GetTotalUnitCount() const { return int(unitHps.size()); }
    /// "living/all".
    std::string GetUnitConditionString() const;
    /// These two also add what is below 0.
    float GetCurrentUnitHp() const;
    float GetCurrentHeroHp() const;
    /// The mean of its heroes'.
    float GetSquadLeadership() const;
    /// Empty without a hero.
    std::string GetLeaderIdOrFirst() const;

    FactionType factionType = FactionType::Player;
    int stamina = 0;
    std::vector<SquadHeroInfo> heroInfos;
    /// Set for the squad of a Spawn row only.
    UnitType unitType = UnitType::Axe;
    std::string unitId;
    /// One for each soldier; at 0 or less he is dead.
    std::vector<float> unitHps;
    int injuredCount = 0;
    /// The `TeamIndex` of the player's team; -1 for an enemy.
    int selectedIdx = 0;
    bool isDead = false;

private:
    void AddHero(const std::string& id, int level);
    void SetSoldiers(const std::string& id, int count);
};

namespace KQFormula {

float GetSquadPower(const SquadInfo& info);
/// Above 0 when a does better against b than b against a.
float GetAffinityDiff_Squad(const SquadInfo& a, const SquadInfo& b);

}  // namespace KQFormula

}  // namespace hexfief
