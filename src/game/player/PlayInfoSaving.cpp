#include "engine/app/App.h"
#include "game/framework/AnalyticsManager.h"
#include "game/framework/NDebug.h"
#include "game/framework/ORVAExtension.h"
#include "game/player/PlayInfo.h"
#include "game/tables/TD.h"
#include "game/ui/Dialogs.h"
#include "game/ui/UIManager.h"

namespace hexfief {

/// The stored record, read as far as it can be, or a new one. A save whose record cannot be read at all, that holds
/// none beside other values, or whose progress cannot be read, is set aside for the one before it: a new game never
/// takes the place of progress. A record that had to be mended leaves its file aside as it was, so that a wrong mend
/// can be undone by hand.
PlayData PlayInfo::LoadRecord(bool& failed) {
    for (;;) {
        std::string fault = "it holds no record of the player";
        if (ORVAExtension::KeyExists(kSaveKey)) {
            try {
                bool mended = false;
                PlayData record = FromJson(ORVAExtension::LoadJson(kSaveKey), &mended);
                if (mended) ORVAExtension::KeepSaveAside("its record of the player had to be mended");
                return record;
            } catch (const std::exception& failure) {
                NDebug::LogError("Exception Load PlayInfo Failed");
                fault = Format("its record of the player cannot be read: {0}", failure.what());
                failed = true;
            }
        }
        if (!ORVAExtension::SetSaveAside(fault)) return New();
        failed = true;
    }
}

void PlayInfo::OnCreate() {
    PersistMonoSingleton::OnCreate();
    AnalyticsManager::LogInflow(Inflow::AssetPreload, Inflow::Start);
    bool failed = false;
    LoadInfoData(LoadRecord(failed));
    const char* outcome = failed ? AnalyticsCode::Fail : AnalyticsCode::Success;
    AnalyticsManager::Initialize(this, [this] {
        return AnalyticsUser{CreatedTime, CreatedVersion, CohortDay, PlayTime,         AdRevenue,
                             IapRevenue,  IapCount,       IsSkipAds, LastPurchaseDate, LastActiveTime};
    });
    AnalyticsManager::LogInflow(Inflow::AssetPreload, Inflow::End, outcome);
    Global<UIManager::TutorialRecord>().sawFTUEs = []() -> std::vector<int>& { return PlayInfo::Inst()->SawFTUEs; };
    // Once a frame, after everything in it, so that the record reaches the disk with the values stored beside it,
    // such as the stamina that the lord's step cost.
    ORVAExtension::SaveAtFrameEnd(WhileAlive(this, [this] {
        if (std::exchange(isDirty, false)) Save();
    }));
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
    const TileMap& map = Global<TileMap>();
    return map.saveBuildings && map.saveBuildings();
}

void PlayInfo::OnUpdate() {
    using std::chrono::days;
    PlayTime += Time::Delta();
    if (floor<days>(Calendar::Now()) > floor<days>(LastActiveTime)) {
        ++CohortDay;
        isDirty = true;
    }
    if (isBuildingsDirty && SaveBuildings()) isBuildingsDirty = false;
    TellWhetherSavingWorks();
}

void PlayInfo::TellWhetherSavingWorks() {
    // Each news stands until the player has closed it: a scene change that closes every panel shows it again later.
    const bool fails = ORVAExtension::SavingFails();
    if (fails == toldSavingFails || savingNews) return;
    const auto told = WhileAlive(this, [this, fails] { toldSavingFails = fails; });
    savingNews = Dialogs::Alert(TD::PopupString(fails ? "SaveFails" : "SaveWorksAgain"), told);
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
