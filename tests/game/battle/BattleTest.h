/*
 * Builds squads in memory, sends them into a battle over a map tile and gives tests short ways to
 * steer it. A test calls MakeSquad for each side and then Start, which returns once the battle
 * panel is open. The other helpers reach through BattleManager::Inst() into the running battle, so
 * they belong after Start.
 */
#pragma once

#include "../field/FieldTest.h"
#include "engine/behavior/BehaviorTree.h"
#include "game/battle/BattleManager.h"

namespace hexfief {

/// Battles fought for the castle's tile, between squads that the test makes up.
class BattleTest : public FieldTest {
protected:
    static std::shared_ptr<SquadInfo> MakeSquad(std::vector<std::string> heroes, const std::string& unitId, int count) {
        const auto squad = std::make_shared<SquadInfo>();
        squad->InitFromUnitTeam({kTeam, std::move(heroes), unitId, count});
        return squad;
    }

    void Start(std::shared_ptr<SquadInfo> player, std::shared_ptr<SquadInfo> enemy, Ref<TileObject> tile = {}) {
        // MakeSquad gives both squads the same team, so the enemy's faction is set here, before
        // the battle reads it.
        enemy->factionType = FactionType::Enemy;
        BattleInfo info =
            BattleInfo::Between(BattleEngageType::Map, tile ? tile : Map().GetMainCastle(), player, enemy);
        // Filled in while info is still whole: the next statement moves it away.
        info.playerStartUnitCount = player->GetLiveUnitCount();
        GamePlayManager::Inst()->EnterBattle(std::move(info));
        driver.UntilPanel("PanelBattle");
    }

    /// Nobody acts from now on, and blows have no spread.
    static void Freeze() {
        SetConfig("battle_random_damage_min_range", "1");
        SetConfig("battle_random_damage_max_range", "1");
        for (const auto& unit : Battle().Units) {
            // With its tree off a unit takes no new decision, but a path it already has must be
            // dropped as well.
            unit->Get<BehaviorTree>()->SetEnabled(false);
            unit->agent->ResetPath();
            unit->statusData.knockBackChance = 0;
        }
    }

    static void Kill(FieldUnit& victim) {
        // The two sides carry opposite team numbers, so negating the victim's gives its foes. The
        // search result is used unchecked: at least one foe must be alive to deal the blow.
        const auto& foes = Battle().Team(-victim.TeamNumber);
        Battle().FieldUnitDamaged(**std::ranges::find_if(foes, [](auto foe) { return foe->IsAlive(); }), victim,
                                  {1e6f});
    }

    void TimeOut() {
        Battle().OnBattleEnd.Emit();
        Step();
    }

    static BattleManager& Battle() { return *BattleManager::Inst(); }
    static FieldUnit& Ours(int index) { return *Battle().PlayerUnits.at(index); }
    static FieldUnit& Theirs(int index) { return *Battle().EnemyUnits.at(index); }
};

}  // namespace hexfief
