/*
 * Exercises walking actors, their input, group formation and the change of lighting. An actor
 * moves its NavAgent by vector2, or towards a target once it has one, and shows the motion through
 * a Skeleton or an avatar. PlayerInputer feeds that vector from a stick, and PlayerMoveGroup
 * directs its members to places around itself. LightManager in turn moves the scene's lights and
 * RenderSettings towards a profile over many frames.
 */
#include "engine/render/SpriteRenderer.h"
#include "game/legacy/input/PlayerInput.h"
#include "game/legacy/prototypes/LightManager.h"
#include "game/legacy/prototypes/PlayerActor.h"
#include "support/AppTest.h"

namespace hexfief {
namespace {

class LegacyActorsTest : public AppTest {
protected:
    // The ground is 40 by 40 around the origin, so walking ends at 20 in each direction. Walker is
    // added as a template, for tests to instantiate or include with their own position and
    // components.
    LegacyActorsTest() {
        Spawn("{name: Ground, components: {NavMesh: {size: [40, 40]}}}");
        AddContent(R"(
name: Walker
components:
  NavAgent:
  Skeleton: {data: lord}
  PlayerActorSkeletal: {navMeshAgent: ., anim: ., moveSpeed: 3})");
    }
};

TEST_F(LegacyActorsTest, AnActorWalksByItsVectorUntilItHasATarget) {
    const auto walker = Instantiate(LoadTemplate("Walker"));
    const auto actor = walker->Get<PlayerActor>();
    // So small a vector counts as no input: the actor neither moves nor runs.
    actor->vector2 = Vec2(0.005f);
    Step(2);
    EXPECT_LT(glm::length(walker->Position()), 1e-4f);
    EXPECT_EQ(walker->Get<Skeleton>()->animation, "F_idle");

    actor->vector2 = {1, 0};
    Step();
    // One frame at speed 3 is 3 / 60 = 0.05.
    EXPECT_NEAR(walker->Position().x, 0.05f, 1e-4f);
    EXPECT_EQ(walker->Get<Skeleton>()->animation, "F_run");
    // Nine seconds would carry it 27 units, but the mesh ends at 20.
    Wait(9);
    EXPECT_NEAR(walker->Position().x, 20, 0.1f);

    // vector2 is still (1, 0) here, so reaching the point and idling there shows that the target
    // takes over. The way is about 5.4 units, under two seconds at speed 3.
    actor->SetTarget({15, 0, 2});
    Wait(5);
    EXPECT_LT(glm::distance(walker->Position(), {15, 0, 2}), 0.1f);
    EXPECT_EQ(walker->Get<Skeleton>()->animation, "F_idle");
}

TEST_F(LegacyActorsTest, TheStickWalksThePlayerThroughADoorThatOthersCannotOpen) {
    AddScene("{name: Cellar, children: [{name: Barrel}]}");
    AddScene("{name: Outside, children: [{name: Well}]}");
    Scenes::LoadNow("Outside");
    const auto yard = Spawn(R"(
name: Yard
components:
  PlayerInput: {currentActionMap: Main, maps: {Main: [{name: Move, bindings: [<Gamepad>/leftStick]},
                                                      {name: Look, bindings: [<Gamepad>/rightStick]}]}}
  ProtoInputManager: {playerInput: .}
  PlayerInputer: {playerInput: ., playerActorSkeletal: Hero}
children:
  - {name: Hero, include: Walker, layer: Player, components: {Collider: , PlayerController: }}
  - {name: Door, position: [6, 0, 0], components: {Collider: {isTrigger: true}, LoadSceneTrigger: {sceneName: Cellar}}}
  - {name: Cat, position: [6, 0, 0], components: {Collider: , CrashReportTester: }})");
    auto& sticks = Global<VirtualGamepad>().controls;
    sticks["<Gamepad>/leftStick"] = {1, 0};
    // The right stick is pushed too, to show that looking does not bend the walk.
    sticks["<Gamepad>/rightStick"] = {0, 1};
    Wait(1);
    sticks["<Gamepad>/leftStick"] = {0, 0};
    Wait(1);
    EXPECT_EQ(yard->Get<PlayerInput>()->CurrentControlScheme(), ControlScheme::Gamepad);
    // One second at speed 3 brings Hero to x = 3 and no further once the stick is released. The
    // cat has stood in the door's trigger all along, and Cellar has not been loaded.
    EXPECT_LT(glm::distance(yard->Find("Hero")->Position(), {3, 0, 0}), 0.1f);

    sticks["<Gamepad>/leftStick"] = {1, 0};
    // Three units remain to the door, about a second's walk, so two seconds are enough.
    EXPECT_TRUE(StepUntil([] { return Scenes::IsLoaded("Cellar"); }, 2));
    // Loading the new scene destroyed the yard, and the reference to it now tests as empty.
    EXPECT_FALSE(yard);
}

TEST_F(LegacyActorsTest, AnAvatarShowsItsBackWhileItWalksAway) {
    AddContent(R"({type: QVAvatarData, address: Avatar, animations: {
        idle: {tracks: {Card: {scale: [[1, 1]]}}}, move: {tracks: {Card: {scale: [[1, 2]]}}}}})");
    const auto actor = Spawn(R"(
name: Actor
components:
  NavAgent:
  QVAvatarResolver: {animationTarget: ., renderer: Card}
  PlayerActorLegacy: {navMeshAgent: ., moveSpeed: 3, avatar: ., avatarData: Avatar, material: {_Grayscale: 1},
                      frontTexture: icon_gold, backTexture: icon_wood}
children: [{name: Card, components: {SpriteRenderer: }}])")
                           ->Get<PlayerActor>();
    const auto card = actor->Object().GetInChildren<SpriteRenderer>();
    // Walking away shows the back and the move clip at scale 2. Standing still plays idle at scale
    // 1 but keeps the side last shown, hence wood again. A vector pointing towards the viewer
    // brings the front back.
    for (const auto& [stick, side, scale] :
         {std::tuple{Vec2(0, 1), "icon_wood", 2}, {{0, 0}, "icon_wood", 1}, {{0.2f, -0.3f}, "icon_gold", 2}}) {
        actor->vector2 = stick;
        Step(3);
        EXPECT_EQ(card->sprite.Address(), side);
        EXPECT_EQ(card->Object().LocalScale().x, scale);
    }
    EXPECT_EQ(card->material.GetFloat("_Grayscale"), 1);
}

TEST_F(LegacyActorsTest, AGroupKeepsItsFormationAndMirrorsIt) {
    // The group stands at the origin, so the member's offset is (-2, 0, -1). The empty second
    // entry must be tolerated.
    const auto party = Spawn(R"(
name: Party
children:
  - {name: Member, include: Walker, position: [-2, 0, -1]}
  - {name: Group, components: {PlayerMoveGroup: {playerActor: [{playerActor: Member}, {}]}}})");
    const auto group = party->Find("Group");
    // Must come before the group moves, because the offset is taken from where both stand now.
    group->Get<PlayerMoveGroup>()->ApplyOffset();
    group->SetPosition({10, 0, 10});
    // (10, 0, 10) plus the offset is (8, 0, 9). With a scale of -1 the x of the offset flips,
    // which gives (12, 0, 9).
    for (const auto& [side, place] : {std::pair{1, Vec3(8, 0, 9)}, {-1, {12, 0, 9}}}) {
        group->SetLocalScale({side, 1, 1});
        Wait(7);
        EXPECT_LT(glm::distance(party->Find("Member")->Position(), place), 0.1f);
    }
}

TEST_F(LegacyActorsTest, ComponentsWithoutTheirReferencesDoNothing) {
    const auto bare = Spawn(R"({name: Bare, components: {PlayerActorLegacy: {moveSpeed: 1}, LightManager: ,
        PlayerInputer: , ProtoInputManager: }})");
    // This one has an agent but nothing to animate, and it still has to walk: from 5 to 6 in one
    // second at speed 1.
    const auto unseen = Spawn(R"({name: Unseen, position: [5, 0, 0], components: {NavAgent: ,
        PlayerActorLegacy: {navMeshAgent: ., moveSpeed: 1}, PlayerActorSkeletal: {navMeshAgent: .}}})");
    bare->Get<PlayerActor>()->SetTarget({1, 0, 1});
    bare->Get<PlayerActor>()->vector2 = unseen->Get<PlayerActor>()->vector2 = {1, 0};
    bare->Get<LightManager>()->Apply(DirectionalLightType::Day);
    Wait(1);
    EXPECT_EQ(bare->Position(), Vec3(0));
    EXPECT_NEAR(unseen->Position().x, 6, 0.05f);
    // Without a profile, Apply starts no transition.
    EXPECT_FALSE(bare->Get<LightManager>()->IsTransitionLight());
}

using LegacyLightsTest = AppTest;

TEST_F(LegacyLightsTest, AProfileIsApproachedToWithinAHundredth) {
    AddContent(R"(
type: LightmapProfile
address: Sky
day: {SunLightIntensity: 2, FogEndDistance: 400, skyboxMaterial: Lights/Sky, skyboxColor: "#FFFFFF"}
night: {SunLightIntensity: 0, CharLightColor: "#0000FF", FogMode: Exponential, FogEndDistance: 100,
        EnvSkyColor: "#000000", skyboxMaterial: Lights/Sky, skyboxColor: "#000000"})");
    const auto manager = Spawn(R"(
name: Lights
components: {LightManager: {SunLight: Sun, CharLight: Fill, LightmapProfile: Sky}}
children:
  - {name: Sun, components: {Light: }}
  - {name: Fill, components: {Light: {kind: Character}}}
  - {name: Sky, components: {SpriteRenderer: }})")
                             ->Get<LightManager>();
    // A copy, so that Collect can write into it later without touching the loaded profile.
    LightProfileData seen = Assets::Load<LightmapProfile>("Sky")->day;
    LightmapProfile::Apply(*manager->SunLight, *manager->CharLight, seen);
    EXPECT_EQ(manager->SunLight->intensity, 2);

    // The profile gives values for day and night, and Dawn heads for those of the night. The fog
    // mode cannot be blended and switches within the first step.
    manager->Apply(DirectionalLightType::Dawn);
    Step();
    EXPECT_EQ(Global<RenderSettings>().fogMode, FogMode::Exponential);
    // The step counts fit a gap that shrinks by 1/60 each frame: (59/60)^274 is just above 0.01
    // and (59/60)^275 just below. The transition therefore ends on step 275.
    Step(273);
    EXPECT_TRUE(manager->IsTransitionLight());
    Step();
    EXPECT_FALSE(manager->IsTransitionLight());
    Wait(2);
    LightmapProfile::Collect(seen);
    // The values stop where they are and do not jump to the goal: about 1% of the way from 2 to 0
    // is left, and fog at 100 + 0.01 * 300 = 103.
    EXPECT_NEAR(seen.SunLightIntensity, 0.02f, 0.001f);
    EXPECT_NEAR(seen.FogEndDistance, 103, 0.1f);
    for (const Color color : {seen.CharLightColor, seen.EnvSkyColor, seen.skyboxColor}) {
        EXPECT_NEAR(color.r, 0.01f, 0.001f);
    }
}

}  // namespace
}  // namespace hexfief
