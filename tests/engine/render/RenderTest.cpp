#include <thread>

#include "bake/Pictures.h"
#include "engine/core/Files.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Batch.h"
#include "engine/render/Gpu.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/render/VirtualCamera.h"
#include "support/PictureTest.h"

namespace hexfief {
namespace {

class RenderTest : public PictureTest {
protected:
    RenderTest() {
        Model plate;
        for (const Vec2 corner : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, 1), Vec2(1, -1)}) {
            plate.vertices.push_back({Vec3(corner.x, 0, corner.y), kUp, kWhite, Surface::Faction1});
        }
        plate.indices = {0, 1, 2, 0, 2, 3};
        Assets::Put(Model::kKind, "plate", plate.ToBytes());
    }

    void LookDown() {
        eye->SetPosition({0, 20, 0});
        eye->SetLocalEuler({90, 0, 0});
        Global<RenderSettings>().ambientSkyColor = {0.4f, 0.4f, 0.4f, 1};
    }

    /// A white, level square that reaches `half` to each side.
    static Ref<MeshRenderer> Plate(Vec3 at, float half) {
        const auto object = GameObject::Create("Plate");
        object->SetPosition(at);
        object->SetLocalScale(Vec3(half));
        const auto mesh = object->Add<MeshRenderer>();
        mesh->model = "plate";
        mesh->maskedColor = kWhite;
        return mesh;
    }

    int DrawCalls() {
        app->Frame(App::kFrameSeconds, true);
        return Global<RenderPipeline>().DrawCalls();
    }
};

TEST_F(RenderTest, SpritesGoBySortingOrderThenFromFarToNear) {
    const auto near = Square("#FF0000", {0, 0, -1});
    Square("#00FF00", {4, 4, 0});
    Square("#0000FF", {-8, -8, 5}, "sortingOrder: 1");
    EXPECT_THAT(PixelAt(2, 2), IsRgb(255, 0, 0));
    EXPECT_THAT(PixelAt(8, 8), IsRgb(0, 255, 0));
    EXPECT_THAT(PixelAt(-4, -4), IsRgb(0, 0, 255));
    EXPECT_EQ(DrawCalls(), 1);

    near->SetActive(false);
    EXPECT_THAT(PixelAt(2, 2), IsRgb(0, 255, 0));
}

TEST_F(RenderTest, APictureJoinsTheLastRunOfItsTextureWhenNothingDrawnSinceLiesUnderIt) {
    const auto flat = [](Color32 color) {
        auto texture = std::make_shared<Texture>(Vec2i(1));
        texture->Write(Bitmap(Vec2i(1), color));
        return texture;
    };
    const auto red = flat({255, 0, 0, 255});
    const auto blue = flat({0, 0, 255, 255});
    Batch batch;
    const auto quad = [&](const Texture& texture, float left, float right) {
        const BatchVertex corners[] = {
            {{left, 0, 0}, {0, 0}}, {{right, 0, 0}, {1, 0}}, {{right, 10, 0}, {1, 1}}, {{left, 10, 0}, {0, 1}}};
        batch.AddQuads(&texture, corners);
    };
    RenderTarget target;
    target.Resize({40, 10});
    batch.Begin({glm::ortho(0.0f, 40.0f, 0.0f, 10.0f)});
    quad(*red, 0, 10);
    quad(*blue, 5, 15);
    quad(*red, 20, 30);   // beside the blue: joins the first red
    quad(*blue, 32, 38);  // beside both reds: joins the blue
    quad(*red, 13, 18);   // over the blue: must come after it
    target.Bind();
    const int before = Global<Gpu>().drawCalls;
    batch.End();
    EXPECT_EQ(Global<Gpu>().drawCalls - before, 3);

    const Bitmap picture = target.Picture()->Read();
    const auto at = [&](int x) { return picture.At(x, 5); };
    EXPECT_THAT(at(2), IsRgb(255, 0, 0));
    EXPECT_THAT(at(7), IsRgb(0, 0, 255));
    EXPECT_THAT(at(11), IsRgb(0, 0, 255));
    EXPECT_THAT(at(15), IsRgb(255, 0, 0));
    EXPECT_THAT(at(25), IsRgb(255, 0, 0));
    EXPECT_THAT(at(31), IsRgb(0, 0, 0));
    EXPECT_THAT(at(35), IsRgb(0, 0, 255));
}

TEST_F(RenderTest, SpritesBlendAndTakeTheirOwnMaterialValues) {
    Material& material = Square("#FF0000")->Get<SpriteRenderer>()->material;
    Square("#0000FF80", {-8, 0, -1});
    Square("#00FF00", {8, 0, -1}, "additive: true");
    EXPECT_THAT(PixelAt(-4, 0), IsRgb(127, 0, 128));
    EXPECT_THAT(PixelAt(4, 0), IsRgb(255, 255, 0));

    material.SetFloat("_Tint", 0.5f);
    EXPECT_THAT(PixelAt(0, 0), IsRgb(255, 128, 128));
    material.SetFloat("_Tint", 0);
    material.SetFloat("_Arc1", 90);
    EXPECT_THAT(PixelAt(2, 2), IsRgb(255, 0, 0));
    EXPECT_THAT(PixelAt(-2, -2), IsRgb(255, 0, 0));
    EXPECT_THAT(PixelAt(-2, 2), IsRgb(0, 0, 0));
}

TEST_F(RenderTest, AShadowFollowsItsCaster) {
    LookDown();
    Spawn("{name: Sun, rotation: [45, 90, 0], components: {Light: {color: white, shadowStrength: 1}}}");
    Plate({}, 10);
    const auto roof = Plate({0, 4, 0}, 1);
    EXPECT_THAT(PixelAt(0, 0), IsRgb(192, 192, 192));
    EXPECT_THAT(PixelAt(4, 0), IsRgb(102, 102, 102));

    roof->Object().SetPosition({0, 4, 5});
    EXPECT_THAT(PixelAt(4, 0), IsRgb(192, 192, 192));
    EXPECT_THAT(PixelAt(4, 5), IsRgb(102, 102, 102));
}

TEST_F(RenderTest, CopiesOfAModelShareACallAndKeepTheirColours) {
    LookDown();
    Plate({-5, 0, 0}, 1);
    const int callsForOne = DrawCalls();
    Plate({5, 0, 0}, 1)->material.SetColor("_MaskedColor", {1, 0, 0, 1});
    EXPECT_EQ(DrawCalls(), callsForOne);
    EXPECT_THAT(PixelAt(-5, 0), IsRgb(102, 102, 102));
    EXPECT_THAT(PixelAt(5, 0), IsRgb(102, 0, 0));

    eye->SetPosition({50, 20, 0});
    EXPECT_EQ(DrawCalls(), 0);
}

TEST_F(RenderTest, MeshesHideSpritesUnlessTheDepthTestIsOff) {
    LookDown();
    Plate({}, 10);
    const auto sprite = Square("#FF0000", {0, -1, 0}, "billboard: true")->Get<SpriteRenderer>();
    EXPECT_THAT(PixelAt(0, 0), IsRgb(102, 102, 102));
    sprite->depthTest = false;
    EXPECT_THAT(PixelAt(0, 0), IsRgb(255, 0, 0));
}

TEST_F(RenderTest, WaterAndLandHideEachOtherByDepth) {
    LookDown();
    Model pool;
    for (const Vec2 corner : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, 1), Vec2(1, -1)}) {
        pool.vertices.push_back({Vec3(corner.x, 0, corner.y), kUp, Color32{40, 90, 220, 255}, Surface::Water});
    }
    pool.indices = {0, 1, 2, 0, 2, 3};
    Assets::Put(Model::kKind, "pool", pool.ToBytes());
    const auto water = [](Vec3 at, float half) { Plate(at, half)->model = "pool"; };
    const auto isWater = [](Color32 pixel) { return pixel.b > 2 * pixel.r && pixel.b > pixel.g; };

    water({}, 10);
    Plate({0, 1, 0}, 2);
    water({0, 2, 0}, 1);
    EXPECT_TRUE(isWater(PixelAt(6, 0)));
    EXPECT_THAT(PixelAt(1.5f, 0), IsRgb(102, 102, 102));
    EXPECT_TRUE(isWater(PixelAt(0, 0)));
}

TEST_F(RenderTest, GradingGoesByWeightAndSparesTheOverlay) {
    Square("#FFFFFF");
    Square("#FFFFFF", {20, 20, 0}, "pass: Overlay");
    Spawn("{name: Night, components: {Volume: {weight: 0.5}, ColorGrading: {colorFilter: '#0000FF'}}}");
    EXPECT_THAT(PixelAt(0, 0), IsRgb(128, 128, 255));
    EXPECT_THAT(PixelAt(-8, -8), IsRgb(255, 255, 255));
}

// The overlay is drawn into a layer of its own and laid over the world afterwards: see-through pictures must still
// stack over the world as if drawn straight onto it, and leave it as it was where the overlay has nothing.
TEST_F(RenderTest, TheOverlayLiesOverTheWorldAsIfDrawnOntoIt) {
    Square("#FF0000")->SetLocalScale(Vec3(2));
    // The overlay's units are the screen's pixels, from the bottom left.
    Square("#0000FF80", {95, 150, 0}, "pass: Overlay, sortingOrder: 1")->SetLocalScale(Vec3(2));
    Square("#00FF0080", {105, 150, 0}, "pass: Overlay, sortingOrder: 2")->SetLocalScale(Vec3(2));
    EXPECT_THAT(PixelAt(-1.5f, 5), IsRgb(127, 0, 128));
    EXPECT_THAT(PixelAt(0, 5), IsRgb(64, 128, 64));
    EXPECT_THAT(PixelAt(1, 5), IsRgb(127, 128, 0));
    EXPECT_THAT(PixelAt(0, -5), IsRgb(255, 0, 0));
}

// The overlay's layer keeps the last frame's pictures, and a frame draws it again only where it changed: at the old
// and the new place of what moved or changed, with all that lies under and over it there, drawn once.
TEST_F(RenderTest, TheOverlayIsDrawnAgainOnlyWhereItChanged) {
    Square("#FF0000")->SetLocalScale(Vec3(2));
    Square("#0000FF80", {100, 150, 0}, "pass: Overlay, sortingOrder: 1")->SetLocalScale(Vec3(4));
    const auto mover = Square("#00FF00", {60, 150, 0}, "pass: Overlay, sortingOrder: 2");
    mover->SetLocalScale(Vec3(2));
    EXPECT_THAT(PixelAt(-4, 5), IsRgb(0, 255, 0));
    const int still = DrawCalls();
    mover->SetPosition({100, 150, 0});
    EXPECT_GT(DrawCalls(), still) << "an overlay that does not change is not drawn again";
    EXPECT_THAT(PixelAt(-4, 5), IsRgb(255, 0, 0));
    EXPECT_THAT(PixelAt(0, 5), IsRgb(0, 255, 0));
    EXPECT_THAT(PixelAt(-1.5f, 5), IsRgb(127, 0, 128));
    // Where it changes, what lay there before is gone, and what lies under it is blended once.
    mover->Get<SpriteRenderer>()->color = {0, 1, 0, 0.5f};
    EXPECT_THAT(PixelAt(0, 5), IsRgb(64, 128, 64));
    EXPECT_THAT(PixelAt(0, 5), IsRgb(64, 128, 64));
    mover->SetActive(false);
    EXPECT_THAT(PixelAt(0, 5), IsRgb(127, 0, 128));
}

// Frames are drawn at the full rate while anything travels, and at the calm rate once nothing has for a while but what
// sways in place or comes a little at a time; a touch, a move or much that comes at once brings the full rate back.
TEST_F(RenderTest, AGameAtRestIsDrawnAtTheCalmRateUntilSomethingTravels) {
    const auto swaying = Square("#FF0000");
    const RenderPipeline& pipeline = Global<RenderPipeline>();
    const auto shownIn = [&](float seconds, const std::function<void(int)>& each) {
        const std::int64_t before = pipeline.FramesShown();
        for (int frame = 0; frame < RoundToInt(seconds * 60); ++frame) {
            each(frame);
            app->Frame(App::kFrameSeconds, true);
        }
        return pipeline.FramesShown() - before;
    };
    // Three pixels to and fro.
    const auto sway = [&](int frame) { swaying->SetPosition({frame % 2 ? 0.3f : 0.0f, 0, 0}); };
    EXPECT_GE(shownIn(4, sway), 239);
    EXPECT_FALSE(app->IsCalm());
    shownIn(2, sway);
    ASSERT_TRUE(app->IsCalm());
    const int calmRate = app->FrameRate();
    EXPECT_LT(calmRate, 60);
    EXPECT_NEAR(shownIn(2, sway), 2 * calmRate, 1);

    // A letter more: still at rest.
    Square("#00FF00", {-8, 8, 0})->SetLocalScale(Vec3(0.1f));
    shownIn(0.5f, sway);
    EXPECT_TRUE(app->IsCalm());

    // Two pixels a frame: seen within two calm frames (the first sees it come), and drawn at the full rate from then
    // on.
    const auto mover = Square("#0000FF", {-8, -8, 0});
    mover->SetLocalScale(Vec3(0.1f));
    EXPECT_GE(shownIn(1, [&](int frame) { mover->SetPosition({-8.0f + 0.2f * float(frame), -8, 0}); }),
              60 - 2 * 60 / calmRate);
    EXPECT_FALSE(app->IsCalm());
    shownIn(6, sway);
    ASSERT_TRUE(app->IsCalm());

    // A touch brings the full rate back at once.
    Global<Input>().FeedPointerDown(0, {10, 10});
    EXPECT_GE(shownIn(0.1f, sway), 5);
    EXPECT_FALSE(app->IsCalm());
    Global<Input>().FeedPointerUp(0, {10, 10});
    shownIn(6, sway);
    ASSERT_TRUE(app->IsCalm());

    // A panel's worth of pictures at once.
    for (int i = 0; i < 10; ++i) Square("#FFFFFF", {8, float(i - 5), 0})->SetLocalScale(Vec3(0.05f));
    shownIn(0.25f, sway);
    EXPECT_FALSE(app->IsCalm());
}

// A figure whose bounds reach into the view draws all its parts, some of them past the screen's edge: what swings
// there, unseen, must not keep the game from its rest, but what swings as far on the screen does.
TEST_F(RenderTest, OnlyWhatTravelsOnTheScreenHasTravelled) {
    const Vec2 screen(40, 10);
    Batch batch;
    const auto frame = [&](float beyond, float within) {
        batch.Begin({glm::ortho(0.0f, screen.x, 0.0f, screen.y)});
        for (const float left : {beyond, within}) {
            const BatchVertex corners[] = {
                {{left, 2, 0}, {0, 0}}, {{left + 4, 2, 0}, {1, 0}}, {{left + 4, 6, 0}, {1, 1}}, {{left, 6, 0}, {0, 1}}};
            batch.AddQuads(nullptr, corners);
        }
        return batch.Travelled(screen, 2, true);
    };
    frame(-20, 10);
    EXPECT_FALSE(frame(-30, 10));
    EXPECT_FALSE(frame(-6, 10));  // its edge, still beyond the screen's
    EXPECT_TRUE(frame(-3, 10));   // comes into sight
    EXPECT_TRUE(frame(-20, 10));  // and leaves it
    EXPECT_FALSE(frame(-20, 11));
    EXPECT_TRUE(frame(-20, 20));
}

// A label past the edge of the map that changes its text changes how many letters it has: pictures that come or go
// unseen are not a panel opening.
TEST_F(RenderTest, OnlyPicturesOnTheScreenCountAsComing) {
    const Vec2 screen(40, 10);
    Batch batch;
    const auto frame = [&](int beyond, int within) {
        batch.Begin({glm::ortho(0.0f, screen.x, 0.0f, screen.y)});
        for (int i = 0; i < beyond + within; ++i) {
            const float left = i < beyond ? -20.0f : 10.0f;
            const BatchVertex corners[] = {
                {{left, 2, 0}, {0, 0}}, {{left + 4, 2, 0}, {1, 0}}, {{left + 4, 6, 0}, {1, 1}}, {{left, 6, 0}, {0, 1}}};
            batch.AddQuads(nullptr, corners);
        }
        return batch.Travelled(screen, 2, true);
    };
    frame(2, 1);
    EXPECT_FALSE(frame(14, 1));
    EXPECT_FALSE(frame(3, 1));
    EXPECT_TRUE(frame(3, 12));
}

TEST_F(RenderTest, ScreenPointsAgreeWithThePictureAtAnySize) {
    const auto camera = eye->Get<Camera>();
    camera->orthographic = false;
    eye->SetLocalEuler({10, -15, 0});
    const Vec3 place(3, 2, 4);
    Square("#FF0000", place)->SetLocalScale(Vec3(0.1f));
    for (const Vec2i size : {Vec2i(320, 240), Vec2i(400, 180)}) {
        app->Resize(size);
        const Vec2 point(camera->WorldToScreenPoint(place));
        EXPECT_THAT(app->Screenshot().At(ToInt(point.x), size.y - ToInt(point.y)), IsRgb(255, 0, 0));
        const Ray ray = camera->ScreenPointToRay(point);
        EXPECT_NEAR(glm::distance(ray.At(glm::distance(ray.origin, place)), place), 0, 0.001f);
    }
}

TEST_F(RenderTest, TheBrainBlendsToTheLeadingCameraWhileTimeStandsStill) {
    const auto brain = eye->Add<CameraBrain>();
    Spawn("{name: Wide, components: {VirtualCamera: {priority: 1}}}");
    Step();
    Time::SetScale(0);
    Spawn("{name: Close, position: [10, 0, 0], components: {VirtualCamera: {priority: 2, lens: {fieldOfView: 20}}}}");
    EXPECT_TRUE(brain->IsBlending());
    Wait(0.25f);
    EXPECT_NEAR(eye->Position().x, 5, 1);
    Wait(0.3f);
    EXPECT_FALSE(brain->IsBlending());
    EXPECT_EQ(eye->Position().x, 10);
    EXPECT_EQ(eye->Get<Camera>()->lens.fieldOfView, 20);
}

TEST_F(RenderTest, ParticlesBurstFlowAndDie) {
    const auto system = Spawn(R"(
        name: Puff
        components:
          ParticleSystem: {sprite: ui_white, burst: 5, rate: 10, duration: 1, lifetime: [2, 2], size: [4, 4]})")
                            ->Get<ParticleSystem>();
    Wait(0.55f);
    EXPECT_EQ(system->ParticleCount(), 10);
    EXPECT_THAT(PixelAt(0, 0), IsRgb(255, 255, 255));
    Wait(2.5f);
    EXPECT_FALSE(system->IsAlive());
}

TEST_F(RenderTest, ALineRunsThroughItsGradient) {
    Spawn(R"(
        name: Path
        components:
          LineRenderer: {points: [[-5, 0, 0], [5, 0, 0]], width: 2, gradient: ["#FF0000", "#0000FF"]})");
    EXPECT_THAT(PixelAt(0, 0), IsRgb(127, 0, 128));
    EXPECT_THAT(PixelAt(0, 2), IsRgb(0, 0, 0));
}

TEST_F(RenderTest, APictureIsDecodedAsItsTextureIsMadeAndLetGoWhenLeftUndrawn) {
    const Color32 red(255, 0, 0, 255), green(0, 255, 0, 255);
    const std::filesystem::path soon = dataFolder.Path() / "soon.png", late = dataFolder.Path() / "late.png";
    for (const auto& path : {soon, late}) Bitmap(Vec2i(4), red).SavePng(path);
    app->Frame(App::kFrameSeconds, true);
    Global<TextureBudget>().undrawnFrames = 10;
    const Texture drawnSoon(soon), drawnLate(late);
    // Far longer than two 4 x 4 pictures take; then changed, so that a texture that reads its file again shows it.
    std::this_thread::sleep_for(std::chrono::seconds(1));
    for (const auto& path : {soon, late}) Bitmap(Vec2i(4), green).SavePng(path);

    for (int frame = 0; frame < 9; ++frame) app->Frame(App::kFrameSeconds, true);
    EXPECT_EQ(drawnSoon.Read().pixels.at(0), red) << "not decoded when made";
    for (int frame = 0; frame < 2; ++frame) app->Frame(App::kFrameSeconds, true);
    EXPECT_EQ(drawnLate.Read().pixels.at(0), green) << "decoded pixels kept though long undrawn";

    const std::filesystem::path damaged = dataFolder.Path() / "damaged.png";
    WriteFile(damaged, "RIFF\x10\0\0\0WEBPVP8 ");
    const Texture broken(damaged);
    for (int draw = 0; draw < 2; ++draw) {
        EXPECT_THAT([&] { broken.Id(); },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("damaged.png")));
    }
}

TEST_F(RenderTest, ATextureFromAFileIsDroppedOnlyWhenLongUndrawnAndOverBudget) {
    // A dropped texture reads its file again, so a file changed meanwhile tells which were dropped.
    const Color32 red(255, 0, 0, 255), green(0, 255, 0, 255);
    const auto paint = [&](const char* name, Color32 color) {
        Bitmap(Vec2i(4), color).SavePng(dataFolder.Path() / name);
        return dataFolder.Path() / name;
    };
    const Texture drawn(paint("drawn.png", red)), undrawn(paint("undrawn.png", red));
    const auto drawFrames = [&](int count) {
        for (int frame = 0; frame < count; ++frame) {
            drawn.Id();
            app->Frame(App::kFrameSeconds, true);
        }
    };
    const auto colorOf = [](const Texture& texture) { return texture.Read().pixels.at(0); };
    // One 4 x 4 texture takes 84 bytes with its mip levels.
    Global<TextureBudget>() = {.bytes = 100, .idleFrames = 10};
    drawn.Id();
    undrawn.Id();
    paint("drawn.png", green);
    paint("undrawn.png", green);

    drawFrames(10);
    EXPECT_EQ(colorOf(undrawn), red) << "dropped while drawn a moment ago";
    drawFrames(11);
    EXPECT_EQ(colorOf(undrawn), green) << "kept over budget";
    EXPECT_EQ(colorOf(drawn), red) << "dropped while drawn";

    Global<TextureBudget>().bytes = 1000;
    paint("undrawn.png", red);
    drawFrames(20);
    EXPECT_EQ(colorOf(undrawn), green) << "dropped within budget";
}

TEST_F(RenderTest, APageIsGivenBackWhenTheFrameNamedByTheRequestDoesNotDrawIt) {
    const auto paint = [&](const char* name) {
        Bitmap(Vec2i(4), kWhite).SavePng(dataFolder.Path() / name);
        return dataFolder.Path() / name;
    };
    const Texture drawn(paint("drawn.png")), undrawn(paint("undrawn.png"));
    const auto isHeld = [](const Texture& texture) { return std::ranges::count(Global<Gpu>().fileTextures, &texture); };
    drawn.Id();
    undrawn.Id();
    Texture::GiveBackUndrawn();
    for (int frame = 0; frame < 2; ++frame) {
        EXPECT_TRUE(isHeld(undrawn)) << "given back before the frame after the request was drawn";
        drawn.Id();
        app->Frame(App::kFrameSeconds, true);
    }
    EXPECT_FALSE(isHeld(undrawn));
    EXPECT_TRUE(isHeld(drawn));
    undrawn.Id();
    EXPECT_TRUE(isHeld(undrawn)) << "not read again when drawn again";
    app->Frame(App::kFrameSeconds, true);
    Texture::GiveBackUndrawn(Texture::Frame::This);
    drawn.Id();
    app->Frame(App::kFrameSeconds, true);
    EXPECT_FALSE(isHeld(undrawn)) << "kept past the frame of the request";
}

TEST_F(RenderTest, APageKeepsOnlyTheLevelsThatItsDrawingSamples) {
    const std::filesystem::path file = dataFolder.Path() / "page.png";
    Bitmap(Vec2i(64), kWhite).SavePng(file);
    // Four bytes a texel, each level a quarter of the one before.
    const struct {
        TextureKeeping keeping;
        int size;
        std::int64_t bytes;
    } cases[] = {{{}, 64, 4 * (4096 + 1024 + 256)},
                 {{.mipmapped = false}, 64, 4 * 4096},
                 {{.halved = true}, 32, 4 * (1024 + 256 + 64)},
                 {{.mipmapped = false, .halved = true}, 32, 4 * 1024}};
    for (const auto& [keeping, size, bytes] : cases) {
        const Texture page(file, keeping);
        EXPECT_EQ(page.Size(), Vec2i(size));
        EXPECT_EQ(page.Bytes(), bytes) << size;
        EXPECT_EQ(page.Read().pixels.at(0), Color32(kWhite));
    }
}

TEST_F(RenderTest, AWebPPageHalvedAsItIsDecodedIsTheWholePictureHalved) {
    const std::filesystem::path file = dataFolder.Path() / "page.webp";
    // Noise with see-through texels, so that premultiplying counts and the file is fed in many pieces; odd sizes, so
    // that the last row and column pair with themselves.
    for (const Vec2i size : {Vec2i(1, 1), Vec2i(2, 7), Vec2i(769, 513)}) {
        Bitmap picture(size);
        std::uint32_t seed = 7;
        for (Color32& pixel : picture.pixels) {
            seed = seed * 1664525 + 1013904223;
            const auto byte = [&](int shift) { return static_cast<std::uint8_t>(seed >> shift); };
            pixel = {byte(24), byte(16), byte(8), seed % 3 == 0 ? std::uint8_t(0) : byte(4)};
        }
        WriteFile(file, EncodePage(picture, PageFormat::Compact));
        const Bitmap halved = Bitmap::LoadHalved(file);
        EXPECT_EQ(halved.size, glm::max(size / 2, Vec2i(1)));
        EXPECT_TRUE(halved.pixels == Bitmap::Load(file, true).Halved().pixels) << size.x << " x " << size.y;
    }
    const std::string whole = *ReadFile(file);
    WriteFile(file, whole.substr(0, whole.size() / 2));
    EXPECT_THROW(Bitmap::LoadHalved(file), std::runtime_error) << "a cut file";
}

TEST_F(RenderTest, ACompressedPictureTakesLessRoomAndDrawsAlmostAsItIs) {
    // 64 x 64 with two mip levels: 21,504 bytes as texels, 336 blocks compressed.
    const struct {
        Color32 color;
        std::int64_t bytes;
    } cases[] = {{{200, 40, 60, 255}, 336 * 8}, {{100, 20, 30, 128}, 336 * 16}};
    for (const auto& [color, bytes] : cases) {
        const std::filesystem::path file = dataFolder.Path() / "page.png";
        Bitmap(Vec2i(64), color).SavePng(file);
        const auto page = std::make_shared<const Texture>(file, TextureKeeping{.compressed = true});
        const auto square = Square("#FFFFFF");
        square->Get<SpriteRenderer>()->sprite = std::make_shared<const Sprite>(
            Sprite{.texture = page, .uvMin = {0, 1}, .uvMax = {1, 0}, .size = {64, 64}, .pivot = {0.5f, 0.5f}});
        // Drawn premultiplied over black.
        const Color32 seen = PixelAt(0, 0);
        EXPECT_THAT(seen, IsRgb(color.r * color.a / 255, color.g * color.a / 255, color.b * color.a / 255));
        EXPECT_EQ(page->Bytes(), bytes);
        Destroy(square);
    }
}

TEST_F(RenderTest, AComputeShaderFillsATextureFromABuffer) {
    const Shader shader("fill", {.compute = R"(
        layout(local_size_x = 2) in;
        layout(rgba8, binding = 0) writeonly uniform image2D _Result;
        layout(std430, binding = 0) buffer _Reds { float reds[]; };
        uniform float _Green;
        void main() {
            imageStore(_Result, ivec2(gl_GlobalInvocationID.xy), vec4(reds[gl_GlobalInvocationID.x], _Green, 0, 1));
        })"});
    const auto texture = std::make_shared<Texture>(Vec2i(2, 1));
    const float reds[] = {0.2f, 1};
    Material material;
    material.SetTexture("_Result", texture);
    material.SetBuffer("_Reds", std::as_bytes(std::span(reds)));
    Global<Material>().SetFloat("_Green", 1);
    shader.Dispatch(material, Vec3i(1));
    EXPECT_THAT(texture->Read().pixels, testing::ElementsAre(IsRgb(51, 255, 0), IsRgb(255, 255, 0)));
}

}  // namespace
}  // namespace hexfief
