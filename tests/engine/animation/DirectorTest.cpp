/*
 * Plays timelines through a Director in a running test app, and checks which markers are heard and
 * what tracks do to their objects. The fixture's timeline has markers a, B and c at 0, 0.5 and 1
 * second; its listener adds each marker's name, and a full stop for each end of play, to one
 * string, so that string shows the whole order of events. Other tests spawn timelines of their own
 * for tracks, animations and refused content.
 */
#include "engine/animation/Director.h"
#include "engine/animation/Skeleton.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Volume.h"
#include "support/AppTest.h"

namespace hexfief {
namespace {

// One flag, `sticky`, turns on both marker options: being heard after a jump past it, and being
// emitted once however often the timeline loops.
struct TestCue final : Marker {
    static void Describe(Schema<TestCue>& schema) {
        schema.Field("name", &TestCue::name);
        schema.Field("sticky", &TestCue::sticky);
    }
    bool Retroactive() const override { return sticky; }
    bool EmitOnce() const override { return sticky; }

    std::string name;
    bool sticky = false;
};
HEXFIEF_MARKER(TestCue);

struct TestCueListener final : Component, MarkerReceiver {
    void OnNotify(const Marker& marker) override {
        // The cast holds as long as the timelines heard by this listener carry no marker type but
        // TestCue.
        heard += static_cast<const TestCue&>(marker).name;
        // Runs after the name is noted, so a callback that switches the director off still leaves
        // that name in `heard`.
        if (then) then();
    }

    std::string heard;
    Action then;
};
HEXFIEF_COMPONENT(TestCueListener);

class DirectorTest : public AppTest {
protected:
    DirectorTest() {
        // The markers are listed out of order, c first, yet the tests expect them by time.
        AddContent(R"(
type: Timeline
address: TestCues
duration: 1
markers:
  - {at: 1, TestCue: {name: c}}
  - {at: 0, TestCue: {name: a}}
  - {at: 0.5, TestCue: {name: B, sticky: true}}
)");
        // The Director sits on a child, so the tests rely on markers reaching a receiver on the
        // parent object.
        listener = Spawn(R"(
name: Unit
components: {TestCueListener: }
children: [{name: Attack, components: {Director: {timeline: TestCues}}}]
)")
                       ->Get<TestCueListener>();
        director = listener->Object().GetInChildren<Director>();
        director->stopped.Connect(listener, [this] { listener->heard += "."; });
    }

    Ref<TestCueListener> listener;
    Ref<Director> director;
};

TEST_F(DirectorTest, EveryPlayFiresEveryMarkerEvenInOneFrame) {
    // This Stop must leave no full stop behind: the string expected below begins with "a".
    director->Stop();
    for (int play = 0; play < 2; ++play) {
        director->Play();
        // One frame now covers 500/60, more than 8 seconds, so the whole one-second timeline
        // passes within it.
        director->SetSpeed(500);
        Step(2);
    }
    EXPECT_EQ(listener->heard, "aBc.aBc.");
    director->Play();
    Step(15);
    // Fifteen frames make 15/60 = 0.25 s only at speed 1, so Play resets the speed. That is why
    // SetSpeed has to follow Play in these tests.
    EXPECT_NEAR(director->CurrentTime(), 0.25f, 0.001f);
}

TEST_F(DirectorTest, LoopsAndJumpsHonourTheMarkersOptions) {
    director->loop = true;
    director->Play();
    // A frame covers 135/60 = 2.25 rounds: "aBc", then "ac" because B is emitted once, then the
    // "a" of the third round.
    director->SetSpeed(135);
    Step();
    EXPECT_EQ(std::exchange(listener->heard, ""), "aBcaca");
    director->Play();
    // The jump passes a and B, but only the retroactive B is made up for; c at 1 second is still
    // ahead after one frame.
    director->SetTime(0.8f);
    Step();
    EXPECT_EQ(listener->heard, "B");
}

TEST_F(DirectorTest, AReceiverMayStopItAndOnlyDestructionIsSilent) {
    // Switching the object off at marker a must drop B and c, although they fall in the same
    // frame, and must still report the stop.
    listener->then = [&] { director->Object().SetActive(false); };
    director->Play();
    director->SetSpeed(500);
    Step(2);
    EXPECT_EQ(listener->heard, "a.");

    director->Object().SetActive(true);
    director->Play();
    // No frame passes between Play and Destroy, so marker a stays unheard, and the unchanged
    // string shows that destruction reports no stop.
    director->Pause();
    Destroy(director->Object());
    Wait(2);
    EXPECT_EQ(listener->heard, "a.");
}

TEST_F(DirectorTest, TracksDriveTheirOwnClonesObjects) {
    // The timeline names no duration, so its end follows from its tracks, here 1 second. A track's
    // name picks a child object, and "." means the object that holds the Director.
    const auto effect = Spawn(R"(
name: Effect
components:
  Director:
    playOnEnable: true
    timeline:
      tracks:
        Flash:
          active: [0.2, 0.8]
          scale: [[0, 2], [1, 6, InQuad]]
          rotation: [[0, 0], [1, 90]]
          alpha: [[0.25, 1], [0.75, 0]]
        .: {Volume.weight: [[0, 0], [1, 0.5]], ColorGrading.saturation: [[0, 0.3]]}
        Sparks: {particles: [0.4]}
  Volume:
  ColorGrading:
children:
  - {name: Flash, components: {SpriteRenderer: }}
  - {name: Sparks, components: {ParticleSystem: {playOnEnable: false, burst: 5}}}
)");
    const auto flash = effect->Find("Flash");
    // The state at time 0 is applied on spawning, before any frame: Flash is outside its active
    // span of 0.2 to 0.8 and has the scale of its first key.
    EXPECT_FALSE(flash->ActiveSelf());
    EXPECT_EQ(flash->LocalScale(), Vec3(2));
    Step(30);
    EXPECT_TRUE(flash->ActiveSelf());
    // At 0.5 s InQuad has covered 0.5 * 0.5 = 0.25 of the way from 2 to 6, which is 3. The tracks
    // without an ease are halfway: 45 degrees, alpha 0.5 and weight 0.25.
    EXPECT_NEAR(flash->LocalScale().x, 3, 0.001f);
    EXPECT_NEAR(flash->LocalEuler().z, 45, 0.01f);
    EXPECT_NEAR(flash->Get<SpriteRenderer>()->color.a, 0.5f, 0.001f);
    EXPECT_NEAR(effect->Get<Volume>()->weight, 0.25f, 0.001f);
    EXPECT_EQ(effect->Get<ColorGrading>()->saturation, 0.3f);
    EXPECT_EQ(effect->GetInChildren<ParticleSystem>()->ParticleCount(), 5u);
    // These frames run past the end at 1 second. The last values stay in place, so the scale
    // remains 6.
    Step(32);
    EXPECT_FALSE(effect->Get<Director>()->IsPlaying());
    EXPECT_FALSE(flash->ActiveSelf());
    EXPECT_EQ(flash->LocalScale(), Vec3(6));
}

TEST_F(DirectorTest, AnAnimationIsStretchedToItsClipAndFollowsTheSpeed) {
    const auto unit = Spawn(R"(
name: Soldier
components:
  Skeleton: {data: soldier, animation: idle}
  Director: {playOnEnable: true, timeline: {tracks: {.: {animation: {name: attack, to: 2}}}}}
)");
    unit->Get<Director>()->SetSpeed(4);
    // Fifteen frames at speed 4 cover 1 of the clip's 2 seconds, so the attack stands at half its
    // own length, whatever that length is.
    Step(15);
    const auto skeleton = unit->Get<Skeleton>();
    EXPECT_EQ(skeleton->animation, "attack");
    EXPECT_NEAR(skeleton->AnimationTime(), skeleton->Duration("attack") / 2, 0.001f);
}

TEST_F(DirectorTest, TheBakeRefusesFaultyTimelines) {
    for (const auto& [timeline, reason] : std::vector<std::pair<std::string, std::string>>{
             {"{tracks: {Ghost: {scale: [[1, 1]]}}}", "no object 'Ghost'"},
             {"{tracks: {.: {wobble: [1]}}}", "unknown track"},
             {"{tracks: {.: {alpha: [[1, 1]]}}}", "nothing for this track"},
             {"{tracks: {.: {scale: [[1, 1], [0, 1]]}}}", "ascend"},
             {"{duration: 1, markers: [{at: 2, TestCue: }]}", "beyond"},
             {"{tracks: {}}", "needs a duration"}}) {
        // The error comes from adding the content, before any object is spawned from it.
        EXPECT_THAT([&] { AddContent("{name: Faulty, components: {Director: {timeline: " + timeline + "}}}"); },
                    testing::ThrowsMessage<ContentError>(testing::HasSubstr(reason)));
    }
}

}  // namespace
}  // namespace hexfief
