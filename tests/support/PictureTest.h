#pragma once

#include "support/AppTest.h"

namespace hexfief {

MATCHER_P3(IsRgb, red, green, blue, "") {
    constexpr int kTolerance = 3;
    *result_listener << fmt::format("which is ({}, {}, {})", arg.r, arg.g, arg.b);
    return std::max({std::abs(arg.r - red), std::abs(arg.g - green), std::abs(arg.b - blue)}) <= kTolerance;
}

/// An app that draws 200 x 200 pixels through an orthographic camera on black: ten pixels are one unit of the world.
class PictureTest : public AppTest {
protected:
    PictureTest() {
        app->Resize({200, 200});
        eye = Spawn(R"(
            name: Eye
            position: [0, 0, -20]
            components:
              Camera: {orthographic: true, lens: {orthographicSize: 10}, backgroundColor: "#000000"})");
    }

    /// Draws a frame and gives the pixel that many units right of and above the middle.
    Color32 PixelAt(float x, float y) { return app->Screenshot().At(100 + ToInt(x * 10), 100 - ToInt(y * 10)); }

    /// A square of ten units.
    Ref<GameObject> Square(const std::string& color, Vec3 at = {}, const std::string& fields = {}) {
        const auto square = Spawn(fmt::format(
            "{{name: Square, components: {{SpriteRenderer: {{sprite: ui_white, size: [10, 10], color: '{}', {}}}}}}}",
            color, fields));
        square->SetPosition(at);
        return square;
    }

    Ref<GameObject> eye;
};

}  // namespace hexfief
