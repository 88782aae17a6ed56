/*
 * Runs one combat from entry to exit as a chain of states. A CombatStart event turns the current
 * combat data into a CombatEnterInfo; Initialize builds the scene from it, waits for the spawners'
 * flags, shows the opening and switches to Play. From then on OnUpdate refreshes the positions in
 * playInfo, and a death that empties a side leads through the win or lose signal to Finish. The
 * closing click saves the result, and Dispose clears the scene and returns to the map. Without a
 * GamePlayManager the combat is a test, which has no such exit.
 */
#include "game/combat/CombatManager.h"

#include "engine/render/Texture.h"
#include "game/combat/CombatCameraController.h"
#include "game/combat/CombatSpawners.h"
#include "game/combat/CombatUnit.h"
#include "game/framework/EventManager.h"
#include "game/framework/NDebug.h"
#include "game/framework/SoundManager.h"
#include "game/map/MapPlayManager.h"
#include "game/map/ORVAFogOfWar.h"
#include "game/player/GamePlayManager.h"
#include "game/player/PlayInfo.h"
#include "game/ui/UIManager.h"

namespace hexfief {
namespace {

constexpr const char* kPanel = "PanelCombat";
constexpr float kOpeningPullBack = 1.5f;
constexpr float kZoomSeconds = 1.25f;
constexpr float kRevealSeconds = 1;
constexpr float kBannerSeconds = 1;
constexpr float kCoverSeconds = 0.25f;

void ShowFogOfWar(bool shown) {
    if (const auto fog = ORVAFogOfWar::Inst()) fog->enableFOWShaders = shown;
}

// Needs a GamePlayManager, so a test combat must not come here.
TransitionVolume& Cover() { return *GamePlayManager::Inst()->sceneTransitionVolume; }

}  // namespace

HEXFIEF_COMPONENT(CombatManager);

void CombatManager::Describe(Schema<CombatManager>& schema) {
    schema.Field("unitSpawner", &CombatManager::unitSpawner).Required();
    schema.Field("mapSpawner", &CombatManager::mapSpawner).Required();
    schema.Field("camController", &CombatManager::camController).Required();
    schema.Field("trEffects", &CombatManager::trEffects).Required();
    schema.Field("testOnlYGroup", &CombatManager::testOnlYGroup).Required();
    schema.Field("config_spawnDmgText", &CombatManager::config_spawnDmgText);
    schema.Field("config_spawnHitParticle", &CombatManager::config_spawnHitParticle);
    schema.Field("config_ableKnockback", &CombatManager::config_ableKnockback);
    schema.Field("config_dmgMultiplier", &CombatManager::config_dmgMultiplier);
    schema.Field("config_castingSlowMultiplier", &CombatManager::config_castingSlowMultiplier);
}

void CombatManager::OnCreate() {
    MonoSingleton::OnCreate();
    isTestCombatData = !Scenes::FindFirst<GamePlayManager>(Search::All);
    testOnlYGroup->SetActive(isTestCombatData);
    if (!isTestCombatData) camController->SetInactive_CamGroup();
    // Asked after MonoSingleton::OnCreate, so that a manager which is not the registered one does
    // not start combats too.
    if (IsRegistered()) EventManager::AddEventListener(this, &CombatManager::OnGameEvent);
}

void CombatManager::OnGameEvent(GameEvent gameEvent, const Values&) {
    if (gameEvent == GameEvent::CombatStart) LaunchCombatScene_Play();
}

void CombatManager::OnUpdate() {
    if (!IsPlaying()) return;
    playInfo.UpdateMinMaxPos();
    playInfo.UpdateMostBackUnits();
}

void CombatManager::LaunchCombatScene_Play() {
    const auto data = PlayInfo::Inst()->CurrentCombatData;
    LaunchCombatScene(data ? std::optional(CombatEnterInfo::From(*data)) : std::nullopt);
}

void CombatManager::LaunchCombatScene(std::optional<CombatEnterInfo> enterInfo) {
    if (!enterInfo) return Log::Error("initialize failed. combatEnterInfo is null");
    Run(Initialize(std::move(*enterInfo)));
}

Sequence CombatManager::Initialize(CombatEnterInfo enterInfo) {
    sceneState = CombatSceneState::Initializing;
    // A test combat may be launched over an earlier one, which is cleared away first.
    if (isTestCombatData) {
        UIManager::Close(kPanel);
        mapSpawner->DespawnMap();
        unitSpawner->DespawnUnits();
        camController->SetInactive_CamGroup();
        co_await Frames(2);
    } else {
        Cover().SetWeight(1, true);
    }
    ShowFogOfWar(false);
    SoundManager::Inst()->StartPlaylist("bgm_combat", 1);

    playInfo = {.spellCardInfos = enterInfo.spellCardInfos, .lordPassiveValues = LordPassiveValues(enterInfo)};
    // Reset before the spawners start: a flag raised earlier would be lost, and the wait below
    // would not end.
    initCheckInfo = {};
    mediator = {};
    ListenForResult();
    mapSpawner->SpawnMap_Play(enterInfo.combatMapId);
    unitSpawner->SpawnUnit_Play(enterInfo.unitSpawnInfo);
    co_await Until([this] { return initCheckInfo.spawnMap && initCheckInfo.spawnPlayer && initCheckInfo.spawnEnemy; });

    camController->SetActive_CamGroup();
    // OnUpdate does not do this before Play, and the camera places below depend on it.
    playInfo.UpdateMinMaxPos();
    camController->Zoom(camController->GetDynamicCamPos(kOpeningPullBack), false, Ease::Linear, 0);
    UIManager::Open(kPanel, false, {});
    if (!isTestCombatData) Cover().Play(1, 0, kRevealSeconds);
    // Takes 1.25 s while Play is 2 s away, so it has ended before the camera starts to follow the
    // units.
    camController->Zoom(camController->GetDynamicCamPos(1), true, Ease::Linear, kZoomSeconds);
    co_await Seconds(kRevealSeconds);

    sceneState = CombatSceneState::WaitToStart;
    EventManager::RequestEvent(GameEvent::COMBAT_Sequence_ShowStart);
    co_await Seconds(kBannerSeconds);

    EventManager::RequestEvent(GameEvent::COMBAT_Sequence_HideStart);
    // Must come before the checks below, since Finish turns away a result outside Play.
    sceneState = CombatSceneState::Play;
    SoundManager::Inst()->PlaySoundFX("battle_start_roar");
    // A side may have come with nobody, or have fallen to spells under the banner.
    EndIfWipedOut(true);
    // With both sides empty, the check above has already made it a defeat, and this one ends in
    // the warning of Finish.
    EndIfWipedOut(false);
}

void CombatManager::ListenForResult() {
    // On a relaunch the old handlers would otherwise run beside the new ones.
    StopListening();
    OnUnitDie.Connect(this, [this](CombatUnit& unit) { EndIfWipedOut(unit.info.isPlayer); });
    OnPlayerWin.Connect(this, [this] { Finish(CombatWinType::Win); });
    OnPlayerLose.Connect(this, [this] { Finish(CombatWinType::Lose); });
}

void CombatManager::StopListening() {
    OnUnitDie.Disconnect(this);
    OnPlayerWin.Disconnect(this);
    OnPlayerLose.Disconnect(this);
}

void CombatManager::EndIfWipedOut(bool isPlayer) {
    // The fallen unit must already count as dead when OnUnitDie is emitted, or the last death goes
    // unnoticed.
    if (playInfo.IsOneSideAllDead(isPlayer)) (isPlayer ? OnPlayerLose : OnPlayerWin).Emit();
}

void CombatManager::Finish(CombatWinType result) {
    const bool isWin = result == CombatWinType::Win;
    if (!IsPlaying()) {
        // No fault: a spell or an arrow that lands after the result comes here.
        return NDebug::LogWarningFormat(
            "[combat] player {0} event is called but sceneState is not Play. sceneState: {1}", isWin ? "win" : "lose",
            EnumName(sceneState));
    }
    // The first result stands, because leaving Play makes the guard above refuse later ones; it
    // also stops the camera's following.
    sceneState = CombatSceneState::WaitToTouchExit;
    playInfo.winType = result;
    EventManager::RequestEvent(isWin ? GameEvent::COMBAT_Sequence_ShowVictory : GameEvent::COMBAT_Sequence_ShowDefeat);
    SoundManager::Inst()->StopAllPlaylist(2);
    SoundManager::Inst()->PlaySoundFX(isWin ? "combat_victory" : "combat_defeat");
}

void CombatManager::OnClickEndCombat() {
    if (isTestCombatData) return;
    if (playInfo.winType == CombatWinType::NotFinished) {
        return NDebug::LogErrorFormat("[combat] combat winType: {0}", EnumName(playInfo.winType));
    }
    // Saved first, while the units still stand to be counted; Dispose removes them.
    SavePlayInfoToCurrentData();
    ExitCombatScene();
}

void CombatManager::SavePlayInfoToCurrentData() const {
    CombatEnterData& data = *PlayInfo::Inst()->CurrentCombatData;
    data.WinType = playInfo.winType;
    // After a defeat only the result is written, and the armies and cards stay as this combat
    // found them.
    if (data.WinType != CombatWinType::Win) return;
    data.AllyUnits = std::make_shared<IdCounts>(playInfo.Survivors(true));
    data.EnemyUnits = std::make_shared<IdCounts>(playInfo.Survivors(false));
    for (const auto& card : playInfo.spellCardInfos) {
        // Runs once for each card played, so two cards with one id mean two removals.
        if (card->isUsed) PlayInfo::Inst()->RemoveSpellcard(card->id);
    }
}

void CombatManager::ExitCombatScene() {
    if (!isTestCombatData) Run(Dispose());
}

Sequence CombatManager::Dispose() {
    Cover().Play(0, 1, kCoverSeconds);
    // The scene is taken down only once the cover has closed over it.
    co_await Seconds(kCoverSeconds);

    sceneState = CombatSceneState::Disposing;
    StopListening();
    mapSpawner->DespawnMap();
    unitSpawner->DespawnUnits();
    // Before the map's pages are read again.
    Texture::GiveBackUndrawn();
    co_await NextFrame();

    camController->SetInactive_CamGroup();
    ShowFogOfWar(true);
    UIManager::Close(kPanel);
    co_await NextFrame();

    SoundManager::Inst()->StartPlaylist("bgm_field", 1);
    // The cover is still closed here, as nothing in Dispose lifts it.
    MapPlayManager::Inst()->OnExitCombatScene();
}

Ref<GameObject> CombatManager::ShowEffect(Ref<GameObject> effectTemplate, Vec3 position, float seconds) {
    // Callers get a null ref when there is no template.
    if (!effectTemplate) return {};
    const Ref<GameObject> effect = InstantiateAt(effectTemplate, position, trEffects);
    effect->SetActive(true);
    DelayedCall(*effect, seconds, [effect] { Destroy(effect); });
    return effect;
}

}  // namespace hexfief
