#pragma once

#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "game/tables/Enums.h"

namespace hexfief {

class TileProperty;

/// What the map asks of the quest engine, reached as `Global<QuestCalls>()`. The engine stands above the map, and sets
/// these when it is created.
struct QuestCalls {
    /// Whether the quest's start conditions hold now.
    std::function<bool(const std::string& id)> canStart;
    std::function<void(std::string id, bool isRandom)> startQuest;
    /// Starts a quest of the pub or the village on the tile, and gives its id.
    std::function<std::string(BuildingTileType type, Ref<TileProperty> property)> startBuildingQuest;
};

}  // namespace hexfief
