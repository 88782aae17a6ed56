/*
 * Runs the clock that alternates day and night, and adds scenes behind a loading popup. Each
 * completed phase flips the time of day, then hands the new one to the map through the `DayLook`
 * hooks, which may be unset. A scene load sends its progress as events, and leaves closing the
 * popup to a second sequence.
 */
#include "game/player/GamePlayManager.h"

#include "engine/core/Time.h"
#include "game/framework/EventManager.h"
#include "game/tables/TD.h"
#include "game/ui/UIManager.h"

namespace hexfief {

HEXFIEF_COMPONENT(GamePlayManager);

void GamePlayManager::Describe(Schema<GamePlayManager>& schema) {
    schema.Field("sceneTransitionVolume", &GamePlayManager::sceneTransitionVolume).Required();
}

void GamePlayManager::OnStart() { dayNightCycle = TD::Config_Int(TD::ID_day_night_cycle); }

void GamePlayManager::OnUpdate() {
    if (const DayLook& look = Global<DayLook>(); !look.lit || !look.lit() || dayNightCycle == 0) return;
    dayTimer += Time::Delta();
    if (dayTimer < float(dayNightCycle)) return;
    dayTimer = 0;
    // Flipped first, as both calls below hand on `dayTime`.
    FlipDayTime();
    ApplyDayLight();
    ApplySight();
}

float GamePlayManager::DayTimer() const {
    if (dayNightCycle == 0) return 0;
    // With phases of 60 seconds, 15 seconds into the night give (15 + 60) / 120 = 0.625.
    return (dayTimer + float(dayTime == DayTimeType::Night ? dayNightCycle : 0)) / float(2 * dayNightCycle);
}

void GamePlayManager::ApplyDayLight(bool skipTween) const {
    if (const DayLook& look = Global<DayLook>(); look.light) look.light(dayTime, skipTween);
}

void GamePlayManager::ApplySight() const {
    if (const DayLook& look = Global<DayLook>(); look.sight) look.sight(dayTime);
}

Sequence GamePlayManager::CoLoadSceneAsync(std::string sceneName) {
    UIManager::Open("PopupLoading");
    for (const auto load = Scenes::Load(sceneName, SceneMode::Added); !load->done; co_await NextFrame()) {
        EventManager::RequestEvent(GameEvent::LoadingProgress, {load->progress});
    }
    co_await NextFrame();
    // Runs beside this sequence, so that whoever awaits the load does not wait out these frames
    // too.
    Run(CoDelayedCloseLoading(10));
}

Sequence GamePlayManager::CoDelayedCloseLoading(int frame) {
    co_await Frames(frame);
    UIManager::Close("PopupLoading");
}

}  // namespace hexfief
