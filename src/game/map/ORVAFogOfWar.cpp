/*
 * Keeps a mask texture of explored ground, painted by a compute shader around each
 * ORVAFogOfWarUnit, and answers questions about it. Repaint only records that the sources have
 * changed; the painting waits in PaintPending until ShaderValues or Mask needs the result. Mask
 * reads the texture back and caches it with a table of sums until maskIsStale is set again.
 * InitializeFOW has to come first, since it makes the texture and loads the saved mask. The save
 * holds the green channel and the stage's name.
 */
#include "game/map/ORVAFogOfWar.h"

#include "engine/core/Roster.h"
#include "engine/core/Time.h"
#include "engine/render/Renderer.h"
#include "game/framework/NDebug.h"
#include "game/framework/ORVAExtension.h"
#include "game/map/ORVAFogOfWarUnit.h"

namespace hexfief {

HEXFIEF_COMPONENT(ORVAFogOfWar);
HEXFIEF_COMPONENT(ORVAFogOfWarStarter);

namespace {

constexpr const char* kMaskKey = "FOWData";
constexpr const char* kStageKey = "FOWDataStage";
// Counted in frames, so the interval varies with the frame rate: about 1.7 seconds at 60 frames a
// second.
constexpr int kFramesBetweenSaves = 100;
/// The part of a source's radius that is wholly clear; the rest fades.
constexpr float kClearFraction = 0.8f;
// As a share of 255: a channel has to be at least 205 to pass.
constexpr float kRevealedAbove = 0.8f;

/// The explored channel, row by row, as pairs of a value and how often it repeats. A mask is mostly long runs of
/// seen and unseen ground, so the save holds a few hundred pairs where the whole picture would be every texel.
using Runs = std::vector<std::pair<std::uint8_t, size_t>>;

// Green values 0, 0, 255 become the pairs (0, 2) and (255, 1). The other channels are dropped, so
// FromRuns brings them back as 0.
Runs ToRuns(const Bitmap& mask) {
    Runs runs;
    for (const Color32& texel : mask.pixels) {
        if (runs.empty() || runs.back().first != texel.g) runs.emplace_back(texel.g, 0);
        ++runs.back().second;
    }
    return runs;
}

Bitmap FromRuns(const Runs& runs, Vec2i size) {
    Bitmap mask(size);
    std::span rest(mask.pixels);
    for (const auto& [explored, count] : runs) {
        // The counts have to fill the mask exactly. A save made at another resolution fails here
        // or after the loop, and LoadFog logs it and leaves the texture unreplaced.
        if (count > rest.size()) throw std::runtime_error("too many texels");
        std::ranges::fill(rest.first(count), Color32(0, explored, 0, 0));
        rest = rest.subspan(count);
    }
    if (!rest.empty()) throw std::runtime_error("too few texels");
    return mask;
}

}  // namespace

void ORVAFogOfWar::Describe(Schema<ORVAFogOfWar>& schema) {
    schema.Field("computeShader", &ORVAFogOfWar::computeShader).Required();
    schema.Field("mapMargin", &ORVAFogOfWar::mapMargin);
    schema.Field("frameStep", &ORVAFogOfWar::frameStep);
    schema.Field("enableGrayzone", &ORVAFogOfWar::enableGrayzone);
    schema.Field("grayResolution", &ORVAFogOfWar::grayResolution);
    schema.Field("tileSize", &ORVAFogOfWar::tileSize);
}

void ORVAFogOfWar::InitializeFOW(const GameObject& map) {
    if (isFOWInit) return;
    Bounds bounds;
    for (const auto& renderer : map.GetAllInChildren<Renderer>()) bounds.Enclose(renderer->WorldBounds());
    stageId = map.Name();
    boundsSize = bounds.max - bounds.min;
    maskBounds = {bounds.min - mapMargin, bounds.max + mapMargin};
    grayRt = std::make_shared<Texture>(grayResolution);
    maskIsStale = true;

    for (const char* name : {"_GrayRT", "_Gray", "_GrayTx"}) shaderValues.SetTexture(name, grayRt);
    shaderValues.SetVector("_BoundsMinpos", Vec4(maskBounds.min, 0));
    shaderValues.SetVector("_BoundsMaxpos", Vec4(maskBounds.max, 0));
    shaderValues.SetVector("_BoundsSize", Vec4(boundsSize, 0));
    shaderValues.SetVector("_BoundsResolution", Vec4(grayResolution.x, 1, grayResolution.y, 0));
    shaderValues.SetFloat("_EnableGrayzone", enableGrayzone);
    if (!computeShader->HasKernel("CSMain")) {
        NDebug::LogErrorFormat("kernel not found, idx is {0}", -1);
        // Without a shader Repaint never asks for painting, so PaintPending does not reach the
        // empty reference.
        computeShader = {};
    }
    // Needs stageId and grayRt from above: the one decides whether the save fits, the other
    // receives it.
    LoadFog();
    isFOWInit = true;
}

// Turns a range in tiles into a share of the map, averaged over both axes. With tileSize 1, 4
// tiles give a radius of 5, so that the clear part covers the 4; on a map of 50 by 100 that is
// (0.1 + 0.05) / 2 = 0.075.
float ORVAFogOfWar::RemapRange(float tiles) const {
    const float radius = tileSize * tiles / kClearFraction;
    return (radius / boundsSize.x + radius / boundsSize.z) * 0.5f;
}

const Material& ORVAFogOfWar::ShaderValues() const {
    PaintPending();
    return shaderValues;
}

const Bitmap& ORVAFogOfWar::Mask() const {
    if (!maskIsStale) return mask;
    PaintPending();
    mask = grayRt->Read();
    const Vec2i size = mask.size;
    const int stride = size.x + 1;
    // A table of sums with an extra row and column of zeros: each entry counts the texels with any
    // green above and to the left of it. IsUnseen can then count a rectangle of any size from four
    // entries.
    seenUpTo.assign(static_cast<std::size_t>(stride * (size.y + 1)), 0);
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            seenUpTo[(y + 1) * stride + x + 1] = (mask.At(x, y).g > 0) + seenUpTo[y * stride + x + 1] +
                                                 seenUpTo[(y + 1) * stride + x] - seenUpTo[y * stride + x];
        }
    }
    maskIsStale = false;
    return mask;
}

bool ORVAFogOfWar::IsUnseen(const Rect& area) const {
    if (!grayRt) return false;
    // Called for its side effect of bringing seenUpTo up to date.
    Mask();
    const Vec2i size = grayResolution;
    const int stride = size.x + 1;
    // A point between texel centres blends the four around it, and one beyond the edge reads the edge.
    const Vec2 origin(maskBounds.min.x, maskBounds.min.z);
    const Vec2 texels = Vec2(size) / (Vec2(maskBounds.max.x, maskBounds.max.z) - origin);
    // The half texel shifts from edges to centres. An area from 3.2 to 5.9 in texels starts at
    // floor(2.7) = 2 and ends at floor(5.4) + 1 = 6; the last + 1 makes the end exclusive, so
    // texels 2 to 6 are counted.
    const Vec2i from = glm::clamp(Vec2i(glm::floor((area.min - origin) * texels - 0.5f)), Vec2i(0), size - 1);
    const Vec2i to = glm::clamp(Vec2i(glm::floor((area.max - origin) * texels - 0.5f)) + 1, Vec2i(0), size - 1) + 1;
    const auto at = [&](int x, int y) { return seenUpTo[y * stride + x]; };
    return at(to.x, to.y) - at(from.x, to.y) - at(to.x, from.y) + at(from.x, from.y) == 0;
}

Vec3 ORVAFogOfWar::BoundsPos(Vec3 position) const {
    return (position - maskBounds.min) / (maskBounds.max - maskBounds.min);
}

int ORVAFogOfWar::CheckFog(Vec3 position) const {
    if (!grayRt) {
        Log::Error("grayRt is null. Make sure it is initialized before calling GenerateTempTex.");
        return kFogged;
    }
    const Vec3 at = BoundsPos(position);
    // Tested before the texel is worked out, as a position outside the mask would index beyond the
    // picture.
    if (!Rect{Vec2(0), Vec2(1)}.Contains({at.x, at.z})) return kFogged;
    const Vec2i texel(Vec2(at.x, at.z) * Vec2(grayResolution));
    const Color32 seen = Mask().At(texel.x, texel.y);
    if (seen.g > kRevealedAbove * 255) return kRevealed;
    return seen.r > kRevealedAbove * 255 ? kGrayzone : kFogged;
}

void ORVAFogOfWar::OnUpdate() {
    if (!isFOWInit) return;
    // frameStep is a divisor and must not be zero. Repainting comes before saving, so a save in
    // the same frame includes the newest positions.
    if (Time::FrameCount() % frameStep == 0) Repaint();
    if (Time::FrameCount() % kFramesBetweenSaves == 0 && isUnsaved) SaveFog();
}

void ORVAFogOfWar::OnPause(bool paused) {
    // Mobile systems may end a paused app without a further call, so unsaved ground is written
    // now.
    if (paused && isUnsaved) SaveFog();
}

void ORVAFogOfWar::OnQuit() {
    MonoSingleton::OnQuit();
    if (isUnsaved) SaveFog();
}

void ORVAFogOfWar::Repaint() {
    std::vector<CharacterStruct> sources;
    for (const ORVAFogOfWarUnit* unit : Roster<ORVAFogOfWarUnit>::All()) {
        const Vec3 position = unit->Object().Position();
        sources.push_back({position, BoundsPos(position), RemapRange(unit->RangeInTiles())});
    }
    // Sources that have not changed since the last time would paint the same picture, so the
    // paint, the read-back and the save are all spared.
    if (sources.empty() || sources == characterStruct || !computeShader) return;
    characterStruct = std::move(sources);
    isPaintPending = true;
    isUnsaved = true;
    maskIsStale = true;
}

void ORVAFogOfWar::PaintPending() const {
    // Clears the request as it reads it, so one change of the sources is dispatched once, however
    // many callers ask.
    if (!std::exchange(isPaintPending, false)) return;
    Material material = shaderValues;
    material.SetBuffer("_CharacterBuffer", std::as_bytes(std::span(characterStruct)));
    material.SetFloat("_CharacterLength", float(characterStruct.size()));
    // The division gives the number of work groups and drops any remainder, so grayResolution
    // should be a multiple of the group size: 256 / 8 is 32 groups, and so is 260 / 8.
    computeShader->Dispatch(material, Vec3i(grayResolution, 1) / computeShader->WorkGroupSize());
}

void ORVAFogOfWar::SaveFog() {
    // Mask paints what is pending before it reads, so the save includes the latest sources. The
    // stage is saved along with it, for LoadFog to compare.
    ORVAExtension::Save(kMaskKey, ToRuns(Mask()));
    ORVAExtension::Save(kStageKey, stageId);
    isUnsaved = false;
}

void ORVAFogOfWar::LoadFog() {
    try {
        // Each stage has a map of its own: another stage's explored ground would lay clear patches at random over
        // this one, so a new stage starts under full fog.
        if (ORVAExtension::Load<std::string>(kStageKey, "") != stageId) return;
        Replace(FromRuns(ORVAExtension::Load<Runs>(kMaskKey), grayResolution));
    } catch (const std::exception& error) {
        NDebug::LogErrorFormat("[ORVAFogOfWar] The saved fog cannot be read: {0}", error.what());
    }
}

// Saves at once, so the old explored ground does not come back with the next load. Needs the
// texture from InitializeFOW.
void ORVAFogOfWar::ResetFog() {
    Replace(Bitmap(grayResolution));
    SaveFog();
}

void ORVAFogOfWar::Replace(const Bitmap& picture) {
    grayRt->Write(picture);
    // With the list emptied, the next Repaint sees a change even if no unit has moved, and paints
    // their surroundings into the new picture. A paint still pending belonged to the old one and
    // is dropped.
    characterStruct.clear();
    isPaintPending = false;
    maskIsStale = true;
}

// Has to sit on the map's root object: its name becomes the stage id and the renderers beneath it
// set the bounds.
void ORVAFogOfWarStarter::Init() { ORVAFogOfWar::Inst()->InitializeFOW(Object()); }

}  // namespace hexfief
