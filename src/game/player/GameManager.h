#pragma once

#include "game/framework/Singleton.h"

namespace hexfief {

class FpsCounter;

/// Finishes the app's start-up, and loads stages.
class GameManager final : public PersistMonoSingleton<GameManager> {
public:
    HEXFIEF_NESTED_ENUM(LoadStep, None, LoadMapScene, LoadTilemap, LoadCombatScene, LoadComplete);
    using StepReport = std::function<void(LoadStep)>;

    static void Describe(Schema<GameManager>& schema);

    /// Replaces all scenes with the stage's map and the combat scene. To be run on `GamePlayManager`, which outlives
    /// them. The map comes up by itself, from `AllTilesLoaded`.
    static Sequence LoadStage(int stageNumber, StepReport onStep = {});
    static Sequence LoadStageWithDelay(int stageNumber, float delay, StepReport onStep = {});

    /// The map's part of a stage load. The map stands above, and its loader sets these when it is created. Reached as
    /// `Global<GameManager::MapLoad>()`.
    struct MapLoad {
        /// Puts the stage's map into the map scene that has just loaded, and binds the fog to it.
        std::function<Sequence(std::string stageId)> load;
        /// Whether that map stands.
        std::function<bool()> loaded;
    };

    /// Whether the app is in the background.
    static bool IsGamePause() { return Exists() && Inst()->isGamePause; }
    bool IsInitialized() const { return isInitialized; }

    float GameSpeed = 1;
    /// Set by a stage clear; the map's start-up then puts the lord on the start point, and clears it.
    bool isStageChanged = false;

private:
    void OnCreate() override;
    void OnStart() override { Run(Initialize()); }
    void OnPause(bool paused) override;

    Sequence Initialize();

    Ref<FpsCounter> fpsCounter;
    bool isGamePause = false;
    bool isInitialized = false;
};

}  // namespace hexfief
