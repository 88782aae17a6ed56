/*
 * Plays combats from the world map through to their consequences: the walk to a guarded chest, the
 * fight, the return and the saved game. PlaceArmy sets the guard and Attack walks into it, after
 * which the driving helpers finish and leave the combat. Results are compared with the player's
 * info, in one test after a restart from disk, so that saved data is judged and not memory.
 */
#include "drive/CombatDriving.h"
#include "drive/Script.h"
#include "engine/core/Time.h"
#include "engine/render/text/TextRenderer.h"
#include "game/battle/TxtSpawner.h"
#include "game/combat/CombatManager.h"
#include "game/combat/CombatUnit.h"
#include "game/map/MapObject.h"
#include "game/map/ORVAFogOfWar.h"
#include "game/player/GamePlayManager.h"
#include "game/player/StaminaManager.h"
#include "game/tables/TD.h"
#include "support/MapTest.h"

namespace hexfief {
namespace {

/// Combats in the whole game, by touch.
class CombatPlaysTest : public MapTest {
protected:
    // One card of each goal that HasLanded knows, with a count of one, so a full cast brings the
    // total to 0.
    void PreparePlayer(PlayInfo& info) override {
        info.Spellcards = {{"spell_002", 1}, {"spell_006", 1}, {"spell_009", 1}, {"spell_013", 1}};
    }

    /// A chest beside the lord, with that army on guard.
    Ref<MapObject> PlaceArmy(const std::string& troopId, const std::string& battlefield = "none") {
        // The shared chest row is changed before the object is spawned from it. The value of 180
        // is the gold that the winning test looks for.
        auto& row = EditRow<MapObjectDataRow>("chest_1");
        row.monsterId = troopId;
        row.value = "180";
        row.battleBackground = battlefield;
        const auto chest = Spawn("{name: Chest, include: MapObject, components: {MapObject: {objectId: chest_1}}}",
                                 Map().trsMapObjects);
        chest->SetPosition(Map().CellToWorld(cell));
        Step(2);
        return chest->Get<MapObject>();
    }

    // Reaching the chest's cell is what starts the combat; there is no separate command for it.
    void Attack() {
        WalkTo(cell);
        UntilCombatBegins(driver);
    }

    /// Starts again on what the data folder holds now: nothing that the game writes as it quits survives.
    void KillAndRestart() {
        namespace fs = std::filesystem;
        // The copy is made while the app still runs. Its shutdown may write to the folder, so the
        // folder is emptied and refilled from the copy after the app is gone and before the new
        // one reads it.
        const TempFolder asItStood;
        fs::copy(dataFolder.Path(), asItStood.Path(), fs::copy_options::recursive);
        app.reset();
        fs::remove_all(dataFolder.Path());
        fs::copy(asItStood.Path(), dataFolder.Path(), fs::copy_options::recursive);
        app = std::make_unique<App>(options);
        driver.start();
    }

    const Vec3i cell{7, 6, 0};
};

/// Whether a card of that goal has just struck: its number shows, or its effect lies on a unit of the side it aims at.
bool HasLanded(SpellGoalType goal) {
    // Numbers are told apart by colour: pure red for damage and pure green for healing.
    const auto shows = [](Color color) {
        return std::ranges::any_of(TxtSpawner::Inst()->Object().GetAllInChildren<TextRenderer>(),
                                   [&](const auto& number) { return number->color == color; });
    };
    // Buffs are looked for on the player's side and debuffs on the enemy's. One unit with the
    // effect is enough.
    const auto carries = [](bool isPlayer, SpellValueType type) {
        return std::ranges::any_of(CombatManager::Inst()->playInfo.Side(isPlayer), [&](const auto& unit) {
            return std::ranges::count(unit->info.efxs, type, &CombatStatusEffect::valueType) > 0;
        });
    };
    switch (goal) {
        case SpellGoalType::Damage: return shows({1, 0, 0, 1});
        case SpellGoalType::Heal: return shows({0, 1, 0, 1});
        case SpellGoalType::Buff: return carries(true, SpellValueType::IncPctDamage);
        case SpellGoalType::Debuff: return carries(false, SpellValueType::DecPctMoveSpeed);
    }
    return false;
}

// Adds up the counts over the ids, so {a: 2, b: 3} gives 5 and an empty map gives 0.
int CountOf(const IdCounts& counts) {
    int total = 0;
    for (const auto& [id, count] : counts) total += count;
    return total;
}

TEST_F(CombatPlaysTest, AWinCostsTheFallenAndTheCardsAndPaysExperienceAndTheChest) {
    // Foes that outlast the damage card, so that every card still finds one.
    EditRow<CombatUnitDataRow>("monster_goblin").health = TD::SpellCard("spell_002")->value_1 + 1000;
    const auto chest = PlaceArmy("army_goblins");
    // Counted before the fight, as the figure that the losses are measured against.
    const int squad = CountOf(Info().SquadUnits);
    Attack();
    // The front rank comes worn out, so that some fall however the units are tuned.
    for (const int i : {0, 1, 2}) CombatManager::Inst()->playInfo.playerUnits.at(i)->info.remainHealth = 1;
    Wait(3);
    std::set<SpellGoalType> landed;
    while (!CardsInHand().empty()) {
        const auto card = CardsInHand().front();
        // Looked up before the cast, while the card is still in the hand.
        const SpellGoalType goal = TD::SpellCard(card->info->id)->goal;
        CastCard(driver, card);
        Wait(0.4f);
        // A set, so two cards of one kind count once: a size of 4 needs each goal to have landed.
        if (HasLanded(goal)) landed.insert(goal);
    }
    EXPECT_EQ(landed.size(), 4) << "each of the four kinds of card does its work";
    ASSERT_EQ(FightCombat(driver), CombatWinType::Win);
    // Taken before leaving the combat, then compared again with the squad that the restarted game
    // loads.
    const IdCounts survivors = CombatManager::Inst()->playInfo.Survivors(true);
    EXPECT_LT(CountOf(survivors), squad);
    LeaveCombat(driver);

    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(Scenes::FindFirst<CombatUnit>(Search::All));
    EXPECT_TRUE(ORVAFogOfWar::Inst()->enableFOWShaders);
    // The chest may have been removed or may remain as used; either will do.
    EXPECT_TRUE(!chest || chest->IsUsed());
    driver.TapUi("PopupCommon/Button1");
    driver.UntilPanel("PopupDeath");
    const auto stamina = StaminaManager::Inst();
    // Emptied so that any rise must come from a timer that runs again after the combat.
    stamina->SetStamina(0);
    EXPECT_TRUE(StepUntil([&] { return stamina->Stamina() > 0; })) << "the map's timers run on";
    Wait(3);
    EXPECT_EQ(CombatManager::Inst()->trEffects->ChildCount(), 0) << "no arrow or effect waits for the next combat";

    KillAndRestart();
    EXPECT_EQ(Info().SquadUnits, survivors);
    EXPECT_EQ(CountOf(Info().Spellcards), 0);
    EXPECT_GT(Info().PlayerLord->Exp(), 0);
    // At least 180, because the player may hold other gold too.
    EXPECT_GE(Info().Gold(), 180);
    EXPECT_THAT(Info().PlayerLord->WonEnemyTroopIds, testing::Contains("army_goblins"));
}

TEST_F(CombatPlaysTest, ALossAndARetreatCostNothingAndTheArmyStays) {
    const auto chest = PlaceArmy("army_black_guard", "ruin");
    const IdCounts squad = Info().SquadUnits;
    const Vec3i start = Avatar().Pos();
    // The first pass is fought to a loss and the second is given up. The second also proves that
    // the guard survived the first and that the lord can walk there again from his starting place.
    for (const bool retreats : {false, true}) {
        Attack();
        if (retreats) GiveUpCombat(driver);
        // The same script command reports the outcome on both passes, so a retreat has to read as
        // a loss.
        std::istringstream script("fight-combat");
        std::ostringstream told;
        RunScript(driver, script, told);
        ASSERT_EQ(told.str(), "combat Lose\n");
        LeaveCombat(driver);
        Wait(1);
        EXPECT_EQ(Time::Scale(), 1);
        EXPECT_EQ(Info().SquadUnits, squad);
        EXPECT_EQ(CountOf(Info().Spellcards), 4);
        EXPECT_EQ(Avatar().Pos(), start);
        EXPECT_EQ(chest->StrMonsterId(), "army_black_guard");
    }
}

// The order of choice is the object's own battlefield, then the terrain's, then a plain field. At
// night "ruin" becomes "ruin_night", while "none" falls through to the terrain's "swamp_night".
TEST_F(CombatPlaysTest, TheBattlefieldIsTheObjectsOrElseTheTerrainsAtThatHour) {
    CombatEnterData data{.AllyLord = Info().PlayerLord, .CombatPos = cell, .mapObjectId = "chest_1"};
    EditRow<TerrainTileDataRow>(Map().GetTerrainTile(cell)->id).combatMapAddressNight = "swamp_night";
    GamePlayManager::Inst()->dayTime = DayTimeType::Night;
    for (const auto& [background, expected] : {std::pair("ruin", "ruin_night"), std::pair("none", "swamp_night")}) {
        EditRow<MapObjectDataRow>("chest_1").battleBackground = background;
        EXPECT_EQ(CombatEnterInfo::From(data).combatMapId, expected);
    }
    // A cell far off the map has no terrain, and the loop has left the object's background at
    // "none". The default field is used and an error is reported.
    data.CombatPos = {-50, -50, 0};
    EXPECT_EQ(CombatEnterInfo::From(data).combatMapId, "grassfield_night");
    EXPECT_TRUE(TakeError("지형타일이 없습니다"));
}

}  // namespace
}  // namespace hexfief
