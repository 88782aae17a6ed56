/*
 * Drives CameraManager through a small rig and reads the outcome from the Camera, from the virtual
 * camera its brain has live, and from the global render settings. Start spawns the rig, and a test
 * then hands over a CameraSettingData before it expects a follow target or a shake to take hold.
 * Position and lens are read after Step or Wait, since the camera moves when frames run.
 */
#include "engine/render/Light.h"
#include "game/legacy/input/CameraManager.h"
#include "support/AppTest.h"

namespace hexfief {
namespace {

class CameraManagerTest : public AppTest {
protected:
    void Start(const std::string& moreOnCamera = "") {
        root = Spawn(R"(
name: Rig
components: {CameraManager: {cam: Eye, defaultFollowTarget: Hero}}
children:
  - {name: Hero, position: [5, 0, 0]}
  - {name: Plain, components: {VirtualCamera: {priority: 5}}}
  - name: Driven
    active: false
    components:
      StateDrivenCamera: {animatedTarget: ., instructions: {Far: Wide, Near: Close}}
      Animator:
        parameters: {Zoom: Trigger, Away: Int}
        layers:
          - states: {Far: {}, Near: {}}
            transitions:
              - {to: Near, when: [{parameter: Zoom}]}
              - {to: Far, when: [{parameter: Away, test: Equals, value: 2}]}
    children: [{name: $item, each: [Wide, Close], components: {VirtualCamera: }}]
  - {name: Eye, components: {Camera: , CameraBrain: {blendSeconds: 0}, )" +
                     moreOnCamera + "}}");
        cameras = CameraManager::Inst();
        // Filled after the spawn because it refers to the rig's child Plain.
        plain = {.VirtualCameraBase = root->Find("Plain"), .CameraAngle = {-30, 0, 0}, .FollowOffset = {0, 2, -4}};
    }

    Ref<VirtualCamera> Live() const { return cameras->Cam()->Get<CameraBrain>()->ActiveVirtualCamera(); }

    Ref<GameObject> root;
    Ref<CameraManager> cameras;
    CameraSettingData plain;
};

TEST_F(CameraManagerTest, ASettingAimsTheCameraAndSetsTheFog) {
    Start();
    Global<RenderSettings>().fog = true;
    plain.VirtualCameraSetting();
    cameras->SetCameraSetting(plain);
    // An angle of -30 reads back as 360 - 30 = 330.
    EXPECT_NEAR(cameras->CamLocalEulerAngle().x, 330, 0.01f);
    EXPECT_EQ(Global<RenderSettings>().fogEndDistance, 100);
    cameras->SetFollowTarget(root->Find("Hero"));
    // A change of -100 would push the size far below zero, so this shows the floor of 0.1. The
    // position is Hero's (5, 0, 0) plus the FollowOffset (0, 2, -4).
    plain.ChangeOrthographicSize(-100);
    Step();
    EXPECT_EQ(cameras->CamTransform()->Position(), Vec3(5, 2, -4));
    EXPECT_EQ(cameras->Cam()->lens.fieldOfView, 20);
    EXPECT_EQ(cameras->Cam()->lens.orthographicSize, 0.1f);

    plain.ResetOrthographicSize();
    cameras->SetFollowDefaultTarget();
    Wait(2.1f);
    EXPECT_EQ(cameras->Cam()->lens.orthographicSize, 8);
    EXPECT_FALSE(Live()->follow);
}

TEST_F(CameraManagerTest, AConstraintCarriesTheCameraInPlaceOfTheFollowTarget) {
    // With the constraint, the place is Hero's (5, 0, 0) plus (0, 0, -9), and FollowOffset plays
    // no part. Hero ends up as lookAt, not as follow.
    Start("PositionConstraint: {offset: [0, 0, -9]}");
    cameras->SetCameraSetting(plain);
    cameras->SetFollowDefaultTarget();
    Step(2);
    EXPECT_EQ(cameras->CamTransform()->Position(), Vec3(5, 0, -9));
    EXPECT_TRUE(!Live()->follow && Live()->lookAt == root->Find("Hero"));
}

TEST_F(CameraManagerTest, AShakeGoesOnAndItsDurationBecomesTheDefault) {
    Start();
    // No setting has been given yet, so the shake is refused.
    EXPECT_FALSE(cameras->Shake(1, 1, 1));
    cameras->SetCameraSetting(plain);
    EXPECT_TRUE(cameras->Shake(7, 1, 2));
    Wait(3);
    EXPECT_EQ(Live()->amplitudeGain, 7);
    // The shake of 7 outlasted its duration of 2. The default one has amplitude 2 and borrows that
    // duration: still on after 1.9 seconds, gone after 2.1.
    cameras->ShakeDefault();
    Wait(1.9f);
    EXPECT_EQ(Live()->amplitudeGain, 2);
    Wait(0.2f);
    EXPECT_EQ(Live()->amplitudeGain, 0);
}

TEST_F(CameraManagerTest, TheAnimatorsStateChoosesTheCamera) {
    Start();
    root->Find("Driven")->SetActive(true);
    cameras->SetCameraSetting(CameraSettingData{.VirtualCameraBase = root->Find("Driven")});
    // The trigger leads to Near, which the instructions map to Close; Away at 2 leads back to Far
    // and so to Wide.
    cameras->SetState("Zoom");
    Step(2);
    EXPECT_EQ(Live()->Object().Name(), "Close");
    cameras->SetState("Away", 2);
    Step(2);
    EXPECT_EQ(Live()->Object().Name(), "Wide");
    cameras->ShakeDefault();
    EXPECT_EQ(Live()->amplitudeGain, 2);
}

}  // namespace
}  // namespace hexfief
