#include "engine/render/RenderPipeline.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "support/PictureTest.h"

namespace hexfief {
namespace {

using CoverTest = PictureTest;

// The world is left out under the overlay's opaque bands, so each frame must still draw it wherever else it shows:
// under a band that lets some through, and at once where a band has gone, things wholly under it included.
TEST_F(CoverTest, TheWorldIsDrawnWhereverTheOverlayLetsItShow) {
    const auto square = Square("#FF0000");
    square->SetLocalScale(Vec3(4));
    const auto world = square->Get<SpriteRenderer>();
    const auto overlay = Spawn(R"(
      name: Overlay
      components: {Canvas: }
      children:
        - {name: Foot, rect: {stretch: bottom, height: 480}, components: {Image: {color: "#0000FF"}}}
        - {name: Veil, rect: {stretch: top, height: 480}, components: {Image: {color: "#0000FF80"}}}
        - {name: Side, rect: {stretch: left, width: 480}, components: {Image: {color: "#00FF00"}}})");
    // The canvas is 1920 units square here. The foot covers the bottom quarter, the veil half-covers the top quarter,
    // and the side box does not span the width.
    EXPECT_THAT(PixelAt(0, -9), IsRgb(0, 0, 255));
    EXPECT_THAT(PixelAt(5, 0), IsRgb(255, 0, 0));
    EXPECT_THAT(PixelAt(5, 9), IsRgb(127, 0, 128));
    EXPECT_THAT(PixelAt(-9, 0), IsRgb(0, 255, 0));

    world->color = kWhite;
    EXPECT_THAT(PixelAt(5, 0), IsRgb(255, 255, 255));
    EXPECT_THAT(PixelAt(5, 9), IsRgb(127, 127, 255));
    Square("#FFFF00", {5, -9, 0})->SetLocalScale(Vec3(0.2f));
    Square("#00FF00", {3, 8, 0})->SetLocalScale(Vec3(0.2f));
    EXPECT_THAT(PixelAt(5, -9), IsRgb(0, 0, 255));
    EXPECT_THAT(PixelAt(3, 8), IsRgb(0, 127, 128));
    overlay->Find("Foot")->SetActive(false);
    EXPECT_THAT(PixelAt(5, -9), IsRgb(255, 255, 0));
    EXPECT_THAT(PixelAt(-5, -9), IsRgb(255, 255, 255));
}

// A screen wholly covered shows nothing of the world, so none of it is drawn, not even what cannot tell its bounds: a
// line.
TEST_F(CoverTest, UnderAWholeCoverNoneOfTheWorldIsDrawn) {
    const auto drawCalls = [this] {
        app->Frame(App::kFrameSeconds, true);
        return Global<RenderPipeline>().DrawCalls();
    };
    const auto overlay = Spawn(R"(
      name: Overlay
      components: {Canvas: }
      children: [{name: All, rect: {stretch: all}, components: {Image: {color: "#0000FF"}}}])");
    overlay->SetActive(false);
    const int bare = drawCalls();
    const auto line = Spawn("{name: Line, components: {LineRenderer: {points: [[-5, 0, 0], [5, 0, 0]], width: 2}}}");
    EXPECT_GT(drawCalls(), bare);

    overlay->SetActive(true);
    // From the second frame on, the overlay's layer holds it and it is not drawn again.
    drawCalls();
    const int covered = drawCalls();
    line->SetActive(false);
    EXPECT_EQ(drawCalls(), covered);
}

// What travels wholly under the overlay's opaque pictures is not seen, so it must not keep the game from its rest: a
// figure that walks behind a toast, whose panel is opaque but for its rim. Under a see-through picture it is seen.
TEST_F(CoverTest, WhatTravelsUnderTheOverlayStirsTheGameOnlyWhereItShows) {
    const struct {
        const char* image;
        bool hides;
    } covers[] = {
        {"{color: '#0000FF'}", true},
        {"{style: card}", true},
        {"{color: '#0000FF80'}", false},
        {"{style: dark}", false},
    };
    for (const auto& [image, hides] : covers) {
        SCOPED_TRACE(image);
        // The top left quarter of the screen.
        const auto overlay = Spawn(fmt::format(R"(
          name: Overlay
          components: {{Canvas: }}
          children: [{{name: Toast, rect: {{anchor: top-left, pivot: [0, 1], size: [960, 960]}}, components: {{Image: {}}}}}])",
                                               image));
        const auto mover = Square("#FF0000", {-5, 5, 0});
        mover->SetLocalScale(Vec3(0.1f));
        // Two pixels a frame, to and fro.
        const auto walk = [&](float seconds, float middle) {
            for (int frame = 0; frame < RoundToInt(seconds * 60); ++frame) {
                mover->SetPosition({middle + 0.2f * float(std::abs(frame % 24 - 12) - 6), 5, 0});
                app->Frame(App::kFrameSeconds, true);
            }
        };
        walk(6, -5);
        EXPECT_EQ(app->IsCalm(), hides);
        walk(0.5f, 5);
        EXPECT_FALSE(app->IsCalm());
        Destroy(overlay);
        Destroy(mover);
    }
}

}  // namespace
}  // namespace hexfief
