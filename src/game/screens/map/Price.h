#pragma once

#include <array>

#include "game/tables/Enums.h"

namespace hexfief {

struct BuildingDataRow;

/// What a building, an upgrade or a hero's level costs. Fractions are not charged.
struct Price {
    static constexpr std::array kResources{ResourceType::Gold, ResourceType::Wood, ResourceType::Iron};

    /// Of going from that row's level to the next.
    static Price Of(const BuildingDataRow* row);

    bool IsAffordable() const;
    /// Checks nothing, and marks the player's record.
    void Pay() const;

    /// In the order of `kResources`.
    std::array<float, 3> amounts{};
};

}  // namespace hexfief
