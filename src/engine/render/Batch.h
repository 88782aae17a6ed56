#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/Bitmap.h"

namespace hexfief {

class Texture;

/// How a texture is coloured. The texture is multiplied by `color`, then greyed, then flashed.
struct Paint {
    Color32 color{255, 255, 255, 255};
    /// A flat colour laid over the picture; its alpha says how much.
    Color32 flash{};
    /// 0 keeps the colours, 1 leaves grey.
    float grey = 0;
    /// Above 0 the texture's alpha is a distance field, and this is the value at which its outline lies.
    float edge = 0;
    /// 0 covers what lies behind, 1 adds light to it.
    float additive = 0;

    bool operator==(const Paint&) const = default;
};

struct BatchVertex {
    Vec3 position;
    Vec2 uv;
    Paint paint;

    bool operator==(const BatchVertex&) const = default;
};

/// Collects textured triangles in drawing order and draws each run that shares a texture in one call. Triangles may
/// join a run drawn earlier, but never pass over what they overlap.
/// World sprites, figures, lines, particles, text and the UI all go through it. Triangles are two-sided.
class Batch {
public:
    /// The directions of the screen's axes in the space being drawn, for things that face the viewer.
    struct View {
        Mat4 viewProjection{1};
        Vec3 position{0, 0, 0};
        Quat rotation{1, 0, 0, 0};
        /// In screen pixels, as the overlay is: only then are covers kept.
        bool onScreen = false;

        bool operator==(const View&) const = default;
    };

    Batch() = default;
    ~Batch();
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;

    /// Adds triangles in world space (screen pixels, y up, in the overlay). Without a texture they are plain colour.
    /// The texture must live until the end of the frame's drawing.
    void Add(const Texture* texture, std::span<const BatchVertex> vertices, std::span<const std::uint16_t> indices);
    /// Adds quads, four vertices each, in order around the quad. `figure` is where the figure stands whose part they
    /// are, in world space: the part travels as the figure does, not as it swings about it.
    void AddQuads(const Texture* texture, std::span<const BatchVertex> vertices,
                  std::optional<Vec3> figure = std::nullopt);

    /// Confines what follows to a box of screen pixels (y up) within the box now in force.
    void PushClip(const Rect& box);
    void PopClip();

    /// Notes a box of screen pixels (y up) that what was just added paints opaquely, within the clip now in force:
    /// what the frame draws before this pass need not reach there.
    void AddCover(const Rect& box);
    /// Of this pass.
    const std::vector<Rect>& Covers() const { return covers; }
    /// Calls `visit` with the box, in normalised device coordinates, of each picture of this pass.
    template <class Visit>
    void ForEachArea(Visit&& visit) const {
        for (const Run& run : runs) {
            for (const Rect& area : run.areas) visit(area);
        }
    }

    /// Multiplies the colour of all that follows, as a canvas group does to the particles under it.
    void SetTint(const Color& color) { tint = color; }
    void SetDepthTest(bool isOn) { depthTest = isOn; }
    const View& GetView() const { return view; }

    /// The renderer brackets each pass with these two.
    void Begin(const View& passView);
    void End();
    /// Where this pass, in screen pixels (y up), differs from what the last `End(within)` drew: the old and new places
    /// of each picture that moved, changed or draws from a texture that changed since. Everywhere when its pictures
    /// are not the same ones in the same order, or the last pass was not ended so.
    std::vector<Rect> Changes(Vec2 screen) const;
    /// Whether a picture of this pass has travelled more than that many pixels since the places were last taken, or
    /// many pictures came or went. What sways or changes in place, as a figure that breathes, a bobbing arrow, a
    /// filling ring or a figure's tool swung at work, has not travelled, nor has a letter that a line of text adds,
    /// nor what stays off the screen or wholly under one of the boxes of screen pixels (y up) that `hidden` gives.
    /// A figure's part travels only as its figure does. Takes the places anew when it has travelled, or when asked to.
    bool Travelled(Vec2 screen, float pixels, bool takePlaces, std::span<const Rect> hidden = {});
    /// Ends the pass drawing only within these boxes, over what the last such `End` left, and notes what it holds for
    /// the next `Changes`.
    void End(std::span<const Rect> within);

private:
    enum class Shading : std::uint8_t { Plain, Effects, DistanceField, Colour };
    struct State {
        const Texture* texture = nullptr;
        Shading shading = Shading::Plain;
        bool depthTest = false;
        std::optional<Rect> clip;
        bool operator==(const State&) const = default;
    };
    /// What one `Add` brought: its run, where it lies in normalised device coordinates, and its vertices.
    struct Picture {
        std::size_t run = 0;
        Rect area;
        std::uint32_t first = 0, count = 0;
        /// Where its figure stands, in normalised device coordinates, if it is a figure's part.
        std::optional<Vec2> figure;
    };
    /// Triangles drawn in one call. Triangles that cover none of the later runs' screen join an earlier run of their
    /// state, since changing the texture or the shader costs more than drawing a small picture.
    struct Run {
        State state;
        /// Where its pictures lie, in normalised device coordinates.
        std::vector<Rect> areas;
        std::vector<std::uint32_t> indices;
    };

    /// Appends the vertices and returns the index of the first, and the run that they join.
    std::pair<std::uint32_t, Run*> Append(const Texture* texture, std::span<const BatchVertex> added);
    Rect AreaOf(std::span<const BatchVertex> added) const;
    /// Uploads the vertices and the runs' indices, and notes in `starts` where each run's indices begin.
    void Upload();
    /// Draws the uploaded runs, within a box of screen pixels if given.
    void Draw(std::optional<Rect> within);
    /// Notes what was drawn, for the next `Changes`.
    void Keep();
    /// Whether the picture draws the same as the one last drawn in its place.
    bool IsAsDrawn(std::size_t index) const;

    View view;
    Color32 tint{255, 255, 255, 255};
    bool depthTest = false;
    std::vector<Rect> clips;
    std::vector<Rect> covers;
    std::vector<BatchVertex> vertices;
    std::vector<Picture> pictures;
    std::vector<Run> runs;
    /// The runs' indices one after another, kept so that their storage outlives the frame.
    std::vector<std::uint32_t> indices;
    std::vector<std::size_t> starts;
    unsigned vertexArray = 0;
    /// Vertices and indices, taken in turns, so that a frame's later passes do not write into what an earlier one
    /// draws.
    struct Buffers {
        unsigned names[2] = {};
        std::size_t capacities[2] = {};
    };
    std::array<Buffers, 3> buffers{};
    std::size_t turn = 0;
    /// What the last `End(within)` left.
    struct Drawn {
        bool isSet = false;
        View view;
        std::vector<BatchVertex> vertices;
        std::vector<Picture> pictures;
        std::vector<State> states;
        /// Of the runs' textures.
        std::vector<std::uint64_t> versions;
    } drawn;
    /// Where the pictures were when last the pass travelled.
    struct Place {
        Rect area;
        std::optional<Vec2> figure;
    };
    struct Places {
        View view;
        std::vector<Place> pictures;
    } places;
};

}  // namespace hexfief
