/*
 * Gathers a single JSON snapshot of the player from several managers, adding the map's share only
 * once a tilemap manager exists.
 */
#include "drive/PlayerState.h"

#include "drive/Driver.h"
#include "engine/core/Format.h"
#include "game/map/TileProperty.h"
#include "game/map/TilemapManager.h"
#include "game/player/PlayInfo.h"
#include "game/player/StaminaManager.h"
#include "game/quest/QuestManager.h"

namespace hexfief {

Json PlayerState() {
    if (!PlayInfo::Exists()) throw DriveError("there is no player yet");
    Json state = PlayInfo::Inst()->Record().ToJson();
    if (!TilemapManager::Exists()) return state;
    state["quest"] = QuestManager::Inst()->CurrentQuestId();
    state["stamina"] = StaminaManager::Inst()->Stamina();
    for (const auto& [cell, tile] : TilemapManager::Inst()->buildingTiles) {
        // Only a tile with a property gets an entry, so when none has one the key is absent rather
        // than empty.
        if (tile->Property()) state["buildings"][ToText(cell)] = tile->Property()->Record();
    }
    return state;
}

}  // namespace hexfief
