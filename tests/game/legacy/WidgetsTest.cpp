/*
 * Checks small interface parts of the old game one at a time: a pooled log banner, click-to-skip
 * tweens, retyped text, and hero slots with their bars and buttons. Each test spawns its widget
 * from inline content, acts on it by calls or simulated taps, and reads the result after a
 * measured wait. The waits are chosen around the tweens' durations, so changing one means
 * recalculating the other.
 */
#include "engine/core/Time.h"
#include "game/framework/EffectPool.h"
#include "game/legacy/views/BattleViews.h"
#include "game/legacy/views/LogBanners.h"
#include "game/legacy/views/SimpleTweens.h"
#include "support/AppTest.h"

namespace hexfief {
namespace {

class LegacyWidgetsTest : public AppTest {
protected:
    Ref<GameObject> canvas = Spawn("{name: Canvas, components: {Canvas: }}");
};

TEST_F(LegacyWidgetsTest, ABannerGoesBackToItsPoolOnce) {
    AddContent(R"(
name: Banner
components: {CanvasGroup: , Image: , LogSlide: {txt: Text, bg: Ground, cvs: ., icon: .}}
children: [{name: Ground, components: {Image: }}, {name: Text, components: {Label: }}])");
    EffectPool pool;
    // Gives the pooled banner as a user of the pool would, switched on at once. Asking again
    // returns the same object only if it has gone back in the meantime.
    const auto take = [&] {
        const auto banner = pool.Take(Prefab("Banner"), canvas);
        banner->SetActive(true);
        return banner;
    };
    const auto banner = take();
    banner->Get<LogSlide>()->Set("Saved");
    // Noted before the banner rises, as the base for checking where the second run ends.
    const float startY = banner->LocalPosition().y;
    Wait(1.5f);
    EXPECT_EQ(banner->Find("Ground")->LocalScale().y, 1);
    EXPECT_LT(banner->Get<CanvasGroup>()->alpha, 0.2f);

    // Hidden with its canvas before the fade has ended, and used again at once.
    canvas->SetActive(false);
    canvas->SetActive(true);
    ASSERT_EQ(take(), banner);
    Wait(0.5f);
    EXPECT_TRUE(banner->ActiveSelf());
    // Were the first run's fade still at work, it would have dimmed or hidden the banner by now.
    EXPECT_EQ(banner->Get<CanvasGroup>()->alpha, 1);
    Wait(1.3f);
    EXPECT_FALSE(banner->ActiveSelf());
    // The second run rises 800 from the original height, so the banner was put back before it was
    // used again.
    EXPECT_NEAR(banner->LocalPosition().y, startY + 800, 0.01f);
    EXPECT_EQ(take(), banner);
    // Had the banner been returned twice, the pool would hand out the same object to two users
    // here.
    EXPECT_NE(take(), banner);
}

TEST_F(LegacyWidgetsTest, AClickSkipsAScaleInThatIgnoresTheTimeScale) {
    Time::SetScale(0);
    for (const std::string skipType : {"Complete", "Kill"}) {
        const auto cover = Spawn(R"(
name: Cover
rect: {stretch: all}
children: [{name: Card, components: {SimpleTween: {duration: 2}}}]
components: {Image: , SimpleSkipTweenOnClick: {targetObjects: [.], skipType: )" +
                                     skipType + "}}",
                                 canvas);
        Wait(1);
        driver.TapUi(cover);
        // The second wait gives a surviving tween time to reach full size. Kill leaves the card
        // near 0.75, where the first second had brought it; Complete jumps to 1. The cover
        // disappears either way.
        Wait(1);
        EXPECT_NEAR(cover->Child(0)->LocalScale().x, skipType == "Kill" ? 0.75f : 1, 0.03f);
        EXPECT_FALSE(cover->ActiveSelf());
    }
}

TEST_F(LegacyWidgetsTest, ATextIsTypedAgainAsItFirstWas) {
    const auto label = Spawn("{name: Line, components: {Label: {text: Onward}, SimpleRewindText: }}")->Get<Label>();
    Time::SetScale(0);
    for (int replay = 0; replay < 2; ++replay) {
        label->Get<SimpleRewindText>()->RewindTween(0.1f, 0);
        // Six letters at 0.1 seconds each take 0.6 seconds: typing still goes on at 0.3 and is
        // over by 0.7.
        Wait(0.3f);
        EXPECT_TRUE(IsTweening(*label));
        Wait(0.4f);
        EXPECT_FALSE(IsTweening(*label));
        EXPECT_EQ(label->Text(), "Onward");
        // The replay must type the text that the label first had, not this one.
        label->SetText("Halt");
    }
}

TEST_F(LegacyWidgetsTest, AHeroSlotKeepsItsBarWithinBounds) {
    const auto slot = Spawn("{name: Slot, components: {Image: , UIHeroSlot: {hpBar: ., portrait: .}}}");
    struct Health {
        float CurHealth, MaxHealth;
    };
    // 1 of 4 fills a quarter, 6 of 4 is capped at 1, and a negative value gives 0. A maximum of
    // zero also gives 0, so no division by zero reaches the bar.
    for (const auto& [health, fill] : {std::pair(Health{1, 4}, 0.25f), {{6, 4}, 1}, {{-1, 4}, 0}, {{1, 0}, 0}}) {
        slot->Get<UIHeroSlot>()->SetHp_Battle(health);
        EXPECT_EQ(slot->Get<Image>()->FillAmount(), fill);
    }
}

TEST_F(LegacyWidgetsTest, ASlotShowsAFigureSinksAndAnswersATap) {
    const auto panel = Spawn(R"(
name: Team
components: {UITeamPanel: {heroSlots: [Slot]}, UIBattleTeamPanel: , UIFieldPanel: }
children:
  - name: Slot
    rect: {size: 200}
    components:
      Button:
      Skeleton: {pass: Canvas}
      SimpleTween_ScaleButton:
      UISkeletonSlot: {skeleton: ., btnSelect: .})",
                             canvas);
    const auto slot = panel->Get<UITeamPanel>()->heroSlots.at(0);
    slot->SetSkeleton(Asset<SkeletonData>("soldier"), "blue_sword0");
    // An empty skeleton changes nothing, and the slot keeps the skin it had.
    slot->SetSkeleton({}, "none");
    EXPECT_EQ(slot->Get<Skeleton>()->skin, "blue_sword0");

    int taps = 0;
    slot->SetSelect([&] { ++taps; });
    driver.Press(driver.PointOf("Slot"));
    Wait(0.2f);
    // The button shrinks to 0.9 while it is held. The tap is counted once, and the slot is back to
    // full size after the release.
    EXPECT_FLOAT_EQ(slot->Object().LocalScale().x, 0.9f);
    driver.Lift();
    Wait(0.2f);
    EXPECT_EQ(slot->Object().LocalScale().x, 1);
    EXPECT_EQ(taps, 1);
}

}  // namespace
}  // namespace hexfief
