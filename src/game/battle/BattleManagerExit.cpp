/*
 * Takes a decided battle back to where it was started. `Exit` shows the map again and branches on
 * how the battle was engaged. A field battle is written into its two squads before the scene
 * starts to unload, while a map battle reaches the player's unit counts only once the scene is
 * gone. Both hand `UnloadScene` to the `GameManager`, so whatever is needed after the unloading
 * has to be captured beforehand.
 */
#include "engine/render/Texture.h"
#include "game/battle/BattleManager.h"
#include "game/field/FieldPlayManager.h"
#include "game/field/FieldResultManager.h"
#include "game/field/Outpost.h"
#include "game/field/SquadMovement.h"
#include "game/framework/NDebug.h"
#include "game/map/TilemapManager.h"
#include "game/player/GameManager.h"
#include "game/player/GamePlayManager.h"
#include "game/player/PlayInfo.h"
#include "game/tables/TD.h"
#include "game/ui/UIManager.h"

namespace hexfief {
namespace {

/// In distances between the two squads.
constexpr float kBeatenEnemyRetreat = 1.5f;
constexpr float kBattleCooldown = 2;

/// Soldiers who fell in this battle stay in the record with 0; those who fell earlier drop out.
void UpdateSquadInfo(SquadInfo& squad, const BattleManager::UnitList& units) {
    // Soldiers are listed afresh in spawn order, while heroes keep their entry and only have its
    // health replaced. A hero without an entry is not added: for the enemy that is logged, for the
    // player it passes silently.
    squad.unitHps.clear();
    for (const auto& unit : units) {
        if (!unit->IsHero()) {
            squad.unitHps.push_back(unit->CurHealth);
        } else if (const auto hero = std::ranges::find(squad.heroInfos, unit->id, &SquadHeroInfo::id);
                   hero != squad.heroInfos.end()) {
            hero->hp = unit->CurHealth;
        } else if (!unit->IsPlayer()) {
            NDebug::LogWarning("기존 데이터에 없는 새로운 영웅이 추가되었습니다. id : " + unit->id);
        }
    }
    // The flag is only ever set here, so a squad already marked dead stays so.
    if (squad.GetLiveUnitCount() == 0) squad.isDead = true;
}

/// The winner takes the tile; anyone else steps back.
void PartSquads(Squad& player, Squad& enemy, Vec3 tile, BattleWin win) {
    // Both places are read before either squad is sent off, so the two goals rest on the same
    // moment. With the player at x = 0 and the enemy at x = 2, a win sends the enemy to 2 + 2 *
    // 1.5 = 5, a loss sends the player to -2, and a draw sends them to -2 and 4.
    const Vec3 playerAt = player.Object().Position(), enemyAt = enemy.Object().Position();
    const Vec3 apart = enemyAt - playerAt;
    player.movement->GoTo(win == BattleWin::Win ? tile : playerAt - apart);
    enemy.movement->GoTo(win == BattleWin::Lose ? tile
                                                : enemyAt + apart * (win == BattleWin::Win ? kBeatenEnemyRetreat : 1));
    for (Squad* squad : {&enemy, &player}) {
        if (squad->info->GetLiveUnitCount() == 0) squad->Object().SetActive(false);
        // Winner and loser pay the same cost, and stamina stops at 0: a squad with 20 left that
        // owes 30 ends at 0.
        squad->info->stamina = std::max(squad->info->stamina - TD::Config_Int(TD::ID_field_stamina_cost_battle), 0);
        squad->isCannotBattleNow = true;
        squad->battleCooldown = kBattleCooldown;
    }
}

/// True when that was the enemy's main outpost.
bool CaptureOutpost(Vec3i cell) {
    // The first outpost on the cell decides. False also covers a tile without an outpost, one the
    // player already holds, and a captured outpost that is not the main one.
    for (const auto& outpost : FieldPlayManager::Inst()->fieldPlayInfo.Outposts) {
        if (outpost->Get<TileObject>()->cellPos != cell) continue;
        if (outpost->info.factionType == FactionType::Player) return false;
        outpost->SetFaction(FactionType::Player);
        return outpost->info.isMainOutpost;
    }
    return false;
}

// Counts through `squad->info`, so the records must be written back before the call. With no
// squads at all the answer is true.
bool AreAllPlayerSquadsDead() {
    return std::ranges::all_of(FieldPlayManager::Inst()->fieldPlayInfo.PlayerSquads,
                               [](const auto& squad) { return squad->info->GetLiveUnitCount() == 0; });
}

void WriteBackMapBattle(const BattleInfo& battle, int survivors, bool isWin) {
    // 30 soldiers at the start and 12 survivors make a loss of 18. More survivors than starters
    // would give a negative loss and so add units below; `std::exchange` logs that value and puts
    // 0 in its place.
    int lost = battle.playerStartUnitCount - survivors;
    if (lost < 0) NDebug::LogWarningFormat("0보다 작을 수 없습니다. playerUnitLose : {0}", std::exchange(lost, 0));
    const auto player = PlayInfo::Inst();
    const SquadInfo& squad = *battle.playerSquadInfo;
    // The test keeps the subscript from being used for a kind of unit the player has no entry for.
    if (player->Units().contains(squad.unitId)) {
        player->Units()[squad.unitId] = std::max(player->GetUnitCount(squad.unitId) - lost, 0);
    }
    // The same loss comes off twice, from the total of that unit and from the team that was sent,
    // as the two are counted separately. The slot may have no team.
    if (const auto team = player->GetUnitTeam(squad.selectedIdx)) team->UnitCount = std::max(team->UnitCount - lost, 0);
    GamePlayManager::Inst()->EndBattle_FromMap(battle.tile->Property(), isWin);
    player->SetDirty();
}

/// Runs on the game's manager, which outlives the battle's scene.
Sequence UnloadScene(Action afterwards) {
    co_await NextFrame();
    UIManager::Open("PopupLoading");
    const auto removal = Scenes::Unload(BattleInfo::kScene);
    Texture::GiveBackUndrawn();
    // The pass that sees the removal done reports 1.0 and then waits one more frame, so the full
    // bar comes before the popup closes.
    for (bool isDone = false; !isDone; co_await NextFrame()) {
        isDone = removal->done;
        EventManager::RequestEvent(GameEvent::LoadingProgress, {isDone ? 1.0f : removal->progress});
    }
    UIManager::Close("PopupLoading");
    Scenes::SetActive("Map");
    co_await NextFrame();
    // The field passes an empty action, having written its result already.
    if (afterwards) afterwards();
}

}  // namespace

void BattleManager::Exit() {
    // The order matters: a call before the result is known stops at the first test and leaves
    // `hasExited` untouched, so a later call can still go through.
    if (!result || std::exchange(hasExited, true)) return;
    ShowMap();
    battleInfo->battleEngageType == BattleEngageType::Map ? ExitToMap() : ExitToField();
}

void BattleManager::ExitToMap() {
    SceneStateType& state = GamePlayManager::Inst()->sceneState;
    if (state == SceneStateType::Battle) state = SceneStateType::Map;
    // A draw counts as a loss.
    GameManager::Inst()->Run(
        UnloadScene([battle = battleInfo, survivors = LivingSoldiers(PlayerUnits), isWin = result == BattleWin::Win] {
            WriteBackMapBattle(*battle, survivors, isWin);
        }));
}

void BattleManager::ExitToField() {
    const BattleInfo& battle = *battleInfo;
    // These come first because `PartSquads` and `AreAllPlayerSquadsDead` read the living through
    // `squad->info`, which must already point to the updated records.
    UpdateSquadInfo(*battle.playerSquadInfo, PlayerUnits);
    UpdateSquadInfo(*battle.enemySquadInfo, EnemyUnits);
    battle.playerSqaud->info = battle.playerSquadInfo;
    battle.enemySquad->info = battle.enemySquadInfo;
    const Vec3i cell = battle.tile->cellPos;
    PartSquads(*battle.playerSqaud, *battle.enemySquad, TilemapManager::Inst()->CellToWorld(cell), *result);

    const bool isWin = result == BattleWin::Win;
    // After a win only the enemy's main outpost ends the field. After a loss or a draw it ends
    // when no player squad has anyone living.
    const bool isFieldOver = isWin ? CaptureOutpost(cell) : AreAllPlayerSquadsDead();
    if (isFieldOver)
        (isWin ? FieldResultManager::Inst()->WinMainPost : FieldResultManager::Inst()->PlayerAllDie) = true;
    GamePlayManager::Inst()->sceneState = isFieldOver ? SceneStateType::FieldToMap : SceneStateType::Field;

    TilemapManager::Inst()->RequestRescan();
    FieldPlayManager::Inst()->UpdateRecentFightSquadHud();
    GameManager::Inst()->Run(UnloadScene({}));
}

}  // namespace hexfief
