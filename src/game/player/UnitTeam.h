#pragma once

#include <string>
#include <vector>

#include "game/tables/Enums.h"

namespace hexfief {

/// A formation team: up to three heroes and one kind of soldier.
struct UnitTeam {
    static constexpr size_t kMaxHeroes = 3;

    /// Nothing happens to a full team, or for a hero that is in it.
    void AddHero(const std::string& heroId);
    void RemoveHero(int index);
    /// Replaces the soldiers.
    void AddUnit(std::string id, int count);
    void RemoveUnit() { AddUnit({}, 0); }
    /// The soldier classes that the heroes can lead, in the order in which they unlock them.
    std::vector<UnitType> GetActiveUnitTypes() const;
    bool CanLead(UnitType type) const;

    /// What the selection and every lookup know the team by; never its position in a list.
    int TeamIndex = 0;
    /// The leader first.
    std::vector<std::string> HeroIds;
    std::string UnitId;
    int UnitCount = 0;
};

}  // namespace hexfief
