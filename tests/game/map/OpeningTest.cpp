/*
 * Starts the game for a player who has won no field and checks that a field runs before the first
 * quest is announced, then that a player who has won it goes straight to the map.
 */
#include "game/player/GamePlayManager.h"
#include "game/quest/QuestManager.h"
#include "support/MapTest.h"
#include "support/PlayerTest.h"

namespace hexfief {
namespace {

using testing::Contains;
using testing::Not;

/// A new player, whose next quest is the opening one.
class OpeningTest : public MapTest {
protected:
    void PrepareContent() override { EditRow<QuestDataRow>("0"); }
    void PreparePlayer(PlayInfo& info) override { info.SetClearFieldIdx(-1); }
};

TEST_F(OpeningTest, TheFieldComesFirstAndTheQuestAfterItWhateverItsResult) {
    EventLog log;
    Wait(1);
    EXPECT_EQ(GamePlayManager::Inst()->sceneState, SceneStateType::Field);
    EXPECT_THAT(log.Take(), Not(Contains(GameEvent::QuestReady)));
    // The field is left without any result being reported, so the quest has nothing but the exit
    // to depend on.
    EventManager::RequestEvent(GameEvent::MAP_ExitField);
    EXPECT_THAT(log.Take(), Contains(GameEvent::QuestReady));
}

TEST_F(OpeningTest, AFieldAlreadyWonIsNotPlayedAgain) {
    Info().SetClearFieldIdx(0);
    driver.Restart();
    Wait(1);
    EXPECT_EQ(GamePlayManager::Inst()->sceneState, SceneStateType::Map);
    EXPECT_EQ(QuestManager::Inst()->CurrentQuestId(), "0");
}

}  // namespace
}  // namespace hexfief
