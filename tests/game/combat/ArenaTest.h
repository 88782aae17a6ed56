/*
 * Opens the combat scene without the rest of the game and starts fights between armies given as
 * counts per unit id. The constructor loads the scene; a test then adjusts table rows and setUp,
 * and calls Open, Begin or Stand. Open stops at the panel, Begin goes on until the fight runs, and
 * Stand does the same with the units' behaviour switched off. Ours, Theirs and Fight read the
 * manager's current play info, so they follow the latest launch.
 */
#pragma once

#include "drive/CombatDriving.h"
#include "engine/behavior/BehaviorTree.h"
#include "engine/core/Time.h"
#include "game/combat/CombatManager.h"
#include "game/combat/CombatUnit.h"
#include "support/AppTest.h"
#include "support/TableRows.h"

namespace hexfief {

/// The combat scene opened alone.
class ArenaTest : public AppTest {
protected:
    ArenaTest() {
        LocalDb::Init();
        Scenes::LoadNow("CombatScene");
        Step();
    }

    static CombatManager& Combat() { return *CombatManager::Inst(); }
    static CombatPlayInfo& Fight() { return Combat().playInfo; }
    static CombatUnit& Ours(int index = 0) { return *Fight().playerUnits.at(index); }
    static CombatUnit& Theirs(int index = 0) { return *Fight().enemyUnits.at(index); }

    /// A unit of 1000 health whose every blow is 100, with no armour, luck or knock-back, and no reach.
    static CombatUnitDataRow& Plain(const std::string& id) {
        // The row is returned by reference, so a test can go on to change single figures after
        // these defaults.
        auto& row = EditRow<CombatUnitDataRow>(id);
        row.health = 1000;
        row.damage = 100;
        row.attackRange = row.armorFlat = row.armorRatio = row.critChance = row.knockbackChance = 0;
        return row;
    }

    /// Steps until the panel is open.
    void Open(IdCounts ours, IdCounts theirs, const std::vector<std::string>& cards = {}) {
        // Our army goes first and theirs second, each as a fresh copy, so one setUp can serve
        // several launches.
        setUp.unitSpawnInfo = {std::make_shared<IdCounts>(ours), std::make_shared<IdCounts>(theirs)};
        // Cleared so that a second launch in the same test does not inherit the earlier hand.
        setUp.spellCardInfos.clear();
        setUp.DealHand(cards);
        Combat().LaunchCombatScene(setUp);
        driver.UntilPanel("PanelCombat");
    }

    void Begin(IdCounts ours, IdCounts theirs, const std::vector<std::string>& cards = {}) {
        Open(ours, theirs, cards);
        UntilCombatBegins(driver);
    }

    /// The same, but nobody moves or strikes.
    void Stand(IdCounts ours, IdCounts theirs, const std::vector<std::string>& cards = {}) {
        Open(ours, theirs, cards);
        // The units exist once the panel is open, and the fight has not begun yet. Stopping them
        // in this gap keeps the positions and health that a test sets from being disturbed.
        for (const auto& unit : Scenes::FindAll<CombatUnit>()) {
            unit->Get<BehaviorTree>()->SetEnabled(false);
            // Switching the tree off does not undo a state it has already chosen, so that is reset
            // too.
            unit->info.behaviourState = BehaviourState::Idle;
        }
        UntilCombatBegins(driver);
    }

    // Kept as a member so that tests can change the map, the lord's figures or his skills before
    // they launch.
    CombatEnterInfo setUp{.combatMapId = "grassfield_day"};
};

}  // namespace hexfief
