#include "engine/render/Batch.h"

#include "engine/core/Global.h"
#include "engine/render/Gpu.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"

namespace hexfief {
namespace {

Color32 Multiply(Color32 a, Color32 b) {
    const auto product = [](int x, int y) { return static_cast<std::uint8_t>((x * y + 127) / 255); };
    return {product(a.r, b.r), product(a.g, b.g), product(a.b, b.b), product(a.a, b.a)};
}

void SetEnabled(GLenum capability, bool isOn) { isOn ? glEnable(capability) : glDisable(capability); }

/// How many pictures' areas a picture passes over at most, looking back for a run that it may join.
constexpr std::size_t kLookBack = 256;
/// Normalised device coordinates cover -1..1; a triangle that reaches behind the eye is taken to cover all.
constexpr Rect kEverywhere{Vec2(-1e9f), Vec2(1e9f)};
/// The most boxes of change that a pass is drawn again in, one by one.
constexpr std::size_t kMostChanges = 4;
/// Pictures that may come or go without the pass having travelled: letters of a text that is being typed, or a ring
/// that fills piece by piece.
constexpr std::size_t kMostComing = 8;

std::uint64_t VersionOf(const Texture* texture) { return texture ? texture->Version() : 0; }

}  // namespace

Batch::~Batch() {
    if (!vertexArray || !Gpu::IsOpen()) return;
    glDeleteVertexArrays(1, &vertexArray);
    for (const Buffers& turnBuffers : buffers) glDeleteBuffers(2, turnBuffers.names);
}

void Batch::Begin(const View& passView) {
    view = passView;
    tint = kWhite;
    depthTest = false;
    clips.clear();
    covers.clear();
    vertices.clear();
    pictures.clear();
    runs.clear();
}

Rect Batch::AreaOf(std::span<const BatchVertex> added) const {
    Rect area{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    for (const BatchVertex& vertex : added) {
        const Vec4 clip = view.viewProjection * Vec4(vertex.position, 1);
        if (clip.w <= 1e-6f) return kEverywhere;
        const Vec2 point = Vec2(clip) / clip.w;
        area = {glm::min(area.min, point), glm::max(area.max, point)};
    }
    return area;
}

std::pair<std::uint32_t, Batch::Run*> Batch::Append(const Texture* texture, std::span<const BatchVertex> added) {
    // Each feature has its own variant of the shader, so plain sprites, which cover the most pixels, pay for none.
    const Paint& paint = added.front().paint;
    const Shading shading = paint.edge > 0                        ? Shading::DistanceField
                            : paint.grey > 0 || paint.flash.a > 0 ? Shading::Effects
                            : texture                             ? Shading::Plain
                                                                  : Shading::Colour;
    const State state{texture, shading, depthTest, clips.empty() ? std::nullopt : std::optional(clips.back())};
    // Drawn earlier than the runs that it passes over, it still lies over what it covers and under what covers it.
    const Rect area = AreaOf(added);
    Run* run = nullptr;
    std::size_t passed = 0;
    for (auto earlier = runs.rbegin(); earlier != runs.rend() && passed < kLookBack; ++earlier) {
        if (earlier->state == state) {
            run = &*earlier;
            break;
        }
        if (std::ranges::any_of(earlier->areas, [&](const Rect& other) { return other.Overlaps(area); })) break;
        passed += earlier->areas.size();
    }
    if (!run) run = &runs.emplace_back(Run{state, {}, {}});
    run->areas.push_back(area);

    const std::size_t first = vertices.size();
    pictures.push_back({std::size_t(run - runs.data()), area, std::uint32_t(first), std::uint32_t(added.size())});
    vertices.insert(vertices.end(), added.begin(), added.end());
    if (tint != Color32(kWhite)) {
        for (BatchVertex& vertex : std::span(vertices).subspan(first)) {
            vertex.paint.color = Multiply(vertex.paint.color, tint);
        }
    }
    return {static_cast<std::uint32_t>(first), run};
}

void Batch::Add(const Texture* texture, std::span<const BatchVertex> added, std::span<const std::uint16_t> corners) {
    if (added.empty()) return;
    const auto [first, run] = Append(texture, added);
    for (const std::uint16_t corner : corners) run->indices.push_back(first + corner);
}

void Batch::AddQuads(const Texture* texture, std::span<const BatchVertex> added, std::optional<Vec3> figure) {
    if (added.empty()) return;
    const auto [first, run] = Append(texture, added);
    if (figure) {
        const Vec4 clip = view.viewProjection * Vec4(*figure, 1);
        if (clip.w > 1e-6f) pictures.back().figure = Vec2(clip) / clip.w;
    }
    for (std::uint32_t i = first; i + 3 < vertices.size(); i += 4) {
        run->indices.insert(run->indices.end(), {i, i + 1, i + 2, i, i + 2, i + 3});
    }
}

void Batch::PushClip(const Rect& box) { clips.push_back(clips.empty() ? box : box.Intersection(clips.back())); }

void Batch::PopClip() { clips.pop_back(); }

void Batch::AddCover(const Rect& box) {
    if (!view.onScreen) return;
    const Rect covered = clips.empty() ? box : box.Intersection(clips.back());
    if (!covered.IsEmpty()) covers.push_back(covered);
}

void Batch::Upload() {
    if (!vertexArray) {
        glGenVertexArrays(1, &vertexArray);
        for (Buffers& turnBuffers : buffers) glGenBuffers(2, turnBuffers.names);
        glBindVertexArray(vertexArray);
        SetAttribute(0, 0, 3, GL_FLOAT, offsetof(BatchVertex, position));
        SetAttribute(1, 0, 2, GL_FLOAT, offsetof(BatchVertex, uv));
        SetAttribute(2, 0, 4, GL_UNSIGNED_BYTE, offsetof(BatchVertex, paint.color));
        SetAttribute(3, 0, 4, GL_UNSIGNED_BYTE, offsetof(BatchVertex, paint.flash));
        SetAttribute(4, 0, 3, GL_FLOAT, offsetof(BatchVertex, paint.grey));
    }
    starts.clear();
    indices.clear();
    for (const Run& run : runs) {
        starts.push_back(indices.size());
        indices.insert(indices.end(), run.indices.begin(), run.indices.end());
    }
    starts.push_back(indices.size());
    glBindVertexArray(vertexArray);
    Buffers& next = buffers[turn++ % buffers.size()];
    StreamBuffer(GL_ARRAY_BUFFER, next.names[0], next.capacities[0], vertices);
    StreamBuffer(GL_ELEMENT_ARRAY_BUFFER, next.names[1], next.capacities[1], indices);
    glBindVertexBuffer(0, next.names[0], 0, sizeof(BatchVertex));
}

bool Batch::IsAsDrawn(std::size_t index) const {
    const Picture& now = pictures[index];
    const Picture& then = drawn.pictures[index];
    const State& state = runs[now.run].state;
    return now.count == then.count && state == drawn.states[then.run] &&
           VersionOf(state.texture) == drawn.versions[then.run] &&
           std::ranges::equal(std::span(vertices).subspan(now.first, now.count),
                              std::span(drawn.vertices).subspan(then.first, then.count));
}

std::vector<Rect> Batch::Changes(Vec2 screen) const {
    const Rect everywhere{Vec2(0), screen};
    if (!drawn.isSet || !(drawn.view == view) || drawn.pictures.size() != pictures.size()) return {everywhere};
    // Whole pixels, and one more about them for what filtering reaches.
    const auto inPixels = [&](const Rect& area) {
        return Rect{glm::max(glm::floor((area.min * 0.5f + 0.5f) * screen) - 1.0f, Vec2(0)),
                    glm::min(glm::ceil((area.max * 0.5f + 0.5f) * screen) + 1.0f, screen)};
    };
    std::vector<Rect> boxes;
    const auto add = [&](Rect box) {
        if (box.IsEmpty()) return;
        // Boxes that overlap become one, so that no pixel is drawn twice.
        for (auto other = boxes.begin(); other != boxes.end();) {
            if (other->Overlaps(box)) {
                box.Enclose(*other);
                boxes.erase(other);
                other = boxes.begin();
            } else {
                ++other;
            }
        }
        boxes.push_back(box);
    };
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        if (IsAsDrawn(i)) continue;
        add(inPixels(pictures[i].area));
        add(inPixels(drawn.pictures[i].area));
    }
    // Each box draws the runs that reach into it again, so many small ones, as of particles, become the one about them.
    if (boxes.size() > kMostChanges) {
        Rect all = boxes.front();
        for (const Rect& box : boxes) all.Enclose(box);
        return {all};
    }
    return boxes;
}

bool Batch::Travelled(Vec2 screen, float pixels, bool takePlaces, std::span<const Rect> hidden) {
    const Vec2 reach = pixels * 2.0f / screen;
    const auto isClose = [&](Vec2 now, Vec2 then) { return glm::all(glm::lessThanEqual(glm::abs(now - then), reach)); };
    // What lies wholly off the screen or under the overlay, then as now, is not seen to travel: a figure at work beyond
    // the edge of the map, or one that walks behind a toast.
    const Rect seen{Vec2(-1), Vec2(1)};
    const auto isUnseen = [&](const Rect& area) {
        if (!area.Overlaps(seen)) return true;
        const Rect inPixels{(area.min * 0.5f + 0.5f) * screen, (area.max * 0.5f + 0.5f) * screen};
        return std::ranges::any_of(hidden, [&](const Rect& box) {
            return glm::all(glm::greaterThanEqual(inPixels.min, box.min)) &&
                   glm::all(glm::lessThanEqual(inPixels.max, box.max));
        });
    };
    const auto isNear = [&](const Picture& picture, const Place& then) {
        const Rect& now = picture.area;
        if (isUnseen(now) && isUnseen(then.area)) return true;
        // A figure's parts swing about it at work, and it has travelled only where it stands elsewhere.
        if (picture.figure && then.figure) return isClose(*picture.figure, *then.figure);
        return isClose(now.min, then.area.min) && isClose(now.max, then.area.max);
    };
    // Where pictures came or went, the rest can no longer be told apart by their order, and only those seen count:
    // a label past the edge of the map that changes its text changes how many letters it has.
    const auto seenOf = [&](const auto& list) {
        return std::ranges::count_if(list, [&](const auto& picture) { return !isUnseen(picture.area); });
    };
    const bool travelled = !(places.view == view) ||
                           (places.pictures.size() == pictures.size()
                                ? !std::ranges::equal(pictures, places.pictures, isNear)
                                : std::abs(seenOf(pictures) - seenOf(places.pictures)) > std::ptrdiff_t(kMostComing));
    if (travelled || takePlaces) {
        places.view = view;
        places.pictures.clear();
        for (const Picture& picture : pictures) places.pictures.push_back({picture.area, picture.figure});
    }
    return travelled;
}

void Batch::End() {
    drawn.isSet = false;
    if (runs.empty()) return;
    Upload();
    Draw(std::nullopt);
}

void Batch::End(std::span<const Rect> within) {
    if (!runs.empty() && !within.empty()) {
        Upload();
        for (const Rect& box : within) Draw(box);
    }
    Keep();
}

void Batch::Draw(std::optional<Rect> within) {
    Gpu& gpu = Global<Gpu>();
    const Shader& shader = Gpu::BuiltIn("batch");
    Material material;
    material.SetMatrix("_ViewProjection", view.viewProjection);
    // The box in normalised device coordinates too, to pass over the runs that lie wholly outside it.
    const auto toDevice = [&](Vec2 pixel) { return Vec2(view.viewProjection * Vec4(pixel, 0, 1)); };
    const Rect area = within ? Rect{toDevice(within->min), toDevice(within->max)} : Rect{};

    glEnable(GL_BLEND);
    glDepthMask(GL_FALSE);
    std::optional<Shading> inUse;
    for (std::size_t i = 0; i < runs.size(); ++i) {
        const Run& run = runs[i];
        std::optional<Rect> clip = run.state.clip;
        if (within) {
            if (std::ranges::none_of(run.areas, [&](const Rect& other) { return other.Overlaps(area); })) continue;
            clip = clip ? clip->Intersection(*within) : *within;
            if (clip->IsEmpty()) continue;
        }
        if (inUse != run.state.shading) shader.Use(material, static_cast<int>(run.state.shading));
        inUse = run.state.shading;
        const GLuint texture = (run.state.texture ? *run.state.texture : gpu.White()).Id();
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, texture);
        SetEnabled(GL_DEPTH_TEST, run.state.depthTest);
        Scissor(clip);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(starts[i + 1] - starts[i]), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(starts[i] * sizeof(std::uint32_t)));
        ++gpu.drawCalls;
    }
    glDepthMask(GL_TRUE);
    for (const GLenum capability : {GL_BLEND, GL_DEPTH_TEST, GL_SCISSOR_TEST}) glDisable(capability);
}

void Batch::Keep() {
    // Swapped, not copied: `Begin` clears what they held before.
    drawn.isSet = true;
    drawn.view = view;
    drawn.vertices.swap(vertices);
    drawn.pictures.swap(pictures);
    drawn.states.clear();
    drawn.versions.clear();
    for (const Run& run : runs) {
        // In use, though perhaps not drawn this time: the budget keeps it. Drawing may have made it.
        if (run.state.texture) run.state.texture->Id();
        drawn.states.push_back(run.state);
        drawn.versions.push_back(VersionOf(run.state.texture));
    }
}

}  // namespace hexfief
