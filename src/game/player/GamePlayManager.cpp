#include "game/player/GamePlayManager.h"

#include "game/field/BattleInfo.h"
#include "game/framework/EventManager.h"
#include "game/framework/NDebug.h"
#include "game/map/MapLightManager.h"
#include "game/map/MapPlayManager.h"
#include "game/map/Player.h"
#include "game/map/TileProperty.h"
#include "game/player/PlayInfo.h"
#include "game/tables/TD.h"
#include "game/ui/UIManager.h"

namespace hexfief {

HEXFIEF_COMPONENT(GamePlayManager);

void GamePlayManager::Describe(Schema<GamePlayManager>& schema) {
    schema.Field("sceneTransitionVolume", &GamePlayManager::sceneTransitionVolume).Required();
}

void GamePlayManager::OnStart() { dayNightCycle = TD::Config_Int(TD::ID_day_night_cycle); }

void GamePlayManager::OnUpdate() {
    if (!MapLightManager::Exists() || dayNightCycle == 0) return;
    dayTimer += Time::Delta();
    if (dayTimer < float(dayNightCycle)) return;
    dayTimer = 0;
    FlipDayTime();
    ApplyDayLight();
    ApplySight();
}

float GamePlayManager::DayTimer() const {
    if (dayNightCycle == 0) return 0;
    return (dayTimer + float(dayTime == DayTimeType::Night ? dayNightCycle : 0)) / float(2 * dayNightCycle);
}

void GamePlayManager::ApplyDayLight(bool skipTween) const {
    if (MapLightManager::Exists()) MapLightManager::Inst()->SetDayLight(dayTime, 3, skipTween, Ease::OutCubic);
}

void GamePlayManager::ApplySight() const {
    if (!MapPlayManager::Exists() || !MapPlayManager::Inst()->player) return;
    const Lord& lord = *PlayInfo::Inst()->PlayerLord;
    MapPlayManager::Inst()->player->SetViewRange(dayTime == DayTimeType::Night ? lord.NightSight() : lord.DaySight());
}

void GamePlayManager::EnterBattle_FromMap(Ref<TileProperty> tileProperty) {
    const auto& selected = PlayInfo::Inst()->SelectedTeams();
    const auto team = selected.empty() ? nullptr : PlayInfo::Inst()->GetUnitTeam(selected.front());
    if (!team) return NDebug::LogError("[GamePlayManager] no team is selected for the battle");

    const auto player = std::make_shared<SquadInfo>(), enemy = std::make_shared<SquadInfo>();
    player->InitFromUnitTeam(*team);
    enemy->InitFromMonsterId(tileProperty->ArrangedMonsterId());
    BattleInfo info = BattleInfo::Between(BattleEngageType::Map, tileProperty->Tile(), player, enemy);
    info.playerStartUnitCount = player->GetLiveUnitCount();
    info.enemyStartUnitCount = enemy->GetLiveUnitCount();
    EnterBattle(std::move(info));
}

void GamePlayManager::EnterBattle(BattleInfo info) {
    battleInfo = std::make_shared<BattleInfo>(std::move(info));
    sceneState = SceneStateType::Battle;
    LoadSceneAsync(BattleInfo::kScene);
}

void GamePlayManager::EndBattle_FromMap(Ref<TileProperty> property, bool isWin) {
    EventManager::RequestEvent(GameEvent::BATTLE_EndBattle_FromMap, {property, isWin});
}

Sequence GamePlayManager::CoLoadSceneAsync(std::string sceneName) {
    UIManager::Open("PopupLoading");
    for (const auto load = Scenes::Load(sceneName, SceneMode::Added); !load->done; co_await NextFrame()) {
        EventManager::RequestEvent(GameEvent::LoadingProgress, {load->progress});
    }
    co_await NextFrame();
    Run(CoDelayedCloseLoading(10));
}

Sequence GamePlayManager::CoDelayedCloseLoading(int frame) {
    co_await Frames(frame);
    UIManager::Close("PopupLoading");
}

}  // namespace hexfief
