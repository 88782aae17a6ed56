/*
 * Plays a new player's first day from end to end through simulated input: the opening field, two
 * quests, a first farm with its income and upgrade, a walk, fights, nightfall and a restart. The
 * acting helpers press and walk as a player would, while the static ones read the live map and
 * player record to find targets and check results. The single test is one chain, so its steps
 * can't be reordered: each part starts from what the earlier ones left. ReadOn runs between the
 * parts, because a lesson or dialog still open could take the next tap.
 */
#include "drive/CombatDriving.h"
#include "drive/FieldDriving.h"
#include "drive/TutorialDriving.h"
#include "engine/core/Format.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "game/map/MapLightManager.h"
#include "game/map/MapObject.h"
#include "game/map/ORVAFogOfWar.h"
#include "game/map/TileUI.h"
#include "game/player/GamePlayManager.h"
#include "game/player/StaminaManager.h"
#include "game/quest/QuestConditions.h"
#include "game/tables/RowOf.h"
#include "support/MapTest.h"

namespace hexfief {
namespace {

using enum BuildingTileType;

/// A new player in the game as it ships, with its quests and lessons. State is only read: every change is a touch.
class FirstDayTest : public MapTest {
protected:
    FirstDayTest() { quiet = false; }
    /// Undoes the head start that other map tests are given.
    void PreparePlayer(PlayInfo& info) override { info.SetClearFieldIdx(-1); }

    /// Presses through lessons, dialogs and alerts until the map has been left in peace for a while.
    void ReadOn() {
        // The order is a priority: find_if returns the first query that is on screen, so when two
        // dialogs are open the earlier entry is pressed.
        constexpr std::array kButtons = {"PopupCommon/Button1", "PopupLevelUp/Skill0", "PopupDeath/Confirm",
                                         "PopupQuest/ItemQuestChoice", "PopupQuest/Speech"};
        // Peace means three turns in a row with nothing to press, 1.5 of waiting in all, since any
        // press sets the count back to 0. A single quiet turn could just be the gap between two
        // dialogs. The 200 turns stop a dialog that keeps coming back from hanging the test.
        for (int calm = 0, turns = 0; calm < 3; ++turns) {
            if (turns == 200) throw DriveError("the dialogs do not end");
            Wait(0.5f);
            const auto button =
                std::ranges::find_if(kButtons, [](const char* query) { return bool(Driver::Find(query)); });
            // A lesson step goes before the buttons; the button found above is pressed only when
            // no step was followed.
            if (FollowTutorialStep(driver)) {
                calm = 0;
            } else if (button != kButtons.end()) {
                driver.TapUi(*button);
                calm = 0;
            } else {
                ++calm;
            }
        }
    }

    void Report(const std::string& questId) {
        ReadOn();
        // Reading on may already have cleared the quest, and then the toast is not tapped.
        if (!QuestConditions::IsCleared(questId)) TapThrough({"PanelMapPlay/QuestToast"});
        ReadOn();
        if (!QuestConditions::IsCleared(questId)) throw DriveError("quest " + questId + " was not cleared");
    }

    void TapThrough(std::initializer_list<const char*> queries) {
        for (const char* query : queries) {
            Wait(0.5f);
            driver.TapUi(query);
        }
    }

    /// Walks on after whatever halts the lord, until he is there or in a combat.
    void GoTo(Vec3i cell) {
        // Nine legs at most, and no error when they run out: a caller that depends on the arrival
        // has to check it by its effect.
        for (int legs = 0; legs < 9 && Avatar().Pos() != cell; ++legs) {
            WalkTo(cell);
            // An inactive map means that a combat has begun, so the walk ends here without ReadOn,
            // and Fight can go straight on with the combat.
            if (!Map().IsActiveAndEnabled()) return;
            ReadOn();
        }
    }

    void Fight(Vec3i cell) {
        GoTo(cell);
        FightCombat(driver);
        LeaveCombat(driver);
        ReadOn();
    }

    static Vec3i CellOf(std::string_view objectId) {
        for (const auto& object : Map().trsMapObjects->GetAllInChildren<MapObject>()) {
            if (object->ObjectId() == objectId) return object->Pos();
        }
        throw DriveError(Format("the map has no '{0}'", objectId));
    }

    static Vec3i WeakestGuardAtHome() {
        // The map sorts by power, so begin() is the weakest. Guards of equal power share a key and
        // the last one visited stays: with powers 30, 10, 10 the third guard is returned.
        std::map<int, Vec3i> byPower;
        for (const auto& object : Map().trsMapObjects->GetAllInChildren<MapObject>()) {
            if (object->StrMonsterId().empty() || !Map().IsWithinDomain(Map().GetTerrainTile(object->Pos()))) continue;
            byPower[RowOf<EnemyTroopDataRow>(object->StrMonsterId()).power] = object->Pos();
        }
        if (byPower.empty()) throw DriveError("no guard is left");
        return byPower.begin()->second;
    }

    static Vec3i FreePlot() {
        for (const auto& [cell, ground] : Map().terrainTiles) {
            if (ground->Property() && ground->Property()->IsBuildable()) return cell;
        }
        throw DriveError("no plot is free");
    }

    static Ref<TileProperty> Owned(BuildingTileType type) {
        return Map().GetAllBuildingOfType(type, FactionType::Player).at(0)->Property();
    }

    static bool IsRevealed(Vec3i cell) {
        return ORVAFogOfWar::Inst()->CheckFog(Map().CellToWorld(cell)) == ORVAFogOfWar::kRevealed;
    }

    /// What a restart must keep.
    static Json Standing() {
        // Plain values are copied into the Json, so a snapshot taken before a restart holds no
        // reference into the map that is then replaced. Lists compare element by element, so the
        // tiles must also come back in the same order.
        Json standing = {{"resources", {Info().Gold(), Info().Wood(), Info().Iron(), Info().Sentiment()}},
                         {"lord", {ToText(Avatar().Pos()), Info().PlayerLord->Level}}};
        for (const auto& [cell, tile] : Map().buildingTiles) {
            const auto state = tile->Property();
            standing["buildings"].push_back({ToText(cell), state->BuildingType(), state->Level(), state->Faction()});
        }
        for (const auto& [cell, ground] : Map().terrainTiles) {
            if (IsRevealed(cell)) standing["revealed"].push_back(ToText(cell));
        }
        return standing;
    }
};

TEST_F(FirstDayTest, ANewPlayerSettlesInAndFindsAllAsItWasLeft) {
    UntilField(driver);
    RetireFromField(driver);
    driver.UntilPanel("PopupQuest");
    ReadOn();
    EXPECT_TRUE(Info().Heroes().contains("hero_1"));

    const Vec3i purse = CellOf("purse");
    GoTo(purse);
    EXPECT_FALSE(Map().GetMapObjectAtPos(purse));
    Report("2");

    // The lesson on building takes over at the first plot.
    TapCell(FreePlot());
    ReadOn();
    const auto farm = Owned(MfgResourceGold);
    // The tap starts the building work; the farm is of use only once its info has arrived, so the
    // quest is reported after that.
    ASSERT_TRUE(StepUntil([&] { return farm->HasInfo(); }));
    Report("3");

    ASSERT_TRUE(StepUntil([&] { return farm->UI()->IsClickable(); }, 60));
    // Read before the indicator is tapped, so that the difference is exactly one harvest.
    const int gold = Info().Gold();
    // Dragging the farm to the middle of the screen makes its indicator reachable. The indicator's
    // screen point is worked out only after the drag, as the drag moves it.
    driver.Drag(PointOfCell(driver, farm->Tile()->cellPos), Vec2(Screen::Size()) / 2.0f);
    driver.Tap(Vec2(Camera::Main()->WorldToScreenPoint(farm->Object().FindDeep("Indicator")->Position())));
    EXPECT_EQ(Info().Gold(), gold + farm->TileBuildingData()->resource1Value);

    TapCell(farm->Tile()->cellPos);
    TapThrough({"Info/Details", "PopupBuildingInfo/Upgrade", "PopupUpgrade/Ok"});
    ASSERT_TRUE(StepUntil([&] { return farm->Level() == 2; }));
    ReadOn();

    constexpr Vec3i kNorthRoad{7, 10, 0}, kBeyondTheBridge{6, 13, 0};
    const float stamina = StaminaManager::Inst()->Stamina();
    // Checked before the walk as well, or the later check would also pass on ground that was in
    // sight from the start.
    EXPECT_FALSE(IsRevealed(kBeyondTheBridge));
    WalkTo(kNorthRoad);
    EXPECT_LT(StaminaManager::Inst()->Stamina(), stamina);
    EXPECT_TRUE(IsRevealed(kBeyondTheBridge));

    // The weakest guard is looked up anew for each fight, since a beaten one is gone. The loop
    // ends at the first level gained, or after six fights, and then the check below fails.
    for (int fights = 0; fights < 6 && Info().PlayerLord->Level == 1; ++fights) Fight(WeakestGuardAtHome());
    EXPECT_GT(Info().PlayerLord->Level, 1);

    ASSERT_TRUE(StepUntil([] { return GamePlayManager::Inst()->dayTime == DayTimeType::Night; }, 200));
    Wait(3);
    EXPECT_GT(MapLightManager::Inst()->WindowLight(), 0);

    // Taken as the last thing before the restart, so that nothing in between can change the game
    // and be mistaken for a loss.
    const Json left = Standing();
    driver.Restart();
    EXPECT_EQ(Standing(), left);
}

}  // namespace
}  // namespace hexfief
