#pragma once

#include "engine/core/Signal.h"
#include "game/combat/CombatInfo.h"
#include "game/combat/CombatMediator.h"
#include "game/framework/Singleton.h"
#include "game/tables/GameEvent.h"

namespace hexfief {

class CombatCameraController;
class CombatMapSpawner;
class CombatUnitSpawner;

/// Nothing enters Pause: the menu stops the clock instead.
HEXFIEF_ENUM(CombatSceneState, NotInitialized, Initializing, Play, Pause, WaitToStart, WaitToTouchExit, Disposing);

/// Runs one combat after another in the combat scene, which stays loaded beside the map.
class CombatManager final : public MonoSingleton<CombatManager> {
public:
    static void Describe(Schema<CombatManager>& schema);

    /// Begins the combat of `PlayInfo::CurrentCombatData`.
    void LaunchCombatScene_Play();
    void LaunchCombatScene(std::optional<CombatEnterInfo> enterInfo);
    /// Once there is a result, writes it back and returns to the map.
    void OnClickEndCombat();
    /// Only a win costs units and cards.
    void SavePlayInfoToCurrentData() const;
    void ExitCombatScene();

    bool IsPlaying() const { return sceneState == CombatSceneState::Play; }
    /// Shows an effect for that long at a point of the drawn space. Nothing without a template.
    Ref<GameObject> ShowEffect(Ref<GameObject> effectTemplate, Vec3 position, float seconds);

    Ref<CombatUnitSpawner> unitSpawner;
    Ref<CombatMapSpawner> mapSpawner;
    Ref<CombatCameraController> camController;
    /// Holds arrows and effects. It is hidden with the cameras, so nothing of a combat lingers over the map.
    Ref<GameObject> trEffects;
    bool config_spawnDmgText = false, config_spawnHitParticle = false, config_ableKnockback = false;
    float config_dmgMultiplier = 1;
    /// The time scale while a card is held.
    float config_castingSlowMultiplier = 0.2f;
    /// A debug aid: every played card returns.
    bool isRefillCard = false;
    /// The scene was opened without the game around it. Such a combat is never left.
    bool isTestCombatData = false;

    CombatMediator mediator;
    CombatPlayInfo playInfo;
    CombatInitializeCheckInfo initCheckInfo;
    CombatSceneState sceneState = CombatSceneState::NotInitialized;

    /// At every hit that leaves a unit without health.
    Signal<CombatUnit&> OnUnitDie;
    Signal<> OnPlayerWin, OnPlayerLose;

private:
    void OnCreate() override;
    void OnUpdate() override;
    /// The map announces `CombatStart` when it hands over.
    void OnGameEvent(GameEvent gameEvent, const Values& values);

    Sequence Initialize(CombatEnterInfo enterInfo);
    Sequence Dispose();
    void ListenForResult();
    void StopListening();
    void EndIfWipedOut(bool isPlayer);
    void Finish(CombatWinType result);

    /// The services that the launcher would have brought.
    Ref<GameObject> testOnlYGroup;
};

}  // namespace hexfief
