/*
 * Brings the map into play once its tiles are loaded, hands over to a combat and takes play back
 * afterwards, and settles what captures and monster battles leave behind. StartUp waits for the
 * tilemap, places the lord and moves the camera; BecomeReady then opens the panel and announces
 * MapPlayReady. PlayInfo::CurrentCombatData carries a combat across: OnExitCombatScene reads the
 * outcome and the surviving units from it. Results of other play arrive as events through
 * OnGameEvent.
 */
#include "game/map/MapPlayManager.h"

#include "engine/render/Texture.h"
#include "game/framework/EventManager.h"
#include "game/map/MapCameraManager.h"
#include "game/map/MapLightManager.h"
#include "game/map/Player.h"
#include "game/map/TileUI.h"
#include "game/map/TilemapManager.h"
#include "game/map/TilemapSaveAndLoader.h"
#include "game/player/GameManager.h"
#include "game/player/GamePlayManager.h"
#include "game/player/PlayInfo.h"
#include "game/ui/Dialogs.h"

namespace hexfief {

HEXFIEF_COMPONENT(MapPlayManager);

namespace {

constexpr const char* kMapPanel = "PanelMapPlay";

/// Where the lord was left, unless that is on another map or on no tile.
Vec3i TakeStartCell() {
    const auto map = TilemapManager::Inst();
    const Vec3i last = PlayInfo::Inst()->PlayerLord->LastPos;
    // Reading the flag also clears it, so it is read exactly once per start, whichever cell is
    // then chosen.
    const bool isStageChanged = std::exchange(GameManager::Inst()->isStageChanged, false);
    return isStageChanged || !map->GetTerrainTile(last) ? map->GetStartPointPos() : last;
}

void PayCombatExperience(PlayInfo& info) {
    int total = 0;
    // Counts the army as it stood before the fight: 3 units worth 10 and 2 worth 25 give 80. An id
    // without a row adds nothing.
    for (const auto& [unitId, count] : info.EnemyUnitsBefore) {
        if (const auto* unit = TD::CombatUnit(unitId)) total += count * unit->unitExp;
    }
    Lord& lord = *info.PlayerLord;
    const std::string& troopId = info.CurrentCombatData->EnemyTroopId;
    // A troop is listed once however often it is beaten, while both counters below rise with every
    // win.
    if (std::ranges::count(lord.WonEnemyTroopIds, troopId) == 0) lord.WonEnemyTroopIds.push_back(troopId);
    ++lord.WonEnemyCountForMainQuest;
    ++lord.WonEnemyCountForRandomQuest;
    lord.AddExp(total);
}

void Capture(const std::vector<Ref<TileProperty>>& buildings) {
    for (const auto& building : buildings) {
        building->SetFaction(FactionType::Player);
        for (const auto& tile : TilemapManager::Inst()->GetDomainTilesAround(building)) {
            if (tile->UI()) tile->UI()->SetState(*tile);
        }
    }
    PlayInfo::Inst()->SetBuildingsDirty();
    // Sent once, after the loop, so that listeners find every building of the list already in the
    // player's hands.
    EventManager::RequestEvent(GameEvent::DomainChanged);
}

void OfferMonsterReward(const MonsterDataRow& monster, Ref<GameObject> tile) {
    struct Reward {
        ResourceType type;
        int amount;
        const char* textId;
    };
    const std::array<Reward, 3> rewards{{{ResourceType::Gold, monster.victoryGold, "GoldPlus"},
                                         {ResourceType::Wood, monster.victoryWood, "WoodPlus"},
                                         {ResourceType::Iron, monster.victoryIron, "IronPlus"}}};
    const auto line = [](const Reward& r) { return r.amount > 0 ? Format(TD::PopupString(r.textId), r.amount) : ""; };
    if (std::ranges::none_of(rewards, [](const Reward& reward) { return reward.amount > 0; })) return;

    // The dialog may call this after the function has returned, so it holds copies of the rewards
    // and the tile.
    const auto pay = [rewards, tile] {
        for (const Reward& reward : rewards) {
            PlayInfo::Inst()->AddResource(reward.type, reward.amount);
            if (tile && reward.amount > 0) UIManager::CoinBurst(reward.type, reward.amount, tile);
        }
        PlayInfo::Inst()->SetDirty();
    };
    // A refused dialog would not call pay, so the reward is then paid at once. An amount of zero
    // leaves its line blank.
    if (!Dialogs::Alert(line(rewards[0]) + "\n" + line(rewards[1]) + "\n" + line(rewards[2]), pay)) pay();
}

void SettleMonsterBattle(Ref<TileProperty> tile, bool isWin) {
    if (!isWin) {
        Dialogs::AlertRow("MonsterDefeat");
        return;
    }
    // Has to come before ArrangeMonster clears the id by which the row is found. After a defeat
    // this is not reached, and the monster stays.
    if (const auto* monster = TD::Monster(tile->ArrangedMonsterId())) OfferMonsterReward(*monster, tile->Object());
    tile->ArrangeMonster("");
    tile->Init();
    // Refused behind the reward's dialog.
    Dialogs::AlertRow("MonsterVictory");
}

}  // namespace

void MapPlayManager::Describe(Schema<MapPlayManager>& schema) {
    schema.Field("goPP", &MapPlayManager::goPP).Required();
    schema.Field("playerTemplate", &MapPlayManager::playerTemplate).Required();
}

void MapPlayManager::OnCreate() {
    MonoSingleton::OnCreate();
    // The callback is global and may be called when this manager is gone or before StartUp has
    // made the player. It therefore looks both up at each call instead of capturing this.
    Global<GamePlayManager::DayLook>().sight = [](DayTimeType dayTime) {
        if (!Exists() || !Inst()->player) return;
        const Lord& lord = *PlayInfo::Inst()->PlayerLord;
        Inst()->player->SetViewRange(dayTime == DayTimeType::Night ? lord.NightSight() : lord.DaySight());
    };
}

// Listens only while enabled: an event delivered while the object is hidden is not handled here,
// so the map has to be shown before a result is announced to it.
void MapPlayManager::OnEnable() { EventManager::AddEventListener(this, &MapPlayManager::OnGameEvent); }

void MapPlayManager::OnDisable() { EventManager::RemoveEventListener(this, &MapPlayManager::OnGameEvent); }

void MapPlayManager::OnGameEvent(GameEvent gameEvent, const Values& values) {
    switch (gameEvent) {
        case GameEvent::AllTilesLoaded: return OnAllTilesLoaded();
        case GameEvent::FIELD_FISNISH_TO_MAP:
            if (!values.empty()) Capture(values[0].As<std::vector<Ref<TileProperty>>>());
            return;
        case GameEvent::BATTLE_EndBattle_FromMap:
            return SettleMonsterBattle(values[0].As<Ref<TileProperty>>(), values[1].As<bool>());
        case GameEvent::TentAdded: return StartProdFreeCommonGacha(values[0].As<int>());
        case GameEvent::StartProdRareGacha: return StartProdFreeRareGacha();
        case GameEvent::StartProdEpicGacha: return StartProdFreeEpicGacha();
        default: return;
    }
}

void MapPlayManager::OnAllTilesLoaded() {
    // An open panel means that the map is already up, so it is only shown again; a second StartUp
    // would move the lord and the camera.
    if (PanelMapPlay && UIManager::IsOpened(kMapPanel)) {
        PanelMapPlay->Object().SetActive(true);
    } else {
        Run(StartUp());
    }
    StartCountdowns();
}

Sequence MapPlayManager::StartUp() {
    GamePlayManager::Inst()->ApplyDayLight(true);
    co_await NextFrame();
    co_await Until([] { return TilemapSaveAndLoader::Inst()->TilemapLoaded(); });
    co_await Frames(2);

    const auto map = TilemapManager::Inst();
    const Vec3i cell = TakeStartCell();
    if (!player) player = Instantiate<Player>(playerTemplate);
    player->PlaceAt(cell);
    // Comes after the player is made, because the sight callback set in OnCreate does nothing
    // without one.
    GamePlayManager::Inst()->ApplySight();

    map->AddPenaltyToTilemap();
    GridGraph::Active()->Scan();

    // Both branches have to reach BecomeReady, as nothing else sets isReady. WhileAlive drops the
    // call if this object is gone before the camera arrives.
    if (map->GetTerrainTile(cell)) {
        map->MoveCameraToTile(cell, WhileAlive(this, [this] { BecomeReady(); }));
    } else {
        BecomeReady();
    }
}

void MapPlayManager::BecomeReady() {
    UIManager::Close("PanelTitle");
    UIManager::Close("PopupStageClear");
    UIManager::Close("PanelFieldPlay");
    PanelMapPlay = UIManager::Open(kMapPanel);
    // Set, like PanelMapPlay, before MapPlayReady goes out, so that listeners find both in place.
    isReady = true;
    // The title has gone.
    Texture::GiveBackUndrawn();
    EventManager::RequestEvent(GameEvent::MapPlayReady);
}

void MapPlayManager::CheatNextMap() {
    UIManager::CloseAllPanel();
    // Runs on GamePlayManager, so the load does not depend on this object, which belongs to the
    // map being left.
    GamePlayManager::Inst()->Run(GameManager::LoadStage(2));
}

void MapPlayManager::ShowMap(bool shown) {
    MapCameraManager::Inst()->SetCamerasActive(shown);
    // The search has to take in inactive groups too, or those hidden by an earlier call would not
    // be found when the map is shown again.
    for (const auto& map : Scenes::FindAll<TilemapGroup>(Search::All)) map->Object().SetActive(shown);
    goPP->SetActive(shown);
    MapLightManager::Inst()->Object().SetActive(shown);
}

void MapPlayManager::OnEnterCombatScene() {
    ShowMap(false);
    UIManager::CloseAllPanel();
    // The combat's pages are first drawn in the next frame.
    Texture::GiveBackUndrawn(Texture::Frame::This);
    EventManager::RequestEvent(GameEvent::CombatStart);
    Scenes::SetActive("CombatScene");
    // ShowMap leaves the avatar alone, so it is hidden here and shown again in OnExitCombatScene.
    player->Object().SetActive(false);
}

void MapPlayManager::OnExitCombatScene() {
    PlayInfo& info = *PlayInfo::Inst();
    const auto combat = info.CurrentCombatData;
    // No enemy left counts as a win, even if the lord's own units are gone as well.
    const bool isWin = combat->EnemyUnits->empty();

    ShowMap(true);
    GamePlayManager::Inst()->sceneTransitionVolume->Play(1, 0, 0.5f);
    Scenes::SetActive("Map");
    PanelMapPlay = UIManager::Open(kMapPanel);
    if (isWin) PayCombatExperience(info);
    player->Object().SetActive(true);
    TilemapManager::Inst()->MoveCameraToTile(player->Pos());
    // The survivors become the squad after a defeat too. SetDirty follows, so the losses are saved
    // together with any experience paid above.
    info.SquadUnits = *combat->AllyUnits;
    info.SetDirty();

    EventManager::RequestEvent(GameEvent::CombatEnd);
    EventManager::RequestEvent(isWin ? GameEvent::CombatWin : GameEvent::CombatLose);
    if (isWin) Run(OpenPopupDeath());
}

Sequence MapPlayManager::OpenPopupDeath() {
    // Gives popups raised by the win a frame to open; a wait for one that is not open yet could
    // end at once.
    co_await NextFrame();
    co_await UIManager::UntilClosed("PopupCommon");
    co_await UIManager::UntilClosed("PopupLevelUp");
    const auto info = PlayInfo::Inst();
    UIManager::Open("PopupDeath", {info->SquadUnitsBefore, *info->CurrentCombatData->AllyUnits});
}

}  // namespace hexfief
