#include "game/player/GameManager.h"

#include "engine/app/App.h"
#include "engine/app/Services.h"
#include "engine/scene/Prefab.h"
#include "game/framework/AnalyticsManager.h"
#include "game/framework/NDebug.h"
#include "game/player/GamePlayManager.h"
#include "game/player/PlayInfo.h"
#include "game/player/debug/FpsCounter.h"
#include "game/tables/TD.h"

namespace hexfief {

HEXFIEF_COMPONENT(GameManager);

void GameManager::Describe(Schema<GameManager>& schema) { schema.Field("fpsCounter", &GameManager::fpsCounter); }

void GameManager::OnCreate() {
    PersistMonoSingleton::OnCreate();
    Services::RecordActivation();
}

void GameManager::OnPause(bool paused) {
    isGamePause = paused;
    if (!paused) Services::RecordActivation();
}

Sequence GameManager::Initialize() {
    // The read-out is a developer's: a player never sees it unless the debug console is asked for.
    if (fpsCounter && App::Options().debugConsole) fpsCounter->ToggleReadout();
    AnalyticsManager::LogInflow(Inflow::GameInit, Inflow::Start, Inflow::DtlGameManagerStart);

    AnalyticsManager::LogInflow(Inflow::CrashReporting, Inflow::Start);
    co_await NextFrame();
    const auto obstacle = Services::CheckCrashReporting();
    if (obstacle) {
        NDebug::LogErrorFormat("[GameManager] Crash reporting is unavailable: {0}", *obstacle);
    } else {
        Services::ReportUncaughtAsFatal();
    }
    AnalyticsManager::LogInflow(Inflow::CrashReporting, Inflow::End,
                                obstacle ? AnalyticsCode::Fail : AnalyticsCode::Success);

    isInitialized = true;
    AnalyticsManager::LogInflow(Inflow::GameInit, Inflow::End, Inflow::DtlGameManagerStart);
}

Sequence GameManager::LoadStage(int stageNumber, StepReport onStep) {
    if (!onStep) onStep = [](LoadStep) {};
    co_await Until(&PlayInfo::Exists);
    if (stageNumber == 0) stageNumber = 1;
    const auto stage = std::ranges::find(TD::Stages(), stageNumber, &StageDataRow::number);
    // The stage's map is the largest template that the load reads: it is read while the map scene comes up.
    if (stage != TD::Stages().end()) ReadTemplateAhead((*stage)->id);

    const auto map = Scenes::Load("Map", SceneMode::Whole);
    onStep(LoadStep::LoadMapScene);
    co_await Until([&] { return map->done; });

    if (stage == TD::Stages().end()) {
        NDebug::LogErrorFormat("[GameManager] LoadStage Error : StageData with Number {0} null", stageNumber);
        co_return;
    }

    onStep(LoadStep::LoadTilemap);
    co_await Global<MapLoad>().load((*stage)->id);
    // A map that did not load has said why; the fog and the combat scene have nothing to stand on.
    if (!Global<MapLoad>().loaded()) co_return;

    onStep(LoadStep::LoadCombatScene);
    const auto combat = Scenes::Load("CombatScene", SceneMode::Added);
    co_await Until([&] { return combat->done; });
    onStep(LoadStep::LoadComplete);
}

Sequence GameManager::LoadStageWithDelay(int stageNumber, float delay, StepReport onStep) {
    co_await Seconds(delay);
    co_await LoadStage(stageNumber, onStep);
}

}  // namespace hexfief
