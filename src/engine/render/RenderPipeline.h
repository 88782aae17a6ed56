#pragma once

#include <chrono>

#include "engine/render/Batch.h"
#include "engine/render/MeshPass.h"
#include "engine/render/ScreenPass.h"

namespace hexfief {

class Renderer;

/// Draws a frame: `Global<RenderPipeline>()`. In order: the overlay into a layer of its own, meshes, the world's
/// sprites, edge smoothing with the passes' cover, screen passes around the colour grading, the overlay's layer laid
/// over it all. The world is drawn only where the overlay's opaque bands leave it to be seen.
class RenderPipeline {
public:
    /// Draws the game as it stands. A frame is shown once its pixels are filled, when the next frame begins its
    /// picture at the latest: the game's logic in between runs while they are, and in a window nothing of the next is
    /// sent before.
    void DrawFrame();
    /// Shows the frame last drawn if its pixels are filled, or after waiting for them.
    void ShowLast(bool wait);
    /// Draws a frame and returns its pixels.
    Bitmap Screenshot();
    /// Opens the graphics context before the first frame needs it.
    static void OpenContext();

    /// Of the last frame drawn.
    int DrawCalls() const { return drawCalls; }
    /// Whether the last frame drawn shows the game in motion: a camera, a light or the colour grading that changed,
    /// a mesh or a picture of the world or the overlay that travelled fast, or many that came or went. Not so the
    /// shading's own motion with time (the water's swell, the drifting cloud), nor what sways or changes in place.
    bool IsStirred() const { return stirred; }
    /// Frames shown so far, and when the last was.
    std::int64_t FramesShown() const { return framesShown; }
    std::chrono::steady_clock::time_point LastShown() const { return lastShown; }

private:
    void Clear(const Color& background);
    /// Draws the world up to the edge smoothing, and past it unless `smoothsLast`. Returns the variant of the edge
    /// smoothing left for `Finish` to draw, if any.
    int DrawWorld(const ScreenContext& context, bool smoothsLast);
    void DrawSprites(Batch& sprites, const Camera& camera, std::span<Renderer*> renderers, bool hasMeshes);
    /// The colour filter, and the saturation, contrast and vignette, that the volumes blend to.
    static std::pair<Color, Vec3> Grading(const VolumeStack& volumes);
    void Grade(const ScreenContext& context);
    /// Adds the overlay's triangles to its batch, which `DrawOverlayLayer` then draws.
    void BuildOverlay();
    void DrawOverlayLayer();
    /// Lays the overlay's layer over the picture.
    void LayOverlay();
    /// Lays the overlay's layer over the picture into the window's framebuffer, with that variant of the edge
    /// smoothing where the world shows.
    void Finish(int smoothing);
    /// Replaces the picture by what the shader makes of it.
    void Filter(const ScreenContext& context, const Shader& shader, const Material& material, int pass = 0);
    /// Hands the finished picture on, to be shown by `ShowLast`; in a window it is first copied there, unless `Finish`
    /// drew it there.
    void Present(bool copy);

    /// The screen's cells of 64 pixels that the overlay's pictures touch, kept from frame to frame.
    struct OverlayCells {
        /// Spans of marked cells, a cell high.
        const std::vector<Rect>& Holding(const Batch& batch, Vec2 screen);
        std::vector<bool> marked;
        std::vector<Rect> spans;
    };

    RenderTarget color;
    RenderTarget spare;
    /// The overlay, drawn before the world and laid over it at the end.
    RenderTarget layer;
    OverlayCells overlayCells;
    std::shared_ptr<Texture> depth;
    std::shared_ptr<const Texture> cover;
    MeshPass meshes;
    /// The world's, below and above the screen passes, and the overlay's, which is filled before the world is drawn.
    Batch batch;
    Batch batchAbove;
    Batch overlay;
    /// What the overlay leaves of the world in this frame, in screen pixels; nothing when all of it shows.
    std::optional<Rect> seen;
    int drawCalls = 0;
    /// What the last frame was drawn for: its camera's view, where there was one, and its colour grading.
    std::optional<Mat4> drawnView;
    std::pair<Color, Vec3> drawnGrading;
    /// When the places of the pictures and meshes, against which travel is measured, were last taken, and whether
    /// this frame takes them.
    double placesTaken = -1e9;
    bool takesPlaces = true;
    bool stirred = true;
    std::int64_t framesShown = 0;
    std::chrono::steady_clock::time_point lastShown;
    /// Set after the frame last presented, until it is shown.
    Fence presented;
    bool drewMeshes = false;
    /// Set while a screenshot is drawn: the picture is then finished in `color`, to be read.
    bool keepsPicture = false;
};

}  // namespace hexfief
