/*
 * Runs a field from entry to exit. EnterField swaps the map for the field, fills fieldPlayInfo,
 * places the squads and starts listening; from then on OnUpdate counts the time down, and game
 * events lead to battles, the command menu or the end. The scene state decides who is in charge:
 * the clock runs only in the Field state, and a battle or a timeout changes that state to stop it.
 */
#include "game/field/FieldPlayManager.h"

#include "game/field/FieldResultManager.h"
#include "game/field/Squad.h"
#include "game/framework/AnalyticsManager.h"
#include "game/framework/NDebug.h"
#include "game/framework/SoundManager.h"
#include "game/map/MapCameraManager.h"
#include "game/map/MapPlayManager.h"
#include "game/map/TilemapManager.h"
#include "game/player/GamePlayManager.h"
#include "game/player/PlayInfo.h"
#include "game/tables/TD.h"
#include "game/ui/FxManager.h"
#include "game/ui/UIManager.h"

namespace hexfief {

HEXFIEF_COMPONENT(FieldPlayManager);

namespace {

/// Whoever has seen this tutorial group is shown a field's conditions as it opens.
constexpr int kFieldTutorialGroup = 1000;
/// Leads the enemy that the tutorial's steps tap.
constexpr std::string_view kTutorialEnemyHero = "hero_1007";

// Visits one cell: closes in on it, opens the panel with its condition, and draws back. The waits
// add up to 2.8 seconds, and a caller that awaits it can chain two visits without overlap.
Sequence ShowCondition(Vec3i cell, bool isVictory) {
    TilemapManager::Inst()->MoveCameraToTile(cell);
    EventManager::RequestEvent(GameEvent::ZoomCamera, {8.0f});
    co_await Seconds(0.5f);
    UIManager::Open("PanelResultCondition", {isVictory});
    co_await Seconds(2);
    EventManager::RequestEvent(GameEvent::ZoomCamera, {14.0f});
    co_await Seconds(0.3f);
}

}  // namespace

void FieldPlayManager::Describe(Schema<FieldPlayManager>& schema) {
    schema.Field("trUnitParent", &FieldPlayManager::trUnitParent).Required();
    schema.Field("squadTemplate", &FieldPlayManager::squadTemplate).Required();
    schema.Field("openingLead", &FieldPlayManager::openingLead);
}

// The field being tried is the one after the last cleared: with 2 cleared, it is 3. It is worked
// out on each call, so it moves on as soon as the cleared index does.
int FieldPlayManager::TryFieldIdx() { return PlayInfo::Inst()->ClearFieldIdx() + 1; }

std::vector<Ref<Squad>> FieldPlayManager::Squads() const { return trUnitParent->GetAllInChildren<Squad>(Search::All); }

void FieldPlayManager::EnterField() {
    const auto map = TilemapManager::Inst();
    const auto info = PlayInfo::Inst();
    // The index must fit both lists, so the shorter one decides: with 3 entries and 4 goals, 0 to
    // 2 are valid. A negative index turns into a huge size_t and is refused as well. Nothing has
    // been changed yet, so the map stays as it was.
    if (size_t(TryFieldIdx()) >= std::min(map->attack_cellPos.size(), map->enemy_main_cellPos.size())) {
        return NDebug::LogErrorFormat("[FieldPlayManager] stage {0} has no field {1}", info->Stage(), TryFieldIdx());
    }

    Object().SetActive(true);
    MapPlayManager::Inst()->Object().SetActive(false);
    GridGraph::Active()->Scan();
    FieldResultManager::Inst()->InitEnterField();
    // Replaces the whole record, so the squads and the clock of an earlier field are dropped
    // before this one is filled in.
    fieldPlayInfo = {};
    fieldPlayInfo.totalTime = fieldPlayInfo.remainTime = TD::Config_Float(TD::ID_field_limit_time);
    // The starting team has to be in place before the player's squads are spawned.
    if (IsOpeningField()) info->SetStartingTeam_Tutorial();
    SetFieldBuilding();
    SetFogOfWar();
    SpawnPlayerSquads();
    SpawnEnemySquads();

    // Removing first means that a second entry does not leave two listeners, which would handle
    // each event twice.
    EventManager::RemoveEventListener(this, &FieldPlayManager::OnGameEvent);
    EventManager::AddEventListener(this, &FieldPlayManager::OnGameEvent);
    UIManager::Open(kPanelFieldPlay);
    // Set once the squads stand on the field; until then OnUpdate takes no time off the clock and
    // contacts start no battle.
    GamePlayManager::Inst()->sceneState = SceneStateType::Field;
    SoundManager::Inst()->StartPlaylist(kPlaylist, 1);
    ShowField();
    AnalyticsManager::LogInflow(Inflow::Tutorial, Inflow::End, Inflow::BattleStart);
    EventManager::RequestEvent(GameEvent::MAP_EnterField);
}

void FieldPlayManager::ShowField() {
    EventManager::RequestEvent(GameEvent::MAP_OnNoTileClick);
    if (std::ranges::count(PlayInfo::Inst()->SawFTUEs, kFieldTutorialGroup) > 0) {
        Run(ShowBattleConditionSequence());
        return;
    }
    const auto map = TilemapManager::Inst();
    const Vec3 entry = map->CellToWorld(map->attack_cellPos[TryFieldIdx()]);
    const Vec3 goal = map->CellToWorld(map->enemy_main_cellPos[TryFieldIdx()]);
    // The camera looks from the entry towards the goal, but at most to the midpoint: with 10
    // between them and a lead of 8, it moves 5.
    const float lead = std::min(glm::distance(entry, goal) / 2, openingLead);
    MapCameraManager::Inst()->MoveCameraToPosition(entry + Normalized(goal - entry) * lead);
}

Sequence FieldPlayManager::ShowBattleConditionSequence() {
    co_await Seconds(0.1f);
    // The goal to win comes first, then the player's own entry, whose loss is the defeat shown.
    // EnterField has already checked the index against both lists.
    co_await ShowCondition(TilemapManager::Inst()->enemy_main_cellPos.at(TryFieldIdx()), true);
    co_await ShowCondition(TilemapManager::Inst()->attack_cellPos.at(TryFieldIdx()), false);
    UIManager::Open("PopupScreenFx", {ScreenFxType::MaptoField});
}

// The names are taken by value, because the sequence goes on after the caller's own strings may
// have gone.
Sequence FieldPlayManager::LoadSceneAsyncAndDeactivateCurrent(std::string sceneToLoad, std::string sceneToDeactivate) {
    const auto load = Scenes::Load(std::move(sceneToLoad), SceneMode::Added);
    co_await Until([&] { return load->done; });
    // Waits for the load, so the old scene stays in view until the new one can take its place.
    for (const auto& root : Scenes::Roots(sceneToDeactivate)) root->SetActive(false);
}

void FieldPlayManager::SetFogOfWar() { TilemapManager::Inst()->SetFogOfWars(PlayInfo::Inst()->ClearFieldIdx()); }

void FieldPlayManager::OnUpdate() {
    const auto play = GamePlayManager::Inst();
    // Leaving the Field state pauses the countdown, so a battle costs no field time. Stage 0 has
    // no limit and is skipped.
    if (play->sceneState != SceneStateType::Field || PlayInfo::Inst()->Stage() == 0) return;
    fieldPlayInfo.remainTime -= Time::Delta();
    if (fieldPlayInfo.remainTime > 0) return;
    // The flag is raised before the state changes, so it is already set when the change is
    // noticed. The new state also keeps this from running again on the next update.
    FieldResultManager::Inst()->Timeout = true;
    play->sceneState = SceneStateType::FieldToMap;
}

void FieldPlayManager::OnGameEvent(GameEvent gameEvent, const Values& values) {
    switch (gameEvent) {
        case GameEvent::FIELD_OnClick_PlayerSquad: return OnClickPlayerSquad(values[0].As<Ref<Squad>>());
        case GameEvent::FIELD_OnTriggerEnter_EngageSquad:
            Run(StartBattle(values[0].As<Ref<TileObject>>(), values[1].As<Ref<Squad>>(), values[2].As<Ref<Squad>>()),
                WhenHidden::Continue);
            return;
        case GameEvent::FIELD_ExitToMap_Win: return OnWin();
        case GameEvent::FIELD_ExitToMap_Lose:
        // Retiring shares the path of a loss: the field is finished as not won, and then the
        // return to the map is announced.
        case GameEvent::FIELD_ExitToMap_Retire:
            FinishField(false);
            EventManager::RequestEvent(GameEvent::FIELD_FISNISH_TO_MAP);
            return;
        case GameEvent::FTUE_event_field3:
        case GameEvent::FTUE_event_field8:
            if (fieldPlayInfo.PlayerSquads.empty()) return;
            // The tutorial's tap is sent as the event of a real one, so it comes back through this
            // method and opens the same menu.
            EventManager::RequestEvent(GameEvent::FIELD_OnClick_PlayerSquad, {fieldPlayInfo.PlayerSquads.front()});
            return;
        case GameEvent::FTUE_event_field5: return ClickTutorialEnemy(true);
        case GameEvent::FTUE_event_field10: return ClickTutorialEnemy(false);
        default: return;
    }
}

void FieldPlayManager::OnClickPlayerSquad(Ref<Squad> squad) {
    // With the menu open, a tap on another squad does not change the selection, though the tap is
    // still logged below.
    if (!UIManager::IsOpened(kPopupCommandMenu)) {
        selectedSquad = squad;
        UIManager::Open(kPopupCommandMenu, {squad});
    }
    AnalyticsManager::LogTutorialStart(Inflow::BattleTouchHero);
}

void FieldPlayManager::ClickTutorialEnemy(bool last) {
    auto squads = trUnitParent->GetAllInChildren<Squad>();
    std::erase_if(squads, [](Ref<Squad> squad) { return squad->info->GetLeaderIdOrFirst() != kTutorialEnemyHero; });
    if (squads.empty()) return;
    // Several squads may share this leader, so the tutorial's steps pick the last or the first of
    // them; with none the step does nothing.
    EventManager::RequestEvent(GameEvent::FIELD_OnClick_EnemySquad, {last ? squads.back() : squads.front()});
}

Sequence FieldPlayManager::StartBattle(Ref<TileObject> tile, Ref<Squad> playerSquad, Ref<Squad> enemySquad) {
    const auto play = GamePlayManager::Inst();
    // Set before the wait, so that the clock stops and the contact detectors ignore further
    // touches while the old scene is still unloading.
    play->sceneState = SceneStateType::Battle;
    // The field runs again a little before the last battle's scene has gone.
    co_await Until([] { return !Scenes::IsLoaded(BattleInfo::kScene); });

    // Made after the wait, so each side's starting health is summed as the battle begins, not at
    // the moment of contact.
    BattleInfo info = BattleInfo::Between(BattleEngageType::Field, tile, playerSquad->info, enemySquad->info);
    info.playerSqaud = playerSquad;
    info.enemySquad = enemySquad;
    PlayInfo::Inst()->SetDirty();
    play->EnterBattle(std::move(info));
}

void FieldPlayManager::UpdateRecentFightSquadHud() {
    const auto battle = GamePlayManager::Inst()->battleInfo;
    for (const auto& squad : {battle->playerSqaud, battle->enemySquad}) {
        // Either squad may be null here, as only a field battle fills them in, and then there is
        // nothing to refresh.
        if (squad) squad->UpdateHud();
    }
}

}  // namespace hexfief
