/*
 * Runs the game's outer flow: start-up, stage loading, the day clock, added scenes, pausing and
 * the developers' tools. The flow manager starts the loads as routines that go on over many
 * frames, so the tests step until these end and then look at the steps reported, the open panels
 * or the saved data. The fixtures change options and configuration before the app starts or
 * restart it afterwards, since a running game has already read them.
 */
#include "engine/input/Input.h"
#include "game/combat/CombatManager.h"
#include "game/framework/ORVAExtension.h"
#include "game/framework/SoundManager.h"
#include "game/map/TileUI.h"
#include "game/player/GameManager.h"
#include "game/player/GamePlayManager.h"
#include "game/player/StaminaManager.h"
#include "game/tables/TD.h"
#include "game/ui/UIManager.h"
#include "support/MapTest.h"
#include "support/PlayerTest.h"

namespace hexfief {
namespace {

using Steps = std::vector<GameManager::LoadStep>;
using enum GameManager::LoadStep;

class StartUpTest : public GameTest {
protected:
    // A folder in the record file's place: crash reports cannot be kept.
    StartUpTest() {
        // The file has to go first, as a directory cannot be created under a name that is taken.
        std::filesystem::remove(options.dataDir / "records.jsonl");
        std::filesystem::create_directory(options.dataDir / "records.jsonl");
    }
};

TEST_F(StartUpTest, TheTitleComesWithItsMusicAlsoWithoutCrashReports) {
    driver.UntilPanel("PanelTitle");
    Step(2);
    EXPECT_TRUE(TakeError("Crash reporting is unavailable"));
    EXPECT_EQ(SoundManager::Inst()->GetCurrentPlaylistName(), "bgm_field");
    EXPECT_EQ(GamePlayManager::Inst()->sceneState, SceneStateType::Map);
    EXPECT_FALSE(Driver::Find("DebugConsole/Open"));
}

class GameFlowTest : public MapTest {
protected:
    GameFlowTest() {
        options.debugConsole = true;
        // The base class has already started the app without the console, so the option takes
        // effect only with a new start.
        RestartApp();
    }

    void PrepareContent() override { SetConfig("day_night_cycle", "20"); }

    // Runs a load to its end and returns the steps it reported. The callback writes to a local
    // list, which is why the function waits until the routine is gone.
    Steps Load(int stage) {
        Steps steps;
        const auto load = flow()->Run(GameManager::LoadStage(stage, [&](auto step) { steps.push_back(step); }));
        EXPECT_TRUE(StepUntil([&] { return !load; }));
        return steps;
    }

    static Ref<GamePlayManager> flow() { return GamePlayManager::Inst(); }
};

TEST_F(GameFlowTest, AStageLoadReportsItsStepsAndEndsAtAFailure) {
    EXPECT_EQ(Load(0), (Steps{LoadMapScene, LoadTilemap, LoadCombatScene, LoadComplete}));
    // Without a row for 77 the load ends at its first step; with a row that names no existing map,
    // below, it gets one step further.
    EXPECT_EQ(Load(77), Steps{LoadMapScene});
    EXPECT_TRUE(TakeError("StageData with Number 77 null"));

    EditRow<StageDataRow>("Nowhere").number = 77;
    EXPECT_EQ(Load(77), (Steps{LoadMapScene, LoadTilemap}));
    EXPECT_TRUE(TakeError("Nowhere"));

    // The clock runs on without a map or a lord.
    Wait(21);
    EXPECT_EQ(flow()->dayTime, DayTimeType::Night);
}

TEST_F(GameFlowTest, DayAndNightTakeTurns) {
    ASSERT_TRUE(StepUntil([] { return flow()->dayTime == DayTimeType::Night; }));
    EXPECT_EQ(flow()->DayTimer(), 0.5f);
    Wait(10);
    // Day and night last 20 s each, so the timer runs from 0 to 1 in 40 s: ten seconds into the
    // night make 0.5 + 0.25.
    EXPECT_NEAR(flow()->DayTimer(), 0.75f, 0.001f);
    Wait(10.1f);
    EXPECT_EQ(flow()->dayTime, DayTimeType::Day);
}

class EndlessDayTest : public GameFlowTest {
    void PrepareContent() override { SetConfig("day_night_cycle", "0"); }
};

TEST_F(EndlessDayTest, ACycleOfZeroStopsTheClock) {
    Step(3);
    EXPECT_EQ(flow()->dayTime, DayTimeType::Day);
    // Neither the timer nor the time of day moves, whatever the number of frames.
    EXPECT_EQ(flow()->DayTimer(), 0);
}

TEST_F(GameFlowTest, ASceneIsAddedBehindTheLoadingPopupWhichLingersTenFrames) {
    AddScene("name: Annex");
    EventLog log;
    flow()->LoadSceneAsync("Annex");
    ASSERT_TRUE(StepUntil([] { return Scenes::IsLoaded("Annex"); }));
    EXPECT_THAT(log.Take(), testing::Contains(GameEvent::LoadingProgress));
    // Counted from the frame in which the scene is first seen loaded; after ten frames the popup
    // is still up, and two more see it closed.
    Step(10);
    EXPECT_TRUE(UIManager::IsOpened("PopupLoading"));
    Step(2);
    EXPECT_FALSE(UIManager::IsOpened("PopupLoading"));
}

TEST_F(GameFlowTest, APauseAlsoSavesTheBuildings) {
    // The save is emptied first, so whatever it holds afterwards was written by the pause.
    ORVAExtension::Save("BuildTiles", Json::object());
    driver.Pause();
    EXPECT_FALSE(ORVAExtension::LoadJson("BuildTiles").empty());
}

TEST_F(GameFlowTest, TheDebugConsoleActsOnTheGame) {
    const int gold = Info().Gold();
    // Drained beforehand, or the refill button would have nothing to show for itself.
    StaminaManager::Inst()->SetStamina(0);
    EditRow<QuestDataRow>("12").questType = QuestType::Guide;
    driver.TapUi("DebugConsole/Open");
    Wait(0.5f);
    for (const char* button :
         {"Gold", "AddAllCard", "AddSingleCard", "RefillCardOn", "CompleteBossQuest", "RefillStamina", "Day", "x5"}) {
        driver.TapUi(Format("Sheet/{0}", button));
    }
    EXPECT_EQ(Info().Gold(), gold + 10000);
    // One of each card from AddAllCard and one more from AddSingleCard.
    EXPECT_EQ(TotalCount(Info().Spellcards), std::ssize(TD::SpellCards()) + 1);
    EXPECT_EQ(StaminaManager::Inst()->Stamina(), StaminaManager::Inst()->MaxStamina());
    EXPECT_EQ(flow()->dayTime, DayTimeType::Night);
    EXPECT_TRUE(CombatManager::Inst()->isRefillCard);
    EXPECT_THAT(Info().ClearedQuests(), testing::ElementsAre("12"));
    // This button is pressed last in the list, so the taps before it run at normal speed.
    EXPECT_EQ(Time::Scale(), 5);
}

TEST_F(GameFlowTest, TheDevelopersAidsAnswerTheKeys) {
    const auto aids = Spawn(R"(
name: Aids
components: {TargetMove: {speed: 6}, TestHelper: {mapPlay: Switched, fieldPlay: FieldPlayManager}}
children: [{name: Switched}, {name: Field, include: Manager/FieldPlay, active: false}])");
    for (const Key key : {Key::Right, Key::Up, Key::Digit1, Key::Digit3}) Global<Input>().FeedKey(key, true);
    Step(30);
    // At speed 6, 30 frames of a sixtieth of a second make 3 units, and each axis gets them in
    // full: a diagonal is not slowed.
    EXPECT_NEAR(glm::distance(aids->Position(), Vec3(3, 0, 3)), 0, 0.01f);
    EXPECT_FALSE(aids->Find("Switched")->ActiveSelf());
    EXPECT_FALSE(Scenes::FindFirst<TileUI>());
}

}  // namespace
}  // namespace hexfief
