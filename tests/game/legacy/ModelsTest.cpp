/*
 * Checks the wrappers around animated units: parameters and layers, skins, faces, weapons, hit
 * feedback and clips. The shared fixture spawns a hero whose Animator picks the state, whose
 * NSkeletonAnimatorController passes orders in and state events out, and whose Skeleton shows the
 * resulting animation. HeroUnitModel works on the same hero for animation, face and weapon hand.
 * The last two tests use objects of their own. Effects of a parameter are read after frames have
 * run, because the Animator changes state then.
 */
#include "game/legacy/models/ColorFeedback.h"
#include "game/legacy/models/NAnimatorController.h"
#include "game/legacy/models/QVAnimationController.h"
#include "game/legacy/models/UnitModel.h"
#include "support/PictureTest.h"

namespace hexfief {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class LegacyModelsTest : public PictureTest {
protected:
    // Layer 0 does the moving: Hit starts Strike from anywhere, Strike falls back to Idle when its
    // clip is over, and Run needs both Pace above 0.1 and Glad. Layer 1 starts at weight 0 and
    // scales the hand from 1 to 3 within a second. Two children have Face in their names, so that
    // the face test can tell which one is picked.
    LegacyModelsTest() {
        hero = Spawn(R"(
name: Hero
components:
  NSkeletonAnimatorController: {animator: .}
  HeroUnitModel: {modelAnimator: ., weaponAttachTr: Hand}
  Animator:
    parameters: {Hit: Trigger, Pace: Float, Combo: Int, Glad: Bool}
    layers:
      - states: {Idle: {animation: idle, loop: true}, Run: {animation: run, loop: true}, Strike: {animation: attack}}
        transitions:
          - {to: Strike, when: [{parameter: Hit}]}
          - {from: Strike, to: Idle, exitTime: 1}
          - {from: Idle, to: Run, when: [{parameter: Pace, test: Greater, value: 0.1}, {parameter: Glad}]}
      - weight: 0
        states: {Cheer: {animation: cheer, clip: {tracks: {Hand: {scale: [[0, 1], [1, 3]]}}}}}
children:
  - name: Figure
    components: {Skeleton: {data: soldier, lit: true}}
    children:
      - {name: Face_A, components: {SheetRenderer: }}
      - {name: HeroFace, position: [5, 5, 0], components: {SheetRenderer: {sheet: icon_gold, size: 4}}}
  - {name: Hand, position: [1, 1, 0]})");
        wrapper = hero->Get<NSkeletonAnimatorController>();
        model = hero->Get<HeroUnitModel>();
        figure = wrapper->GetSkeleton();
    }

    Ref<GameObject> hero;
    Ref<NSkeletonAnimatorController> wrapper;
    Ref<HeroUnitModel> model;
    Ref<Skeleton> figure;
};

TEST_F(LegacyModelsTest, ParametersSteerTheFigureAndTheStatesAreAnnounced) {
    std::vector<std::string> heard;
    int updates = 0;
    wrapper->OnStateEnter.Connect(hero, [&](const auto& info) { heard.push_back("+" + info.state); });
    wrapper->OnStateExit.Connect(hero, [&](const auto& info) { heard.push_back("-" + info.state); });
    // Adding up layer indexes counts the updates of layer 1 alone, since layer 0 adds nothing.
    // Three steps give 2, because one of them brings no update.
    wrapper->OnStateUpdate.Connect(hero, [&](const auto& info) { updates += info.layerIndex; });
    wrapper->ResetOnStateEventTrigger();
    model->PlayAnim("Hit");
    // The trigger is taken back, by hash, before a frame can use it, so no Strike appears among
    // the announced states.
    model->StopAnim(AnimatorId("Hit").hash);
    Step(3);
    EXPECT_EQ(updates, 2);

    wrapper->SetAnimatorSpeed(2);
    wrapper->SetAnimatorParameter("Hit");
    Wait(0.4f);
    EXPECT_EQ(figure->animation, "attack");
    // Pace alone is not enough for Run: when the strike ends the figure stays idle until Glad is
    // set as well.
    wrapper->SetAnimatorParameter("Pace", 0.5f);
    Wait(0.3f);
    EXPECT_EQ(figure->animation, "idle");
    model->PlayAnim("Glad", true);
    Step();
    EXPECT_EQ(figure->animation, "run");
    EXPECT_THAT(heard, ElementsAre("+Idle", "+Cheer", "-Idle", "+Strike", "-Strike", "+Idle", "-Idle", "+Run"));

    // From here on changes of state are no longer announced: the figure goes back to idle, yet the
    // last entry remains "+Run".
    wrapper->DisposeStateMechineEventTrigger();
    model->ResetAnim();
    Step();
    EXPECT_EQ(figure->animation, "idle");
    EXPECT_EQ(heard.back(), "+Run");

    // Only the int is taken for an int parameter; the text and the float that follow leave Combo
    // at 3.
    for (const Value& value : {Value(3), Value("4"), Value(5.0f)}) wrapper->SetAnimatorParameter("Combo", value);
    EXPECT_EQ(wrapper->GetAnimatorIntParameter("Combo"), 3);
}

TEST_F(LegacyModelsTest, ALayerShowsWhileItHasWeight) {
    Wait(1.1f);
    EXPECT_EQ(hero->Find("Hand")->LocalScale(), Vec3(1));
    // The clip's second has already passed while the layer was hidden, so one step shows its end.
    // The scale is the full 3, not a blend of 2, so a weight above zero shows the layer entirely.
    wrapper->SetLayerWeight(1, 0.5f);
    Step();
    EXPECT_EQ(figure->animation, "cheer");
    EXPECT_EQ(hero->Find("Hand")->LocalScale(), Vec3(3));
    wrapper->ResetLayerWeight();
    Step();
    EXPECT_EQ(figure->animation, "idle");
    // The reset clears the weight of layer 0 too, and that layer still plays.
    EXPECT_EQ(wrapper->GetLayerWeight(0), 0);
}

TEST_F(LegacyModelsTest, AWrapperDressesItsOwnFigureAndSaysWhatItLacks) {
    // The copy is there to show that skin and light change on the wrapper's own figure and not on
    // another made from the same object.
    const auto twin = Instantiate(hero)->GetInChildren<Skeleton>();
    wrapper->SetSkin(&wrapper->Skins().back());
    wrapper->SetLobby();
    EXPECT_EQ(figure->skin, figure->data->skins.back().name);
    EXPECT_TRUE(twin->lit && !figure->lit);

    const auto bare = GameObject::Create("Bare")->Add<NSkeletonAnimatorController>();
    // The missing Skeleton is reported as soon as the component is added, and TakeError consumes
    // that message. Later use throws and names the object.
    EXPECT_TRUE(TakeError("[NSkeletonAnimatorController] 'Bare' is not found Skeleton Component. "));
    EXPECT_THAT([&] { bare->SetAnimatorSpeed(1); }, ThrowsMessage<std::exception>(HasSubstr("not found in 'Bare'")));
}

TEST_F(LegacyModelsTest, AFaceIsACellOfTheLastSheetSoNamed) {
    const auto face = hero->FindDeep("HeroFace")->Get<SheetRenderer>();
    // Faces lie in a grid of 8 by 8: column type % 8, row type / 8, each cell 0.125 wide, rows
    // counted downwards. Type 9 is column 1, row 1. For -1, integer division gives row 0 and the
    // remainder gives column -1, hence (-0.125, 0).
    for (const auto& [type, offset] :
         {std::pair{9, Vec2(0.125f, -0.125f)}, {63, {0.875f, -0.875f}}, {-1, {-0.125f, 0}}, {0, {0, 0}}}) {
        model->ChangeFace(type);
        EXPECT_EQ(face->mainTextureOffset, offset) << type;
    }
    // The sheet is a coin: nothing in its corner, gold in its middle.
    EXPECT_THAT(PixelAt(5, 5), IsRgb(0, 0, 0));
    // 27 = 3 * 8 + 3, a cell near the middle of the sheet.
    model->ChangeFace(27);
    EXPECT_GT(PixelAt(5, 5).r, 150);

    // A model with no face renderer must accept the call as well.
    GameObject::Create("Faceless")->Add<HeroUnitModel>()->ChangeFace(1);
}

TEST_F(LegacyModelsTest, AWeaponHangsOnTheHandAtItsPlaceInTheWorld) {
    const auto sword = Spawn("{name: Sword, components: {WeaponModel: {HandPos: [0, 2, 0], HandRot: [0, 90, 0]}}}");
    sword->Get<WeaponModel>()->Attach(*model);
    EXPECT_EQ(sword->Parent(), hero->Find("Hand"));
    // HandPos is a place in the world: the hand is at (1, 1, 0), and the sword still ends at (0,
    // 2, 0). A turn of 90 degrees about y points its forward along x.
    EXPECT_EQ(sword->Position(), Vec3(0, 2, 0));
    EXPECT_NEAR(sword->Forward().x, 1, 1e-5f);
}

TEST_F(LegacyModelsTest, ASecondHitRestartsTheFlashAndThePunch) {
    const auto target =
        Spawn("{name: Target, components: {SpriteRenderer: , ColorFeedback: {renderer: ., feedbackBase: .}}}");
    // A reference, so the later checks read the renderer's current tint and not a copy.
    const Material& material = target->Get<Renderer>()->material;
    target->Get<ColorFeedback>()->PlayFeedback(kWhite);
    Step(3);
    target->Get<ColorFeedback>()->PlayFeedback(kBlack.WithAlpha(0.5f));
    // No frame has run since the second call, so the call itself put the tint back to 0 and the
    // scale to the start of the punch.
    EXPECT_EQ(material.GetFloat("_Tint"), 0);
    EXPECT_EQ(target->LocalScale(), Vec3(1.2f, 1.2f, 0));
    Step();
    EXPECT_NEAR(material.GetFloat("_Tint"), 0.22f, 0.03f);
    Wait(0.65f);
    EXPECT_EQ(material.GetFloat("_Tint"), 0);
    EXPECT_EQ(target->LocalScale(), Vec3(1));
}

TEST_F(LegacyModelsTest, AClipLoopsOrEndsOnceAndHoldsItsPose) {
    AddContent("{type: QVAnimationData, address: Clips, animations: {grow: {tracks: {.: {scale: [[0, 0], [1, 1]]}}}}}");
    const auto doll =
        Spawn("{name: Doll, components: {QVAnimationController: {animationTarget: ., animationData: Clips}}}");
    const auto player = doll->Get<QVAnimationController>();
    std::string heard;
    const auto play = [&](const std::string& key, bool loop) {
        player->PlayAnimation(key, loop, [&] { heard += "end "; }, [&] { heard += "finally "; });
    };
    play("grow", true);
    Wait(1);
    // A looping clip of one second has wrapped at exactly 1, back to scale 0. After 1.25 seconds
    // it stands at a quarter of its growth.
    EXPECT_EQ(doll->LocalScale().x, 0);
    player->Initialize();
    Wait(1.25f);
    EXPECT_NEAR(doll->LocalScale().x, 0.25f, 0.02f);
    EXPECT_THROW(play("shrink", false), std::out_of_range);
    // The unknown key throws, yet one "finally" is heard and no "end". The exchange empties the
    // record for the next part.
    EXPECT_EQ(std::exchange(heard, {}), "finally ");

    player->AnimationSpeed = 2;
    play("grow", false);
    // At speed 2 the clip lasts half a second, which is 30 frames of 1/60. After 29 nothing has
    // been called; after 20 more each callback has run once and the last pose is kept.
    Step(29);
    EXPECT_EQ(heard, "");
    Step(20);
    EXPECT_EQ(heard, "end finally ");
    EXPECT_EQ(doll->LocalScale().x, 1);
}

}  // namespace
}  // namespace hexfief
