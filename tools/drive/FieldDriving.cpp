/*
 * Plays a field by tapping squads, ring buttons and panels, and reads the game's state to decide
 * what to tap. `PlayField` loops over the scene state: in the field `Advance` gives one order, a
 * battle is sat through by `FinishBattle`, and another state is waited out until the map is back.
 * An order runs from `OpenOrders` through the choice of a target to the confirmation. Waits go
 * through `Await`, which turns a timeout into a `DriveError`.
 */
#include "drive/FieldDriving.h"

#include "drive/MapDriving.h"
#include "drive/TutorialDriving.h"
#include "engine/render/Camera.h"
#include "game/field/FieldPlayManager.h"
#include "game/field/FieldResultManager.h"
#include "game/field/PopupCommandMenu.h"
#include "game/field/SquadMovement.h"
#include "game/map/TilemapManager.h"
#include "game/player/Formulas.h"
#include "game/player/GamePlayManager.h"
#include "game/ui/UIManager.h"

namespace hexfief {
namespace {

/// Of a camera's glide, and of the pause in which a squad that has fought does not fight.
constexpr float kGlideSeconds = 1.1f;
constexpr float kCooldownSeconds = 2.1f;
/// Squads that stand this close may be in contact already, and only a new contact starts a battle.
constexpr float kContactDistance = 1.2f;

// Checks that the manager exists first, so it can be asked before a game is running.
bool IsState(SceneStateType state) { return GamePlayManager::Exists() && GamePlayManager::Inst()->sceneState == state; }

void Await(Driver& driver, const std::function<bool()>& condition, const char* failure, float seconds = 30) {
    if (!driver.Until(condition, seconds)) throw DriveError(failure);
}

Vec3 PositionOf(Ref<Squad> squad) { return squad->Object().Position(); }

/// The living squad of that side with the highest score.
Ref<Squad> BestSquad(FactionType side, const std::function<float(Ref<Squad>)>& score) {
    // A copy, so erasing from it leaves the game's own list alone.
    auto squads = FieldPlayManager::Inst()->Squads();
    std::erase_if(squads, [&](Ref<Squad> squad) { return squad->Faction() != side || squad->info->isDead; });
    // The maximum of an empty range is undefined, hence the test.
    return squads.empty() ? nullptr : std::ranges::max(squads, {}, score);
}

// The target is picked between the two taps: Move makes the ring ask for one, and Ok confirms it.
void Order(Driver& driver, Ref<Squad> squad, const Action& pickTarget) {
    OpenOrders(driver, squad);
    driver.TapUi("Ring/Move");
    pickTarget();
    driver.TapUi("PopupCommandMenu/Ok");
}

/// One order, and the wait until it is carried out or something comes of it.
void Advance(Driver& driver) {
    const auto squad = BestSquad(FactionType::Player, [](auto own) { return KQFormula::GetSquadPower(*own->info); });
    const auto enemy = MainGarrison();
    // With nobody left on one side there is no order to give, so the field is given up.
    if (!squad || !enemy) return RetireFromField(driver);
    // Waits for stamina. The next turn chooses the strongest squad afresh.
    if (squad->info->stamina <= 0) return driver.Wait(1);

    // An attack from here might make no new contact and so start no battle. The squad is marched
    // to `attack_cellPos` instead, and a later turn attacks once the gap is 1.2 or more.
    if (glm::distance(PositionOf(squad), PositionOf(enemy)) < kContactDistance) {
        OrderMarch(driver, squad, TilemapManager::Inst()->attack_cellPos.at(FieldPlayManager::TryFieldIdx()));
        return driver.Wait(1);
    }
    OrderAttack(driver, squad, enemy);
    // Where squads crowd, the tap may have picked another.
    const auto marches = [](Ref<Squad> own) {
        return !own->info->isDead && own->movement->moveType != Squad::MoveType::Stay;
    };
    const auto isOver = [&] {
        // The state is tested first, so the squads are read only while the field is on. A battle
        // that begins ends the wait as well as an arrival does.
        return !IsState(SceneStateType::Field) ||
               std::ranges::none_of(FieldPlayManager::Inst()->fieldPlayInfo.PlayerSquads, marches);
    };
    Await(driver, isOver, "the squad never arrives", 120);
}

}  // namespace

void UntilField(Driver& driver) {
    Await(driver, [] { return IsState(SceneStateType::Field); }, "no field is being played");
    driver.Wait(kGlideSeconds);
}

Ref<Squad> MainGarrison() {
    const auto map = TilemapManager::Inst();
    const Vec3 goal = map->CellToGround(map->enemy_main_cellPos.at(FieldPlayManager::TryFieldIdx()));
    // The distance is negated because the highest score wins: of squads 3 and 5 away, -3 beats -5.
    return BestSquad(FactionType::Enemy, [&](auto squad) { return -glm::distance(PositionOf(squad), goal); });
}

void TapSquad(Driver& driver, Ref<Squad> squad) {
    // Called for its scrolling; the point it gives is not used. The tap goes to the squad's own
    // position, read again afterwards since the squad may have moved meanwhile.
    PointOfCell(driver, TilemapManager::Inst()->WorldToCell(PositionOf(squad)));
    driver.Tap(Vec2(Camera::Main()->WorldToScreenPoint(PositionOf(squad))));
}

void OpenOrders(Driver& driver, Ref<Squad> squad) {
    TapSquad(driver, squad);
    const auto menu = UIManager::GetExistPanel<PopupCommandMenu>();
    // A menu that does not exist fails in the same way as a ring that is slow to open.
    Await(driver, [&] { return menu && menu->IsArrangeDone(); }, "the squad's ring does not open", 3);
}

void OrderAttack(Driver& driver, Ref<Squad> squad, Ref<Squad> enemy) {
    Order(driver, squad, [&] { TapSquad(driver, enemy); });
}

void OrderMarch(Driver& driver, Ref<Squad> squad, Vec3i cell) {
    Order(driver, squad, [&] { TapCell(driver, cell); });
}

void FinishBattle(Driver& driver) {
    constexpr const char* kExit = "PanelBattle/Exit";
    FollowTutorial(driver);
    // These are game seconds: 600 of them are 36000 frames, however fast they run.
    Await(driver, [] { return bool(Driver::Find(kExit)); }, "the battle does not end", 600);
    // The banner has to come to rest.
    driver.Wait(kGlideSeconds);
    driver.TapUi(kExit);
    // The loading popup counts too, since it would lie over whatever is tapped next.
    const auto hasGone = [] { return !Scenes::IsLoaded(BattleInfo::kScene) && !UIManager::IsOpened("PopupLoading"); };
    Await(driver, hasGone, "the battle's scene does not go");
}

bool PlayField(Driver& driver) {
    UntilField(driver);
    // Fetched while the field is being played, though its answer is read after the map is back.
    const auto result = FieldResultManager::Inst();
    while (!IsState(SceneStateType::Map)) {
        if (IsState(SceneStateType::Battle)) {
            FinishBattle(driver);
            // Back in the field, an attack within the cooldown would touch the enemy without
            // starting a fight.
            if (IsState(SceneStateType::Field)) driver.Wait(kCooldownSeconds);
        } else if (IsState(SceneStateType::Field)) {
            Advance(driver);
        } else {
            Await(driver, [] { return IsState(SceneStateType::Map); }, "the field does not end");
        }
    }
    Await(driver, [] { return !UIManager::IsOpened("PopupScreenFx"); }, "the field's end stays on the screen");
    return result->WinMainPost;
}

void RetireFromField(Driver& driver) {
    driver.TapUi("PanelFieldPlay/Retire");
    // `TapUi` throws at once when its button is not shown, so the question gets time to appear.
    driver.Wait(0.5f);
    driver.TapUi("Yes");
}

}  // namespace hexfief
