#include "engine/render/RenderPipeline.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Log.h"
#include "engine/core/Roster.h"
#include "engine/core/Time.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/Gpu.h"
#include "engine/render/Light.h"
#include "engine/render/RenderScene.h"

namespace hexfief {
namespace {

/// The palette's ink: what shows while no camera draws, and the default of a vignette.
constexpr Color kInk{0.169f, 0.133f, 0.2f, 1};
/// The bits of the edge smoothing's variants.
constexpr int kSmooth = 1;
constexpr int kCover = 2;
constexpr int kLay = 4;
/// The colour grading that leaves the picture as it is.
constexpr std::pair<Color, Vec3> kUngraded{kWhite, Vec3(1, 1, 0)};
/// What moves by more than this many pixels in a tenth of a second is the game in motion, a walk or a panel sliding in,
/// to be drawn at the full rate. What moves less, as a figure breathing, an arrow bobbing or a ring filling, is the
/// game at rest, which looks the same when drawn at the calm rate.
constexpr float kTravel = 6;
constexpr double kSecondsBetweenPlaces = 0.1;

void RunPasses(RenderPassEvent event, const ScreenContext& context) {
    for (ScreenPass* pass : Roster<ScreenPass>::By(&ScreenPass::order)) {
        if (pass->renderPassEvent == event) Guard([&] { pass->Execute(context); });
    }
}

bool AnyDraws(std::initializer_list<RenderPassEvent> events, const ScreenContext& context) {
    return std::ranges::any_of(Roster<ScreenPass>::By(&ScreenPass::order), [&](const ScreenPass* pass) {
        return std::ranges::find(events, pass->renderPassEvent) != events.end() && pass->Draws(context);
    });
}

void PreparePasses(const ScreenContext& context) {
    for (ScreenPass* pass : Roster<ScreenPass>::By(&ScreenPass::order)) Guard([&] { pass->Prepare(context); });
}

/// The part of the screen that the overlay's opaque boxes leave to be seen, where those that span its width shut
/// off a band from an edge inwards: a dialogue's foot, or a panel over everything. Nothing when all of it shows.
std::optional<Rect> LeftToSee(std::vector<Rect> covers, Vec2 screen) {
    // Half a pixel of slack, for boxes stretched to the screen's edges through its scaling.
    constexpr float kSlack = 0.5f;
    std::erase_if(covers, [&](const Rect& box) { return box.min.x > kSlack || box.max.x < screen.x - kSlack; });
    float bottom = 0, top = screen.y;
    std::ranges::sort(covers, {}, [](const Rect& box) { return box.min.y; });
    for (const Rect& box : covers) {
        if (box.min.y <= bottom + kSlack) bottom = std::max(bottom, box.max.y);
    }
    std::ranges::sort(covers, std::greater{}, [](const Rect& box) { return box.max.y; });
    for (const Rect& box : covers) {
        if (box.max.y >= top - kSlack) top = std::min(top, box.min.y);
    }
    if (bottom <= 0 && top >= screen.y) return std::nullopt;
    // The edge smoothing reads a pixel beyond each it makes, so the world goes on a little under the cover.
    constexpr float kUnder = 2;
    const float from = std::clamp(std::floor(bottom) - kUnder, 0.0f, screen.y);
    return Rect{{0, from}, {screen.x, std::clamp(std::ceil(top) + kUnder, from, screen.y)}};
}

}  // namespace

void RenderPipeline::DrawFrame() {
    // The last frame's pixels may still be being filled; the game's logic of this one has run meanwhile. In a window
    // it is shown before this one sends anything: showing copies the picture to the display, which waits for all that
    // has been sent and then contends for the processor with the filling of it, so that a picture shown after this
    // frame's meshes took about four times as long to show; showing at the start also keeps the shows to the pacer's
    // beat. Without a window nothing is copied: where there are meshes this frame sends them meanwhile and waits
    // after, though its overlay's layer is then filled late; elsewhere it waits first, so that the layer, which may
    // be large and is laid last, is filled first.
    if (!drewMeshes || !Global<Window>().IsOffscreen()) ShowLast(true);
    Gpu& gpu = Global<Gpu>();
    gpu.drawCalls = 0;
    stirred = false;
    color.Resize(Global<Window>().Size());
    if (!depth || depth->Size() != color.Size())
        depth = std::make_shared<Texture>(color.Size(), Texture::Format::Depth);

    // The overlay is laid out first, so that the world is drawn only where it does not cover it. It is drawn first
    // too, into a layer of its own, so that its pixels are filled while the world's triangles are still being sent;
    // the layer is laid over the world at the end.
    BuildOverlay();
    takesPlaces = Time::UnscaledNow() >= placesTaken + kSecondsBetweenPlaces;
    if (takesPlaces) placesTaken = Time::UnscaledNow();
    stirred |= overlay.Travelled(Vec2(color.Size()), kTravel, takesPlaces);
    DrawOverlayLayer();
    const Camera* camera = Camera::Main();
    const std::optional<Mat4> view = camera ? std::optional(camera->ViewProjectionMatrix()) : std::nullopt;
    stirred |= std::exchange(drawnView, view) != view;
    if (camera) {
        const VolumeStack volumes;
        cover.reset();
        const ScreenContext context{*camera, volumes, color, cover};
        seen = LeftToSee(overlay.Covers(), Vec2(color.Size()));
        color.Confine(seen);
        spare.Confine(seen);
        // In a window the picture is finished in the window's own framebuffer: the overlay's layer is laid over it
        // on the way there, and with the edge smoothing too where nothing is drawn after that. Each full-screen step
        // costs the software renderer some milliseconds of processor time; the copy and the laying are two of them.
        const bool laysLast =
            !Global<Window>().IsOffscreen() && !keepsPicture && !AnyDraws({RenderPassEvent::AfterOverlay}, context);
        const bool smoothsLast =
            laysLast && !(camera->postProcessing && Grading(volumes) != kUngraded) &&
            !AnyDraws({RenderPassEvent::BeforePostProcessing, RenderPassEvent::AfterPostProcessing}, context);
        const int finish = DrawWorld(context, smoothsLast);
        if (camera->postProcessing) Grade(context);
        RunPasses(RenderPassEvent::AfterPostProcessing, context);
        color.Confine(std::nullopt);
        spare.Confine(std::nullopt);
        if (laysLast) {
            Finish(finish);
        } else {
            LayOverlay();
        }
        RunPasses(RenderPassEvent::AfterOverlay, context);
        Present(!laysLast);
    } else {
        drewMeshes = false;
        ShowLast(true);
        Clear(kInk);
        LayOverlay();
        Present(true);
    }
    drawCalls = gpu.drawCalls;
    gpu.EndFrame();
}

void RenderPipeline::Clear(const Color& background) {
    color.Bind(depth.get());
    glClearColor(background.r, background.g, background.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

int RenderPipeline::DrawWorld(const ScreenContext& context, bool smoothsLast) {
    const Camera& camera = context.camera;
    const Mat4 viewProjection = camera.ViewProjectionMatrix();
    Material& globals = Global<Material>();
    globals.SetFloat("_Time", static_cast<float>(Time::Now()));
    globals.SetMatrix("_ClipToWorld", glm::inverse(glm::dmat4(viewProjection)));
    globals.SetTexture("_CameraDepthTexture", depth);

    // What lies wholly under the overlay's cover is not drawn, nor shaded first.
    const Vec2 screen(color.Size());
    const Rect part =
        seen ? Rect{seen->min / screen * 2.0f - 1.0f, seen->max / screen * 2.0f - 1.0f} : Rect{Vec2(-1), Vec2(1)};
    const Sight sight(camera, Frustum(viewProjection, part));
    const bool hasMeshes = meshes.Prepare(camera, sight);
    PreparePasses(context);
    Clear(camera.backgroundColor);
    if (hasMeshes) meshes.Draw();
    stirred |= meshes.Travelled(takesPlaces);
    drewMeshes = hasMeshes;
    ShowLast(true);

    std::vector<Renderer*> renderers = Global<RenderScene>().InView(camera, sight);
    const auto above = std::ranges::stable_partition(renderers, std::logical_not(), &Renderer::aboveScreenPasses);
    DrawSprites(batch, camera, {renderers.begin(), above.begin()}, hasMeshes);
    // Only where the alpha says that no sprite lies over the meshes: sprites' edges are smooth already, and their
    // lettering must stay sharp. After the sprites, so that the drawing waits for the meshes only once.
    const int smoothing = (hasMeshes ? kSmooth : 0) | (cover ? kCover : 0);
    const bool leavesSmoothing = smoothsLast && above.empty();
    if (smoothing && !leavesSmoothing) {
        Material material;
        if (cover) material.SetTexture("_Cover", cover);
        Filter(context, Gpu::BuiltIn("smooth_edges"), material, smoothing);
    }
    RunPasses(RenderPassEvent::BeforePostProcessing, context);
    DrawSprites(batchAbove, camera, above, hasMeshes);
    return leavesSmoothing ? smoothing : 0;
}

void RenderPipeline::DrawSprites(Batch& sprites, const Camera& camera, std::span<Renderer*> renderers, bool hasMeshes) {
    const Light* characterLight = Light::Find(LightKind::Character, camera);
    sprites.Begin({camera.ViewProjectionMatrix(), camera.Object().Position(), camera.Object().Rotation()});
    if (seen) sprites.PushClip(*seen);
    for (Renderer* renderer : renderers) {
        sprites.SetTint(renderer->lit && characterLight ? characterLight->Radiance() : kWhite);
        sprites.SetDepthTest(hasMeshes && renderer->depthTest);
        Guard([&] { renderer->Draw(sprites); });
    }
    stirred |= sprites.Travelled(Vec2(color.Size()), kTravel, takesPlaces, overlay.Covers());
    color.Bind(hasMeshes ? depth.get() : nullptr);
    sprites.End();
}

std::pair<Color, Vec3> RenderPipeline::Grading(const VolumeStack& volumes) {
    return {volumes.Blend(&ColorGrading::colorFilter, kWhite),
            Vec3(volumes.Blend(&ColorGrading::saturation, 1.0f), volumes.Blend(&ColorGrading::contrast, 1.0f),
                 volumes.Blend(&ColorGrading::vignette, 0.0f))};
}

void RenderPipeline::Grade(const ScreenContext& context) {
    const VolumeStack& volumes = context.volumes;
    const std::pair grading = Grading(volumes);
    const auto& [filter, grade] = grading;
    stirred |= std::exchange(drawnGrading, grading) != grading;
    if (grading == kUngraded) return;

    Material material;
    material.SetColor("_ColorFilter", filter);
    material.SetVector("_Grade", Vec4(grade, 0));
    material.SetColor("_VignetteColor", volumes.Blend(&ColorGrading::vignetteColor, kInk));
    Filter(context, Gpu::BuiltIn("color_grading"), material);
}

void RenderPipeline::BuildOverlay() {
    // The overlay is flat: whatever z a vertex has, it is not clipped.
    const Vec2 size(color.Size());
    overlay.Begin(
        {.viewProjection = glm::scale(glm::ortho(0.0f, size.x, 0.0f, size.y), Vec3(1, 1, 0)), .onScreen = true});
    for (Renderer* renderer : Global<RenderScene>().Overlay()) {
        overlay.SetTint(kWhite);
        Guard([&] { renderer->Draw(overlay); });
    }
}

const std::vector<Rect>& RenderPipeline::OverlayCells::Holding(const Batch& batch, Vec2 screen) {
    constexpr float kCell = 64;
    const Vec2i cells(glm::ceil(screen / kCell));
    marked.assign(std::size_t(cells.x * cells.y), false);
    const auto cellAt = [&](Vec2 point) {
        return glm::clamp(Vec2i(glm::floor((point * 0.5f + 0.5f) * screen / kCell)), Vec2i(0), cells - 1);
    };
    batch.ForEachArea([&](const Rect& area) {
        if (glm::any(glm::greaterThan(area.min, Vec2(1))) || glm::any(glm::lessThan(area.max, Vec2(-1)))) return;
        const Vec2i low = cellAt(area.min);
        const Vec2i high = cellAt(area.max);
        for (int y = low.y; y <= high.y; ++y)
            std::fill_n(marked.begin() + y * cells.x + low.x, high.x - low.x + 1, true);
    });
    spans.clear();
    for (int y = 0; y < cells.y; ++y) {
        const auto row = marked.begin() + y * cells.x;
        for (auto from = std::find(row, row + cells.x, true); from != row + cells.x;) {
            const auto to = std::find(from, row + cells.x, false);
            spans.push_back({Vec2(from - row, y) * kCell, glm::min(Vec2(to - row, y + 1) * kCell, screen)});
            from = std::find(to, row + cells.x, true);
        }
    }
    return spans;
}

void RenderPipeline::DrawOverlayLayer() {
    const bool isNew = layer.Size() != color.Size();
    layer.Resize(color.Size());
    const Vec2 screen(color.Size());
    // The layer still holds the last frame's overlay, and mostly only a little of it has changed since.
    const std::vector<Rect> changes = isNew ? std::vector{Rect{Vec2(0), screen}} : overlay.Changes(screen);
    layer.Bind();
    // The alpha is what the overlay leaves of what lies under it, as blending keeps it.
    glClearColor(0, 0, 0, 1);
    for (const Rect& box : changes) {
        Scissor(box);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    Scissor(std::nullopt);
    overlay.End(changes);
    if (!changes.empty()) glFlush();
}

void RenderPipeline::LayOverlay() {
    Material material;
    material.SetTexture("_MainTex", layer.Picture());
    const Shader& shader = Gpu::BuiltIn("overlay_layer");
    color.Bind();
    // Only where the overlay has drawn: most of the screen is often bare.
    glEnable(GL_BLEND);
    for (const Rect& span : overlayCells.Holding(overlay, Vec2(color.Size()))) {
        Scissor(span);
        Global<Gpu>().DrawScreen(shader, material, 0);
    }
    Scissor(std::nullopt);
    glDisable(GL_BLEND);
}

void RenderPipeline::Finish(int smoothing) {
    Material material;
    material.SetTexture("_MainTex", color.Picture());
    material.SetTexture("_Overlay", layer.Picture());
    if (cover) material.SetTexture("_Cover", cover);
    const Shader& shader = Gpu::BuiltIn("smooth_edges");
    const Vec2 screen(color.Size());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, color.Size().x, color.Size().y);
    // The world was drawn only where the overlay leaves it to be seen; elsewhere the overlay hides all of it.
    const Rect world = smoothing && seen ? *seen : Rect{Vec2(0), screen};
    Scissor(world);
    Global<Gpu>().DrawScreen(shader, material, smoothing | kLay);
    for (const Rect& band : {Rect{Vec2(0), {screen.x, world.min.y}}, Rect{{0, world.max.y}, screen}}) {
        if (band.max.y <= band.min.y) continue;
        Scissor(band);
        Global<Gpu>().DrawScreen(shader, material, kLay);
    }
    Scissor(std::nullopt);
}

void RenderPipeline::Filter(const ScreenContext& context, const Shader& shader, const Material& material, int pass) {
    spare.Resize(color.Size());
    context.Blit(color, spare, shader, material, pass);
    color.Swap(spare);
}

void RenderPipeline::Present(bool copy) {
    if (copy && !Global<Window>().IsOffscreen()) {
        Material material;
        material.SetTexture("_MainTex", color.Picture());
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        // Copied whole, as a blit would.
        Scissor(std::nullopt);
        glDisable(GL_BLEND);
        Global<Gpu>().DrawScreen(Gpu::BuiltIn("present"), material, 0);
    }
    presented.Set();
    glFlush();
}

void RenderPipeline::OpenContext() { Global<Gpu>(); }

void RenderPipeline::ShowLast(bool wait) {
    // Without a window nothing else would wait for the picture before the next is drawn, and frames would queue.
    if (!presented.IsPassed(wait)) return;
    presented.Clear();
    if (Window& window = Global<Window>(); !window.IsOffscreen()) window.Present();
    ++framesShown;
    lastShown = std::chrono::steady_clock::now();
}

Bitmap RenderPipeline::Screenshot() {
    keepsPicture = true;
    DrawFrame();
    keepsPicture = false;
    const Bitmap bottomUp = color.Picture()->Read();
    Bitmap picture(bottomUp.size);
    for (int y = 0; y < picture.size.y; ++y)
        std::copy_n(&bottomUp.At(0, picture.size.y - 1 - y), picture.size.x, &picture.At(0, y));
    for (Color32& pixel : picture.pixels) pixel.a = 255;
    return picture;
}

}  // namespace hexfief
