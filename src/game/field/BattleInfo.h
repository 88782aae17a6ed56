#pragma once

#include "engine/core/Ref.h"
#include "game/field/SquadInfo.h"

namespace hexfief {

class Squad;
class TileObject;

/// Where a side-view battle began, and so where it returns.
enum class BattleEngageType { Map = 100, Field = 200 };

/// What the battle scene is told. A field battle shares the squads' own records, so its losses land in them.
struct BattleInfo {
    static constexpr const char* kScene = "BattleScene";

    static BattleInfo Between(BattleEngageType type, Ref<TileObject> tile, std::shared_ptr<SquadInfo> player,
                              std::shared_ptr<SquadInfo> enemy) {
        return {type, tile, player, enemy, player->GetTotalHp(), enemy->GetTotalHp(), 0, 0, {}, {}};
    }

    BattleEngageType battleEngageType = BattleEngageType::Map;
    /// Under the squads' midpoint, or the one that the monster holds.
    Ref<TileObject> tile;
    std::shared_ptr<SquadInfo> playerSquadInfo, enemySquadInfo;
    /// Each side's total health at the start.
    float playerUnitHp = 0;
    float enemyUnitHp = 0;
    /// Of a map battle only.
    int playerStartUnitCount = 0;
    int enemyStartUnitCount = 0;
    /// Of a field battle only.
    Ref<Squad> playerSqaud, enemySquad;
};

}  // namespace hexfief
