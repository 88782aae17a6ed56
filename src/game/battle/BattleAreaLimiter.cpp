/*
 * Grows a wall's obstacle toward the middle of the field while a battle is running, and publishes
 * its inner edge in the shared `Edges`. The wall holds still while it is within a set distance of
 * the unit nearest to it, or while the gap to the other wall is below a minimum. A battle's setup
 * event resets the edges for both walls.
 */
#include "game/battle/BattleAreaLimiter.h"

#include "engine/core/Time.h"
#include "game/battle/BattleManager.h"
#include "game/framework/EventManager.h"
#include "game/player/GamePlayManager.h"
#include "game/tables/TD.h"

namespace hexfief {

HEXFIEF_COMPONENT(BattleAreaLimiter);

void BattleAreaLimiter::Describe(Schema<BattleAreaLimiter>& schema) {
    schema.Field("obstacle", &BattleAreaLimiter::obstacle).Required();
    schema.Field("otherObstacle", &BattleAreaLimiter::otherObstacle).Required();
    schema.Field("isLeftField", &BattleAreaLimiter::isLeftField);
}

void BattleAreaLimiter::OnEnable() { EventManager::AddEventListener(this, &BattleAreaLimiter::OnGameEvent); }

void BattleAreaLimiter::OnDisable() { EventManager::RemoveEventListener(this, &BattleAreaLimiter::OnGameEvent); }

void BattleAreaLimiter::OnBattleSetup() { Global<Edges>() = {}; }

void BattleAreaLimiter::OnGameEvent(GameEvent gameEvent, const Values&) {
    if (gameEvent == GameEvent::BATTLE_SETUP) OnBattleSetup();
}

void BattleAreaLimiter::OnUpdate() {
    const auto battle = BattleManager::Inst();
    if (!battle || battle->Units.empty() || GamePlayManager::Inst()->sceneState != SceneStateType::Battle) return;
    const float gap =
        std::abs(obstacle->center.x - otherObstacle->center.x) - obstacle->size.x / 2 - otherObstacle->size.x / 2;
    if (gap < TD::Config_Float(TD::ID_battle_zone_shrink_min_width)) return;

    // Measured in the direction in which this wall moves.
    const float inward = isLeftField ? 1 : -1;
    // For a right wall at 100 that is 40 wide this gives -100 + 20 = -80; multiplied by `inward`
    // again it is the true x of 80.
    const auto edge = [&] { return obstacle->center.x * inward + obstacle->size.x / 2; };
    float limit = battle->Units.front()->Position().x * inward;
    for (const auto& unit : battle->Units) {
        if (unit->IsAlive()) limit = std::min(limit, unit->Position().x * inward);
    }
    if (edge() + TD::Config_Float(TD::ID_battle_zone_shrink_damp) < limit) {
        // The centre stays where it is, so half of the growth shows at each side; doubling it
        // moves the inner edge by speed times time.
        obstacle->size.x += 2 * TD::Config_Float(TD::ID_battle_zone_shrink_speed) * Time::Delta();
    }
    (isLeftField ? Global<Edges>().LeftMostX : Global<Edges>().RightMostX) = edge() * inward;
}

}  // namespace hexfief
