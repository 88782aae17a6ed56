#include "engine/app/App.h"
#include "game/framework/AnalyticsManager.h"
#include "game/framework/NDebug.h"
#include "game/framework/ORVAExtension.h"
#include "game/map/TilemapManager.h"
#include "game/player/PlayInfo.h"
#include "game/tables/TD.h"

namespace hexfief {

void PlayInfo::OnCreate() {
    PersistMonoSingleton::OnCreate();
    AnalyticsManager::LogInflow(Inflow::AssetPreload, Inflow::Start);
    PlayData record = New();
    const char* outcome = AnalyticsCode::Success;
    try {
        if (ORVAExtension::KeyExists(kSaveKey)) record = FromJson(ORVAExtension::LoadJson(kSaveKey));
    } catch (const std::exception&) {
        NDebug::LogError("Exception Load PlayInfo Failed");
        outcome = AnalyticsCode::Fail;
    }
    LoadInfoData(std::move(record));
    AnalyticsManager::Initialize(this, [this] {
        return AnalyticsUser{CreatedTime, CreatedVersion, CohortDay, PlayTime,         AdRevenue,
                             IapRevenue,  IapCount,       IsSkipAds, LastPurchaseDate, LastActiveTime};
    });
    AnalyticsManager::LogInflow(Inflow::AssetPreload, Inflow::End, outcome);
}

void PlayInfo::LoadInfoData(PlayData record) {
    PlayData::operator=(std::move(record));
    passiveSkills.clear();
    if (DomainTents.empty()) {
        const int tents = TD::Config_Int(TD::ID_free_gacha_production_open);
        for (int slot = 0; slot < tents; ++slot) DomainTents[slot] = "domain_1";
    }
    if (std::exchange(isNew, false)) {
        CreatedTime = Calendar::Now();
        CreatedVersion = App::Version();
        Save();
    }
}

void PlayInfo::Save() {
    LastActiveTime = Calendar::Now();
    ORVAExtension::Save(kSaveKey, ToJson());
}

bool PlayInfo::SaveBuildings() {
    const auto tilemap = TilemapManager::Inst();
    if (tilemap) tilemap->SaveBuildTiles();
    return bool(tilemap);
}

void PlayInfo::OnUpdate() {
    using std::chrono::days;
    PlayTime += Time::Delta();
    if (floor<days>(Calendar::Now()) > floor<days>(LastActiveTime)) {
        ++CohortDay;
        isDirty = true;
    }
    if (std::exchange(isDirty, false)) Save();
    if (isBuildingsDirty && SaveBuildings()) isBuildingsDirty = false;
}

void PlayInfo::OnPause(bool paused) {
    // An app in the background may be killed without a word.
    if (!paused) return;
    Save();
    SaveBuildings();
}

void PlayInfo::OnQuit() {
    PersistMonoSingleton::OnQuit();
    Save();
}

}  // namespace hexfief
