/*
 * Lets squads move, rest and meet on the field, and checks when a meeting becomes a battle. Squads
 * are set down side by side with PlaceBeside, so their colliders touch within a few steps. A
 * contact changes the scene state to Battle and fills in battleInfo, which the tests then compare
 * with the squads and the tile.
 */
#include "FieldTest.h"
#include "engine/animation/Skeleton.h"
#include "engine/physics/Collider.h"

namespace hexfief {
namespace {

class SquadTest : public FieldTest {
protected:
    static bool IsStanding() { return Own()->movement->moveType == Squad::MoveType::Stay; }
    static void PlaceBeside(Ref<Squad> squad, Ref<Squad> other, float x = 0.9f) {
        squad->Object().SetPosition(other->Object().Position() + Vec3(x, 0, 0));
    }
};

TEST_F(SquadTest, SlowGroundIsDearAndASpeedOfZeroCountsAsNormal) {
    auto& speeds = EditRow<UnitDataRow>("sword_1").fieldSpeeds;
    // The penalty is 100 * 100 / speed with the fraction dropped: 50 gives 200, 150 gives 66, 30
    // gives 333. Both 0 and -5 give the normal 100.
    speeds = {100, 50, 80, 150, 30, 0, -5};
    // Three entries more than there are tags, to show that a longer row does no harm.
    speeds.resize(Seeker::kTagCount + 3, 100);
    Enter();
    EXPECT_THAT(std::span(Own()->seeker->tagPenalties).first(7),
                testing::ElementsAre(100, 200, 125, 66, 333, 100, 100));
}

TEST_F(SquadTest, ItKeepsThePaceOfTheGroundAndFacesItsWay) {
    EditRow<UnitDataRow>("sword_1").fieldSpeeds.assign(12, 150);
    Enter();
    const Vec3i target = Entry() - Vec3i(1, 0, 0);
    Own()->movement->GoTo(Map().CellToGround(target));
    Wait(0.3f);
    // The pace follows the whole-number penalty of 66, so it is speed * 1.515 and not speed * 1.5.
    EXPECT_NEAR(glm::length(Own()->movement->velocity), Own()->movement->speed * 100 / 66, 0.01);
    EXPECT_EQ(Own()->skeletonRenderer->animation, "run");
    EXPECT_EQ(Own()->skeletonRenderer->scaleX, -1);

    ASSERT_TRUE(StepUntil(IsStanding, 3));
    // The animation follows a step after the order has turned to Stay.
    Step();
    EXPECT_EQ(CellOf(Own()), target);
    EXPECT_EQ(Own()->skeletonRenderer->animation, "idle");

    Own()->movement->GoTo(Map().CellToGround(Entry()) - Vec3(40, 0, 0));
    EXPECT_TRUE(StepUntil(IsStanding)) << "a point in the sea is reached on the shore";
}

TEST_F(SquadTest, StaminaReturnsOnlyAtRest) {
    SetConfig("field_stamina_max", "5");
    SetConfig("field_stamina_restore_time", "4");
    SetConfig("field_stamina_restore_amount", "3");
    Enter();
    // Rest adds up across the march: 3 + 1.1 seconds pass the 4 needed, while the 5 seconds under
    // a follow order count for nothing. The gain of 3 is then cut at the maximum, 3 + 3 to 5.
    Own()->info->stamina = 3;
    Wait(3);
    Own()->movement->Follow({});
    Wait(5);
    EXPECT_EQ(Own()->info->stamina, 3);
    Own()->movement->Stay();
    Wait(1.1f);
    EXPECT_EQ(Own()->info->stamina, 5);
}

TEST_F(SquadTest, OnlyAReadyEnemyStartsABattle) {
    AddTeam(6, "hero_2", 2);
    Enter();
    const auto enemy = MainGarrison();
    // Neither this trigger, which belongs to no squad, nor a squad of one's own may start a battle
    // by touching.
    const auto stray = Spawn(
        "{name: Stray, children: [{name: Contact, layer: InteractionObject, "
        "components: {Collider: {isTrigger: true}}}]}");
    stray->SetPosition(Own()->Object().Position());
    PlaceBeside(Own(1), Own());
    Wait(0.2f);
    enemy->isCannotBattleNow = true;
    enemy->battleCooldown = 2;
    PlaceBeside(Own(), enemy);
    // Longer than the cooldown of 2, with the two still side by side: a contact made too early is
    // not taken up later. The second squad's fresh contact is.
    Wait(2.5f);
    EXPECT_EQ(State(), SceneStateType::Field);

    PlaceBeside(Own(1), enemy, -0.9f);
    UntilState(SceneStateType::Battle, 0.2f);
    const BattleInfo& battle = *GamePlayManager::Inst()->battleInfo;
    EXPECT_EQ(battle.playerSquadInfo, Own(1)->info);
    EXPECT_EQ(battle.enemySquad, enemy);
    EXPECT_EQ(battle.tile, Map().buildingTiles.at(Goal()));
}

TEST_F(SquadTest, AContactOverTheWaterIsFoughtForTheEnemysTile) {
    Enter();
    // A coast tile is one without terrain to its right. The enemy stands 0.7 off its centre and
    // the player 1.6, out over the water, so the tile must come from the enemy.
    const auto isCoast = [](const auto& tile) { return !Map().GetTerrainTile(tile.first + Vec3i(1, 0, 0)); };
    const auto coast = std::ranges::find_if(Map().terrainTiles, isCoast);
    const auto enemy = MainGarrison();
    enemy->Object().SetPosition(Map().CellToGround(coast->first) + Vec3(0.7f, 0, 0));
    PlaceBeside(Own(), enemy);
    UntilState(SceneStateType::Battle, 0.2f);
    EXPECT_EQ(GamePlayManager::Inst()->battleInfo->tile, coast->second);
}

TEST_F(SquadTest, AContactWaitsForTheLastBattlesSceneToGo) {
    AddScene("{name: BattleScene, children: [{name: Leftover}]}");
    Enter();
    // Stands for a battle scene that has not gone yet. The contact already sets the state, but
    // battleInfo stays empty until the scene is unloaded.
    Scenes::LoadNow("BattleScene", SceneMode::Added);
    PlaceBeside(Own(), MainGarrison());
    Wait(0.5f);
    EXPECT_EQ(State(), SceneStateType::Battle);
    EXPECT_FALSE(GamePlayManager::Inst()->battleInfo);

    Scenes::Unload("BattleScene");
    Wait(0.5f);
    EXPECT_TRUE(GamePlayManager::Inst()->battleInfo);
    EXPECT_TRUE(Scenes::IsLoaded("BattleScene"));
}

}  // namespace
}  // namespace hexfief
