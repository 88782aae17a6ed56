/*
 * Tests the parts that battles are built from without running a battle: timeline markers and
 * volume clips, which are played by a Director on a spawned object, and the formations, which are
 * plain functions that return places.
 */
#include "engine/animation/Director.h"
#include "engine/render/Volume.h"
#include "game/battle/BattleFormation.h"
#include "game/battle/Emitters.h"
#include "support/AppTest.h"

namespace hexfief {
namespace {

using BattlePiecesTest = AppTest;

// Joins the names of the events in the order in which they arrive. The cast is to a reference, so
// a marker of another type would throw.
class EventListener final : public Component, public MarkerReceiver {
public:
    void OnNotify(const Marker& marker) override { heard += dynamic_cast<const EventEmitter&>(marker).EventName(); }

    std::string heard;
};

TEST_F(BattlePiecesTest, EmittersFireOnceAndLateUnlessToldOtherwise) {
    const auto object = Spawn(R"(
name: Loop
components:
  Director:
    loop: true
    timeline:
      duration: 1
      markers:
        - {at: 0.1, EventEmitter: {eventName: a}}
        - {at: 0.2, EventEmitter: {eventName: b, retroactive: false, emitOnce: false}}
)");
    const auto listener = object->Add<EventListener>();
    object->Get<Director>()->Play();
    // The jump passes both markers. The retroactive one fires late and the other is skipped. In
    // the two seconds after it the loop passes 0.2 twice and fires b each time, while a is spent:
    // "abb".
    object->Get<Director>()->SetTime(0.5f);
    Wait(2);
    EXPECT_EQ(listener->heard, "abb");
}

TEST_F(BattlePiecesTest, AVolumeTakesTheSumOfItsClips) {
    const auto object = Spawn(R"(
name: Mood
components:
  Volume:
  Director:
    playOnEnable: true
    timeline:
      tracks:
        .:
          volume: [{from: 1, to: 5, blendIn: 2, weight: 0.5}, {from: 4, to: 6}]
          effectCues: [{from: 0, to: 7, effect: BattleFx/Hit, offset: [0, 1, 0]}]
)");
    // At 2 the first clip is halfway through its blend, so it gives 0.25. At 4.5 both clips are
    // active and 0.5 + 1 is not capped at 1. At 6.5 both have ended and the weight returns to 0.
    for (const auto& [time, weight] : {std::pair{0.5f, 0.0f}, {2, 0.25f}, {3.5f, 0.5f}, {4.5f, 1.5f}, {6.5f, 0}}) {
        object->Get<Director>()->SetTime(time);
        EXPECT_FLOAT_EQ(object->Get<Volume>()->weight, weight) << time;
    }
}

TEST_F(BattlePiecesTest, ASideStandsApartWhileThereIsRoom) {
    const auto places = BattleFormation::RandomRectangle(30, {-30, 0, 0}, {28, 22}, 3);
    for (const Vec3& place : places) {
        EXPECT_LE(std::abs(place.x + 30), 14);
        // A place counts itself, so 1 means that no other stands within 3.
        EXPECT_EQ(std::ranges::count_if(places, [&](Vec3 other) { return distance(place, other) < 3; }), 1);
    }
    // Thirty places cannot keep 3 apart in so small a circle, but none is dropped.
    EXPECT_EQ(BattleFormation::RandomCircle(30, {}, 1, 3).size(), 30);
}

TEST_F(BattlePiecesTest, FixedFormationsAreCentred) {
    using namespace BattleFormation;
    // The lines stand 4.5 to either side of the centre, and the odd one left over is centred in
    // its own line.
    EXPECT_EQ(Lines(3, 2, {100, 0, 0}), (Places{{95.5f, 0, -6}, {95.5f, 0, 6}, {104.5f, 0, 0}}));
    EXPECT_EQ(BorderedGrid(14, 1, {}).size(), 12);
    EXPECT_LT(distance(Fan(2, 10, 180, {})[0], Vec3(0, 0, -10)), 1e-4);
}

}  // namespace
}  // namespace hexfief
