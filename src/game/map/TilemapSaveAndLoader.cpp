/*
 * Swaps one stage map for another. On creation the loader hands `GameManager` two functions, one
 * that performs the swap and one that tells whether a map stands, so the stage load can drive it.
 * The swap destroys the old map, waits until its registry has gone, and only then instantiates the
 * new one. The other entry point resets the play state first and starts the whole stage load.
 */
#include "game/map/TilemapSaveAndLoader.h"

#include "game/framework/AddressableResource.h"
#include "game/framework/NDebug.h"
#include "game/map/ORVAFogOfWar.h"
#include "game/map/TilemapManager.h"
#include "game/player/GameManager.h"
#include "game/player/GamePlayManager.h"
#include "game/player/PlayInfo.h"
#include "game/tables/TD.h"
#include "game/ui/UIManager.h"

namespace hexfief {
namespace {

void LogMissingMap(const std::string& stageId) {
    NDebug::LogError("Failed to load TilemapGroup from prefab. Check the path: " + stageId);
}

}  // namespace

HEXFIEF_COMPONENT(TilemapGroup);
HEXFIEF_COMPONENT(TilemapSaveAndLoader);

void TilemapGroup::Describe(Schema<TilemapGroup>& schema) { schema.Field("description", &TilemapGroup::description); }

void TilemapSaveAndLoader::OnCreate() {
    MonoSingleton::OnCreate();
    Global<GameManager::MapLoad>() = {LoadForStage, [] { return Inst()->TilemapLoaded(); }};
}

Sequence TilemapSaveAndLoader::LoadForStage(std::string stageId) {
    const auto loader = Inst();
    loader->RemoveMapAndLoadTilemap_PlayMode_Async(std::move(stageId));
    // A missing map ends the sequence as well, so the wait is for its end and `TilemapLoaded()`
    // then tells success from failure.
    co_await Until([loader] { return !loader->IsReplacing(); });
    if (loader->TilemapLoaded()) Scenes::FindFirst<ORVAFogOfWarStarter>()->Init();
}

void TilemapSaveAndLoader::RemoveMapAndLoadTilemap_PlayMode_Async(std::string stageId) {
    tilemaploaded = false;
    // A newer request cancels the one under way, so two of them can't both put up a map.
    replacing.Stop();
    replacing = Run(Replace(std::move(stageId)), WhenHidden::Continue);
}

Sequence TilemapSaveAndLoader::Replace(std::string stageId) {
    for (const auto& map : Scenes::FindAll<TilemapGroup>(Search::All)) Destroy(map->Object());
    // The old registry must have gone, or the new one would be taken for a duplicate.
    do {
        co_await NextFrame();
    } while (TilemapManager::Exists());
    const auto mapTemplate = AddressableResource::TryLoad<GameObject>(stageId);
    if (!mapTemplate) {
        LogMissingMap(stageId);
        co_return;
    }
    // The name matters: `TilemapManager` compares its object's name with the saved stage to decide
    // whether the saved buildings belong here.
    Instantiate(mapTemplate)->SetName(stageId);
    tilemaploaded = true;
}

void TilemapSaveAndLoader::RemoveMapAndLoadTilemap_PlayMode_NoneAsync(const std::string& key) {
    const StageDataRow* stage = TD::Stage(key);
    // An unknown key returns before any state changes, so the present map stays usable.
    if (!stage) return LogMissingMap(key);
    tilemaploaded = false;
    UIManager::CloseAllPanel();
    GameManager::Inst()->isStageChanged = true;
    // A cell of the old map means nothing on the next one.
    PlayInfo::Inst()->PlayerLord->LastPos = Lord::kNoCell;
    GamePlayManager::Inst()->Run(GameManager::LoadStage(stage->number));
}

}  // namespace hexfief
