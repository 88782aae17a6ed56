/*
 * Plays fields from entry to result with the driver's touches, and checks what remains on the map
 * afterwards. One group starts from a new game, which opens on a field by itself. The other starts
 * from the prepared map and enters with EnterField or Enter. Wins must raise the cleared index,
 * while a defeat, a timeout or a retreat must leave it and the enemy's tile as they were.
 */
#include "FieldTest.h"
#include "game/quest/QuestManager.h"

namespace hexfief {
namespace {

/// Whole fields, played by touch alone.
class FieldPlaysTest : public FieldTest {
protected:
    /// The map is back, with nothing won, and the lord walks on it.
    void ExpectFieldLost() {
        // The map's panel has to be on top before the walk, as an open panel above it could take
        // the touches.
        ASSERT_TRUE(StepUntil([] { return UIManager::TopPanel() == Play().PanelMapPlay; }));
        EXPECT_EQ(Info().ClearFieldIdx(), 0);
        EXPECT_EQ(Map().GetTileInOrder(Goal())->Property()->Faction(), FactionType::Enemy);
        const Vec3i target = Avatar().Pos() + Vec3i(1, 0, 0);
        WalkTo(target);
        EXPECT_EQ(Avatar().Pos(), target);
    }
};

// Built on GameTest, so neither the prepared team nor the finished tutorial step of FieldTest
// applies.
class OpeningFieldTest : public GameTest {};

TEST_F(OpeningFieldTest, ANewGameOpensOnAFieldThatOneOrderWins) {
    UntilField(driver);
    const auto map = TilemapManager::Inst();
    OrderAttack(driver, FieldPlayManager::Inst()->fieldPlayInfo.PlayerSquads.at(0), MainGarrison());
    driver.UntilPanel("PopupTutorial");
    FinishBattle(driver);

    ASSERT_TRUE(StepUntil([] { return QuestManager::Inst()->CurrentQuestId() == "0" && Driver::Find("PopupQuest"); }));
    EXPECT_EQ(PlayInfo::Inst()->ClearFieldIdx(), 0);
    EXPECT_EQ(map->GetTileInOrder(map->enemy_main_cellPos[0])->Property()->Faction(), FactionType::Player);
}

TEST_F(OpeningFieldTest, PopupsOpenedBeforeItBeginsGoWithTheMap) {
    ASSERT_TRUE(StepUntil([] { return MapPlayManager::Exists() && MapPlayManager::Inst()->IsReady(); }));
    // Tapped as soon as the map is ready, so the hero panel is open when the first field begins.
    driver.TapUi("PanelMapPlay/Heroes");
    UntilField(driver);
    EXPECT_THAT(UIManager::OpenPanels(),
                testing::ElementsAre(MapPlayManager::Inst()->PanelMapPlay, UIManager::GetExistPanel("PanelFieldPlay")));
    EXPECT_FALSE(Driver::Find("PanelMapPlay/Heroes"));
}

TEST_F(FieldPlaysTest, StrongTeamsTakeEveryFieldOfTheFirstStage) {
    Info().GetUnitTeam(kTeam)->AddUnit("sword_3", 20);
    AddTeam(6, "hero_2", 2);
    // Each win moves TryFieldIdx on by one, which ends the loop. A lost field leaves the test
    // through the ASSERT instead of being tried again for ever.
    while (FieldPlayManager::TryFieldIdx() < int(Map().attack_cellPos.size())) {
        Field().EnterField();
        ASSERT_TRUE(PlayField(driver)) << "field " << FieldPlayManager::TryFieldIdx();
    }
}

TEST_F(FieldPlaysTest, ADefeatCostsTheSoldiers) {
    // One soldier with 1 health and a hero with weak blows make the defeat certain enough to play
    // out. The dead man leaves both the team, 1 to 0, and the stock, 12 to 11.
    Info().GetUnitTeam(kTeam)->UnitCount = 1;
    EditRow<UnitDataRow>("sword_1").health = 1;
    EditRow<HeroDataRow>("hero_1").damage = 10;
    Field().EnterField();
    EXPECT_FALSE(PlayField(driver));
    EXPECT_EQ(Info().GetUnitTeam(kTeam)->UnitCount, 0);
    EXPECT_EQ(Info().GetUnitCount("sword_1"), 11);
    ExpectFieldLost();
}

TEST_F(FieldPlaysTest, TimeRunsOutInTheMiddleOfAMarch) {
    SetConfig("field_limit_time", "2");
    Enter();
    OrderAttack(driver, Own(), MainGarrison());
    UntilState(SceneStateType::Map, 2);
    ExpectFieldLost();
}

TEST_F(FieldPlaysTest, ARetiredFieldCanBeAttackedAgain) {
    Enter();
    // Taken before the retreat, to show that the second entry sets up the same number of squads
    // again.
    const size_t squads = Field().Squads().size();
    RetireFromField(driver);
    ExpectFieldLost();
    Enter();
    EXPECT_EQ(Field().Squads().size(), squads);
}

}  // namespace
}  // namespace hexfief
