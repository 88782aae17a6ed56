/*
 * Shows figures in a running test app and checks their animation events, timing, errors, facing
 * and drawing cost. Events and completions land in one list in the order they occur; the tests
 * that judge the picture add a camera and read screenshots or draw calls. Several tests rest on
 * the rule, checked here for every skin, that an attack strikes once, half a second in.
 */
#include "engine/animation/Skeleton.h"
#include "engine/core/Time.h"
#include "engine/render/RenderPipeline.h"
#include "support/AppTest.h"

namespace hexfief {
namespace {

using testing::ElementsAre;

class SkeletonTest : public AppTest {
protected:
    /// A figure whose events and completions go to `heard`.
    Ref<Skeleton> Show(const std::string& figure) {
        const auto skeleton = Spawn("{name: Shown, include: Figures/" + figure + "}")->Get<Skeleton>();
        // Both signals feed the same list, with " ended" telling a completion from an event of the
        // same name.
        skeleton->onEvent.Connect(skeleton, [this](const std::string& name) { heard.push_back(name); });
        skeleton->onComplete.Connect(skeleton, [this](const std::string& name) { heard.push_back(name + " ended"); });
        return skeleton;
    }

    void AddCamera() {
        Spawn(R"(
name: Eye
position: [0, 0.5, -10]
components:
  Camera: {orthographic: true, backgroundColor: pine, lens: {orthographicSize: 4}}
)");
    }

    /// The mean distance of the drawn pixels to the right of the screen's middle.
    float Lean() {
        // Serves to tell which way a figure reaches: a negative result means that it leans to the
        // left of the middle.
        const Bitmap shot = app->Screenshot();
        float sum = 0;
        float count = 0;
        for (int y = 0; y < shot.size.y; ++y) {
            for (int x = 0; x < shot.size.x; ++x) {
                // The corner pixel stands for the background, so the figure must not cover that
                // corner.
                if (shot.At(x, y) == shot.At(0, 0)) continue;
                sum += static_cast<float>(x - shot.size.x / 2);
                ++count;
            }
        }
        // With nothing drawn this is 0/0, which is not a number, and the comparisons made with it
        // fail.
        return sum / count;
    }

    std::vector<std::string> heard;
};

TEST_F(SkeletonTest, AnAttackStrikesAndEndsOnceAndALoopEndsEveryRound) {
    const auto archer = Show("unit_archer");
    archer->Play("attack", false);
    // Stops just short of the strike at 0.5 s, so nothing may be heard yet.
    Wait(0.45f);
    EXPECT_THAT(heard, ElementsAre());
    Wait(2);
    EXPECT_THAT(heard, ElementsAre("fire", "attack ended"));
    EXPECT_TRUE(archer->IsComplete());

    heard.clear();
    archer->Play("attack", true);
    // One frame covers 130/60, about 2.17 seconds, which the list below shows as two full rounds
    // without a third strike.
    archer->speed = 130;
    Step();
    EXPECT_THAT(heard, ElementsAre("fire", "attack ended", "fire", "attack ended"));
    EXPECT_FALSE(archer->IsComplete());
}

TEST_F(SkeletonTest, AListenerThatChangesTheFigureSilencesTheOldAnimation) {
    const auto knight = Show("unit_knight");
    // The listener swaps the figure's data in the middle of an update. The frame covers 100/60,
    // about 1.67 seconds, yet the old animation's ending must not be reported, and the new figure
    // starts at time 0.
    knight->onEvent.Connect(knight, [&](const std::string&) { knight->SetData("soldier", "red_spear1"); });
    knight->speed = 100;
    knight->Play("attack", false);
    Step();
    EXPECT_THAT(heard, ElementsAre("attack"));
    EXPECT_EQ(knight->AnimationTime(), 0);
}

TEST_F(SkeletonTest, OnlyUnscaledFiguresMoveInAFrozenGame) {
    // Both show the same figure, so the flag `unscaledTime` alone makes the difference.
    const auto frozen = Show("lord");
    const auto lively = Show("lord");
    lively->unscaledTime = true;
    Time::SetScale(0);
    Step(30);
    EXPECT_EQ(frozen->AnimationTime(), 0);
    EXPECT_NEAR(lively->AnimationTime(), 0.5f, 0.02f);
}

TEST_F(SkeletonTest, UnknownNamesAreErrorsThatChangeNothing) {
    const auto soldier = Show("blue_axe_2");
    soldier->Play("juggle", true);
    soldier->SetSkin("green");
    // Both refused calls are logged as errors, and the figure keeps the animation and skin it was
    // spawned with.
    EXPECT_TRUE(TakeError("no animation 'juggle'"));
    EXPECT_TRUE(TakeError("no skin 'green'"));
    EXPECT_EQ(soldier->animation, "idle");
    EXPECT_EQ(soldier->skin, "blue_blunt1");
}

TEST_F(SkeletonTest, EveryFigureStandsMovesStrikesAndFalls) {
    const auto figures = Assets::List(SkeletonData::kKind);
    // Without this an empty list would let the loops below pass with nothing checked.
    ASSERT_FALSE(figures.empty());
    for (const std::string& figure : figures) {
        for (const SkeletonData::Skin& skin : Assets::Load<SkeletonData>(figure)->skins) {
            SCOPED_TRACE(figure + " " + skin.name);
            // Asserts rather than expects, because the next check dereferences the result of
            // FindMove.
            for (const char* name : {"idle", "walk", "run", "attack", "die"}) ASSERT_TRUE(skin.FindMove(name)) << name;
            // Fights time their damage by this.
            EXPECT_THAT(skin.FindMove("attack")->animation->events, ElementsAre(testing::Pair(testing::_, 0.5f)));
        }
    }
}

TEST_F(SkeletonTest, AFigureFacesLeftUntilItIsTurned) {
    AddCamera();
    const auto pikeman = Show("unit_pikeman");
    pikeman->Play("attack", false);
    // Just past the strike at 0.5 s, when the weapon is thrust out and the lean is large enough to
    // measure.
    Wait(0.55f);
    const float lunge = Lean();
    EXPECT_LT(lunge, -10);
    // A negative scaleX mirrors the figure, so the lean changes its sign; facesRight mirrors it
    // once more, and the two cancel out.
    pikeman->scaleX = -1;
    EXPECT_NEAR(Lean(), -lunge, 2);
    pikeman->facesRight = true;
    EXPECT_NEAR(Lean(), lunge, 2);
}

TEST_F(SkeletonTest, AMixedCrowdIsOneDrawCall) {
    AddCamera();
    Show("unit_militia");
    // This picture holds a single figure, and its count of draw calls is the measure for the whole
    // crowd.
    app->Screenshot();
    const int alone = Global<RenderPipeline>().DrawCalls();
    int count = 0;
    for (const std::string& figure : Assets::List(SkeletonData::kKind)) {
        if (!figure.starts_with("unit_") && !figure.starts_with("monster_")) continue;
        for (const char* animation : {"idle", "walk", "run", "attack", "die"}) {
            const auto skeleton = Show(figure);
            // Lays the crowd out in rows of 19. The divisions are on whole numbers: count 20 gives
            // (1 - 9, 1 - 5, 1) * 0.7 = (-5.6, -2.8, 0.7).
            skeleton->Object().SetPosition(Vec3(count % 19 - 9, count / 19 - 5, count / 19) * 0.7f);
            skeleton->Play(animation, true);
            ++count;
        }
    }
    Wait(0.5f);
    app->Screenshot();
    EXPECT_EQ(Global<RenderPipeline>().DrawCalls(), alone);
}

// A hero at work swings a pickaxe farther than a picture may travel while the game rests, but stays where he stands:
// the game grows calm about him. Once he walks, it draws at the full rate again.
TEST_F(SkeletonTest, AFigureAtWorkLetsTheGameRestButOneThatWalksDoesNot) {
    AddCamera();
    const auto hero = Show("hero_1");
    hero->Play("mining", true);
    const auto frames = [&](float seconds, Vec3 step) {
        for (int frame = 0; frame < RoundToInt(seconds * 60); ++frame) {
            // The move comes before the frame is drawn, so each picture shows the new place.
            hero->Object().SetPosition(hero->Object().Position() + step);
            app->Frame(App::kFrameSeconds, true);
        }
    };
    frames(6, Vec3(0));
    EXPECT_TRUE(app->IsCalm());
    // A tenth of a unit a tenth of a second: about 9 pixels.
    frames(0.5f, Vec3(0.1f / 6, 0, 0));
    EXPECT_FALSE(app->IsCalm());
}

}  // namespace
}  // namespace hexfief
