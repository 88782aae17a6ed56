/*
 * Sets the frame rate and the language before the scene loads, then loads the manager templates
 * and creates one object from each. The completion callback counts the created managers, and
 * IsInitialized compares that count with the length of the path list.
 */
#include "game/framework/Initializer.h"

#include "engine/app/App.h"
#include "engine/storage/Storage.h"
#include "game/framework/NDebug.h"
#include "game/framework/ResourceManager.h"
#include "game/tables/VrbDataUtil.h"

namespace hexfief::Initializer {
namespace {

constexpr const char* initializePathList[] = {"Manager/Common/SoundManager", "Manager/Common/GameManager"};

/// Also the owner of the loads, which must outlive the launcher.
struct Progress : Referable {
    size_t initializeCount = 0;
};

void OnLoadAssetCompleted(Ref<GameObject> managerTemplate) {
    if (!managerTemplate) return;
    Instantiate(managerTemplate);
    // Counted after Instantiate, so a manager whose creation throws is not counted.
    ++Global<Progress>().initializeCount;
}

}  // namespace

void InitializeBeforeSceneLoad() {
    try {
        App::SetTargetFrameRate(60);
        const std::string language = Global<Storage>().Prefs().GetString("ORVA_GameLanguage", App::DeviceLanguage());
        // Only exactly "ko" gives true; a code such as "en" gives false.
        VrbDataUtil::SetLanguage(language == "ko");
    } catch (const std::exception& error) {
        NDebug::LogError("Exception InitializeBeforeSceneLoad");
        NDebug::LogException(error);
    }
}

void InitializeAfterSceneLoad() {
    for (const char* path : initializePathList) {
        ResourceManager::LoadAsset<GameObject>(path, Global<Progress>(), OnLoadAssetCompleted);
    }
}

// Follows the list's length: with two paths, it turns true at the second creation.
bool IsInitialized() { return Global<Progress>().initializeCount >= std::size(initializePathList); }

}  // namespace hexfief::Initializer
