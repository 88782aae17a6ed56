/*
 * Puts one militia squad against another in the arena and checks what the player sees of the
 * fight: the camera, its shake, the health gauge, the drawn body and the damage numbers. Blows go
 * straight to the combat's mediator, so a test decides when each one falls, and Wait or Step then
 * lets the effects play out.
 */
#include "ArenaTest.h"
#include "engine/input/Input.h"
#include "engine/render/text/TextRenderer.h"
#include "game/battle/TxtSpawner.h"
#include "game/combat/CombatCameraController.h"
#include "game/combat/CombatUnitOverlays.h"

namespace hexfief {
namespace {

class CombatViewTest : public ArenaTest {
protected:
    CombatViewTest() {
        Plain("unit_militia");
        Stand({{"unit_militia", 1}}, {{"unit_militia", 1}});
    }

    static CombatCameraController& View() { return *Combat().camController; }
    static Vec3 Eye() { return View().vCam->Object().Position(); }
    static void Strike() { Combat().mediator.ProcessAttack({Ours(), Theirs()}); }
    static auto Numbers() { return TxtSpawner::Inst()->Object().GetAllInChildren<TextRenderer>(); }
};

TEST_F(CombatViewTest, TheCameraSettlesOnTheUnitsAndTheArrowKeysPullItAway) {
    // The view is centred between the two squads: (10 + 50) / 2 = 30, the x expected of the
    // framing.
    Ours().Object().SetPosition({10, 0, 0});
    Theirs().Object().SetPosition({50, 0, 0});
    Wait(8);
    const Vec3 framing = View().GetDynamicCamPos(1);
    EXPECT_NEAR(framing.x, 30, 0.01f);
    EXPECT_NEAR(glm::distance(Eye(), framing), 0, 0.01f);
    EXPECT_NEAR(View().GetDynamicCamPos(1.5f).z, framing.z * 1.5f, 0.01f);

    for (const Key key : {Key::Right, Key::Up}) Global<Input>().FeedKey(key, true);
    Wait(0.5f);
    EXPECT_GT(Eye().x, framing.x + 5);
    EXPECT_GT(Eye().y, framing.y + 5);
    // Up moves the eye along its own line of sight slope, so z / y must stay the same while both
    // values grow.
    EXPECT_NEAR(Eye().z / Eye().y, framing.z / framing.y, 0.01f);

    // The saved slope is 50 / -100 = -0.5. At z = -60 it gives y = -60 * -0.5 = 30, although the
    // second zoom had put y at 0.
    View().Zoom({0, 50, -100}, false, Ease::Linear, 0);
    View().SaveSlope();
    View().Zoom({0, 0, -60}, false, Ease::Linear, 0);
    View().ApplySlopeToPos();
    EXPECT_FLOAT_EQ(Eye().y, 30);
}

TEST_F(CombatViewTest, OnlyTheFirstBlowShakesAndTheFirstShakeToEndStillsThePicture) {
    // A reference, so each check below reads the gain of that moment.
    const float& amplitude = View().vCam->amplitudeGain;
    Strike();
    EXPECT_EQ(amplitude, 0.5f);
    Wait(0.2f);
    Combat().mediator.ProcessSpell({"spell_001", Fight().enemyUnits});
    EXPECT_EQ(amplitude, 1);
    Wait(0.6f);
    // This blow comes after the shakes have ended and must leave the gain at 0, unlike the first
    // one.
    Strike();
    EXPECT_EQ(amplitude, 0);
}

TEST_F(CombatViewTest, TheGaugeShowsFromTheFirstHitAndItsBackBarTrails) {
    const auto gauge = Theirs().Object().GetInChildren<CombatUnitHealthGauge>(Search::All);
    EXPECT_FALSE(gauge->Object().ActiveSelf());
    Strike();
    Step();
    EXPECT_NEAR(gauge->frontBar->LocalScale().x, 0.9f, 1e-4f);
    EXPECT_GT(gauge->backBar->LocalScale().x, 0.99f);
    Wait(0.3f);
    EXPECT_NEAR(gauge->backBar->LocalScale().x, 0.9f, 1e-4f);
    Theirs().TakeHeal(500);
    EXPECT_TRUE(gauge->Object().ActiveSelf());
}

TEST_F(CombatViewTest, TheDrawnBodyKeepsItsStretchUntilAskedToTakeItAfresh) {
    const auto drawn = Ours().Object().GetInChildren<ZPosUpdator>();
    const float shipped = TD::Config_Float(TD::ID_battle_z_multiplier);
    Ours().Object().SetPosition({0, 0, 2});
    Step();
    EXPECT_FLOAT_EQ(drawn->Object().Position().z, 2 * shipped);

    SetConfig("battle_z_multiplier", "3");
    // A new multiplier does not reach the body by stepping alone. UpdateZPos takes it in, 2 * 3 =
    // 6, and ResetZPos goes back to the plain z of 2.
    Step();
    EXPECT_FLOAT_EQ(drawn->Object().Position().z, 2 * shipped);
    drawn->UpdateZPos();
    EXPECT_FLOAT_EQ(drawn->Object().Position().z, 6);
    drawn->ResetZPos();
    EXPECT_FLOAT_EQ(drawn->Object().Position().z, 2);
}

TEST_F(CombatViewTest, TheNumbersOfAFlurryStayApartAndABlowNeedsNoSpawner) {
    Theirs().info.remainHealth = 5000;
    for (int blow = 0; blow < 20; ++blow) Strike();
    Wait(0.3f);
    const auto numbers = Numbers();
    EXPECT_GE(numbers.size(), 5);
    for (size_t i = 0; i < numbers.size(); ++i) {
        for (size_t other = 0; other < i; ++other) {
            EXPECT_GT(glm::distance(numbers[i]->Object().Position(), numbers[other]->Object().Position()), 1.5f);
        }
    }
    Wait(0.5f);
    EXPECT_TRUE(Numbers().empty());

    // A battle beside the combat brings its own spawner, and takes it away again.
    const auto own = TxtSpawner::Inst();
    // The visitor must not stay behind as the instance once it is destroyed, or the next number
    // would have no living spawner.
    Destroy(Spawn("{name: Visitor, include: Manager/TxtSpawner}"));
    Step();
    Strike();
    EXPECT_EQ(TxtSpawner::Inst(), own);
    EXPECT_EQ(Numbers().size(), 1);

    Destroy(TxtSpawner::Inst()->Object());
    Step();
    Strike();
    // 20 + 1 + 1 blows of 100 each: 5000 - 2200 = 2800. The last one counts in full with the
    // spawner gone.
    EXPECT_NEAR(Theirs().info.remainHealth, 2800, 0.01f);
}

}  // namespace
}  // namespace hexfief
