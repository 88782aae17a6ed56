#include "engine/render/MeshPass.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Gpu.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderScene.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"

namespace hexfief {
namespace {

/// The values of PASS in the mesh shader.
enum MeshVariant { kSolid, kWater, kDepthOnly };

constexpr int kShadowTexels = 1536;
/// The shadow map moves in steps of this share of its width: a whole number of texels, so shadows do not crawl.
constexpr float kShadowSteps = 16;
constexpr float kWidestShadow = 64;
/// How far towards and away from the sun it reaches.
constexpr float kShadowReach = 48;

/// Once this many triangles are sent, they are handed to the renderer to start on, if those handed on before are done.
/// A software renderer then fills their pixels on its other threads while this one sends the rest, where it would
/// otherwise wait for the end of the pass; and no more than one batch waits, since each keeps memory of its own.
constexpr int kTrianglesPerHandover = 2000;

/// Whether the meshes with water are drawn, in the order of the two calls: water last. Its shading is the dearest, and
/// the sea lies under all the land, so that drawn after it the depth test spares the shading of all that the land
/// hides: on the map a panned frame's processor time fell by a seventh, where water first let its pixels be filled
/// while the rest was sent, 0.7 ms sooner.
constexpr bool kSolidThenWater[] = {false, true};

/// A view that takes in more than this many times the ground in sight is drawn again, finer.
constexpr float kCoarsest = 1.6f;
/// A new view takes in this much more than the ground in sight, so that a drag or a pinch does not redraw it at once.
constexpr float kShadowMargin = 1.25f;

/// The ground that the camera sees, in the space of the sun's view.
Bounds GroundInSight(const Camera& camera, const Mat4& toSun) {
    Bounds ground;
    for (const Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
        const Ray ray = camera.ScreenPointToRay(corner * Vec2(Screen::Size()));
        // A view that takes in the horizon gets shadows in its nearer part only.
        const float limit = std::abs(ray.origin.y) * 3 + kWidestShadow / 2;
        const float distance = ray.direction.y < 0 ? Clamp(-ray.origin.y / ray.direction.y, 0.0f, limit) : limit;
        ground.Enclose(Vec3(toSun * Vec4(ray.At(distance), 1)));
    }
    // Shadows reach no further than the widest map allows, around the middle of the view.
    const Vec3 reach(glm::min(Vec2(ground.Extents()), kWidestShadow / (2 * kShadowMargin)), ground.Extents().z);
    return {ground.Center() - reach, ground.Center() + reach};
}

/// Whether `box`, in the sun's view space, holds the ground in sight, and not so much more that shadows blur.
bool Holds(const Bounds& box, const Bounds& ground) {
    const Vec2 needed = Vec2(ground.Extents()) * 2.0f + 2.0f;
    const Vec2 size = Vec2(box.Extents()) * 2.0f;
    return glm::all(glm::lessThanEqual(Vec2(box.min), Vec2(ground.min))) &&
           glm::all(glm::greaterThanEqual(Vec2(box.max), Vec2(ground.max))) &&
           glm::all(glm::lessThanEqual(size, glm::max(needed * kCoarsest, Vec2(kWidestShadow))));
}

/// The box, in the sun's view space, onto which the shadow map looks: the ground that the camera sees, with a margin.
Bounds ShadowBox(const Bounds& ground) {
    const Vec3 needed = ground.Extents() * 2.0f * kShadowMargin * (1 + 1 / kShadowSteps) + 2.0f;
    const Vec2 size = glm::min(glm::ceil(Vec2(needed) / 4.0f) * 4.0f, kWidestShadow);
    const Vec3 step = Vec3(size, kShadowReach) / kShadowSteps;
    const Vec3 center = glm::round(ground.Center() / step) * step;
    const Vec3 half(size / 2.0f, kShadowReach);
    return {center - half, center + half};
}

/// The whole texels of the shadow map that a box in the sun's clip space touches.
Rect ShadowTexels(const Bounds& box) {
    const auto texel = [](Vec2 clip) { return glm::clamp(clip / 2.0f + 0.5f, 0.0f, 1.0f) * float{kShadowTexels}; };
    return {glm::floor(texel(box.min)), glm::ceil(texel(box.max))};
}

/// Turns a colour about the grey axis.
Color TurnHue(const Color& color, float degrees) {
    const Vec3 turned = glm::angleAxis(glm::radians(degrees), glm::normalize(Vec3(1))) * Vec3(color.ToVec4());
    return {turned.r, turned.g, turned.b, 1};
}

}  // namespace

MeshPass::~MeshPass() {
    if (!Gpu::IsOpen()) return;
    for (const Mesh& mesh : meshes) glDeleteBuffers(2, mesh.buffers);
    glDeleteBuffers(1, &instanceBuffer);
    glDeleteVertexArrays(1, &vertexArray);
    glDeleteFramebuffers(1, &shadowFramebuffer);
}

Mat4 MeshPass::SunView(const Camera& camera, const Light& sun) {
    const Mat4 toSun = glm::mat4_cast(glm::inverse(sun.Object().Rotation()));
    // The view keeps still while it holds what is in sight, so that the shadows are not drawn again at every move.
    if (toSun != shadowSpace || !Holds(shadowBox, GroundInSight(camera, toSun))) {
        shadowSpace = toSun;
        shadowBox = ShadowBox(GroundInSight(camera, toSun));
    }
    const Vec3 low = shadowBox.min;
    const Vec3 high = shadowBox.max;
    return glm::orthoLH_NO(low.x, high.x, low.y, high.y, low.z, high.z) * toSun;
}

MeshPass::Instance MeshPass::Place(const MeshRenderer& renderer) {
    const Mat4 rows = glm::transpose(renderer.Object().WorldMatrix());
    return {.rows = {rows[0], rows[1], rows[2]}};
}

MeshPass::Instance MeshPass::Dress(const MeshRenderer& renderer) {
    const Material& values = renderer.material;
    const float hue = (values.GetFloat("_MaskedColorHue", 1) - 1) * 100;
    Instance instance = Place(renderer);
    instance.color = renderer.color.WithAlpha(values.GetFloat("_Tint"));
    instance.faction1 = TurnHue(values.GetColor("_MaskedColor", renderer.maskedColor), hue);
    instance.faction2 = TurnHue(values.GetColor("_2ndMaskedColor", renderer.secondMaskedColor), hue);
    instance.effects = {values.GetFloat("_2ndMaskedEmissionIntensity"), values.GetFloat("_Shine"),
                        std::max(values.GetFloat("_Grayscale"), 1 - values.GetFloat("_BaseMapSaturation", 1))};
    return instance;
}

std::size_t MeshPass::MeshOf(const Model& model) {
    const auto [entry, isNew] = meshIndices.try_emplace(&model, meshes.size());
    if (isNew) {
        Mesh& mesh = meshes.emplace_back();
        mesh.indexCount = static_cast<int>(model.indices.size());
        mesh.hasWater = std::ranges::count(model.vertices, Surface::Water, &ModelVertex::surface) > 0;
        glGenBuffers(2, mesh.buffers);
        FillBuffer(GL_COPY_WRITE_BUFFER, mesh.buffers[0], model.vertices, GL_STATIC_DRAW);
        FillBuffer(GL_COPY_WRITE_BUFFER, mesh.buffers[1], model.indices, GL_STATIC_DRAW);
    }
    return entry->second;
}

bool MeshPass::Prepare(const Camera& camera, const Sight& sight) {
    const Light* sun = Light::Find(LightKind::Sun, camera);
    const bool hasShadows = sun && sun->shadowStrength > 0;
    const Mat4 sunView = hasShadows ? SunView(camera, *sun) : Mat4(1);
    const Frustum fromSun(sunView);

    ByMesh seen;
    std::vector<Caster> casters;
    for (const MeshRenderer* renderer : Global<RenderScene>().Meshes(camera)) {
        Guard([&] {
            const Bounds bounds = renderer->WorldBounds();
            if (sight.Sees(bounds)) seen[MeshOf(*renderer->model)].push_back(Dress(*renderer));
            if (hasShadows && renderer->castShadows && fromSun.Sees(bounds)) {
                casters.push_back({MeshOf(*renderer->model), Place(*renderer), bounds.Transformed(sunView)});
            }
        });
    }
    visible.assign(std::make_move_iterator(seen.begin()), std::make_move_iterator(seen.end()));
    if (visible.empty()) return false;

    // From near to far, each model's copies and the models by their nearest, so that the depth test spares what is
    // hidden the shading.
    const Vec3 forward = camera.Object().Forward();
    const auto depth = [&](const Instance& instance) {
        return glm::dot(Vec3(instance.rows[0].w, instance.rows[1].w, instance.rows[2].w), forward);
    };
    for (auto& [mesh, instances] : visible) std::ranges::stable_sort(instances, {}, depth);
    std::ranges::stable_sort(visible, {}, [&](const Groups::value_type& group) { return depth(group.second.front()); });
    UpdateShadows(std::move(casters), sunView);
    SetLighting(camera, sun);
    return true;
}

bool MeshPass::Travelled(bool takePlaces) {
    // In world units: about six pixels on the map.
    constexpr float kTravel = 0.1f;
    const auto placeOf = [](const Instance& instance) {
        return Vec3(instance.rows[0].w, instance.rows[1].w, instance.rows[2].w);
    };
    const auto isNear = [&](const Groups::value_type& group, const auto& then) {
        return group.first == then.first &&
               std::ranges::equal(group.second, then.second, [&](const Instance& instance, const Vec3& place) {
                   return glm::distance(placeOf(instance), place) <= kTravel;
               });
    };
    const Places now{.sun = material.GetColor("_SunColor"),
                     .toSun = material.GetVector("_ToSun"),
                     .shadowStrength = material.GetFloat("_ShadowStrength"),
                     .settings = Global<RenderSettings>()};
    const bool travelled = !std::ranges::equal(visible, places.places, isNear) || now.sun != places.sun ||
                           now.toSun != places.toSun || now.shadowStrength != places.shadowStrength ||
                           !(now.settings == places.settings);
    if (!travelled && !takePlaces) return false;
    places = now;
    for (const auto& [mesh, instances] : visible) {
        places.places.emplace_back(mesh, std::vector<Vec3>());
        for (const Instance& instance : instances) places.places.back().second.push_back(placeOf(instance));
    }
    return travelled;
}

void MeshPass::SetLighting(const Camera& camera, const Light* sun) {
    const RenderSettings& settings = Global<RenderSettings>();
    material.SetMatrix("_ViewProjection", camera.ViewProjectionMatrix());
    material.SetMatrix("_SunView", shadowView);
    material.SetTexture("_ShadowMap", shadowMap);
    material.SetFloat("_ShadowStrength", sun ? sun->shadowStrength : 0);
    material.SetVector("_ToSun", Vec4(sun ? sun->Object().Rotation() * -kForward : kUp, 0));
    material.SetColor("_SunColor", sun ? sun->Radiance() : kBlack);
    material.SetColor("_AmbientSky", settings.ambientSkyColor);
    material.SetColor("_AmbientEquator", settings.ambientEquatorColor);
    material.SetColor("_AmbientGround", settings.ambientGroundColor);
    material.SetColor("_FogColor", settings.fogColor.WithAlpha(settings.fog ? 1 : 0));
    material.SetVector("_Fog", {settings.fogStartDistance, settings.fogEndDistance, settings.fogDensity,
                                static_cast<float>(settings.fogMode)});
}

void MeshPass::UpdateShadows(std::vector<Caster> casters, const Mat4& sunView) {
    Bounds stale;
    if (std::exchange(shadowView, sunView) != sunView) stale = {Vec3(-1), Vec3(1)};
    const auto encloseChanged = [&](const std::vector<Caster>& these, const std::vector<Caster>& those) {
        for (std::size_t i = 0; i < these.size(); ++i) {
            if (i >= those.size() || these[i] != those[i]) stale.Enclose(these[i].box);
        }
    };
    encloseChanged(casters, shadowCasters);
    encloseChanged(shadowCasters, casters);
    shadowCasters = std::move(casters);
    if (!stale.IsEmpty()) DrawShadows(stale);
}

void MeshPass::DrawShadows(const Bounds& stale) {
    const Rect area = ShadowTexels(stale);
    ByMesh byMesh;
    for (const Caster& caster : shadowCasters) {
        const Rect covered = ShadowTexels(caster.box);
        if (glm::all(glm::lessThan(glm::max(area.min, covered.min), glm::min(area.max, covered.max)))) {
            byMesh[caster.mesh].push_back(caster.instance);
        }
    }
    const Groups groups(std::make_move_iterator(byMesh.begin()), std::make_move_iterator(byMesh.end()));

    if (!shadowMap) {
        shadowMap = std::make_shared<Texture>(Vec2i(kShadowTexels), Texture::Format::Shadow);
        glGenFramebuffers(1, &shadowFramebuffer);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, shadowFramebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadowMap->Id(), 0);
    shadowMap->MarkChanged();
    glViewport(0, 0, kShadowTexels, kShadowTexels);
    Scissor(area);
    glClear(GL_DEPTH_BUFFER_BIT);

    Material depthOnly;
    depthOnly.SetMatrix("_ViewProjection", shadowView);
    Gpu::BuiltIn("mesh").Use(depthOnly, kDepthOnly);
    BindInstances(groups);
    for (const bool water : kSolidThenWater) DrawGroups(groups, water);
    Scissor(std::nullopt);
}

void MeshPass::Draw() {
    BindInstances(visible);
    for (const bool water : kSolidThenWater) {
        Gpu::BuiltIn("mesh").Use(material, water ? kWater : kSolid);
        DrawGroups(visible, water);
    }
}

void MeshPass::BindInstances(const Groups& groups) {
    if (!vertexArray) {
        glGenVertexArrays(1, &vertexArray);
        glGenBuffers(1, &instanceBuffer);
        glBindVertexArray(vertexArray);
        SetAttribute(0, 0, 3, GL_FLOAT, offsetof(ModelVertex, position));
        SetAttribute(1, 0, 3, GL_FLOAT, offsetof(ModelVertex, normal));
        SetAttribute(2, 0, 4, GL_UNSIGNED_BYTE, offsetof(ModelVertex, color));
        SetAttribute(3, 0, 1, GL_UNSIGNED_BYTE, offsetof(ModelVertex, surface));
        for (GLuint row = 0; row < 3; ++row) SetAttribute(4 + row, 1, 4, GL_FLOAT, row * sizeof(Vec4));
        SetAttribute(7, 1, 4, GL_UNSIGNED_BYTE, offsetof(Instance, color));
        SetAttribute(8, 1, 4, GL_UNSIGNED_BYTE, offsetof(Instance, faction1));
        SetAttribute(9, 1, 4, GL_UNSIGNED_BYTE, offsetof(Instance, faction2));
        SetAttribute(10, 1, 3, GL_FLOAT, offsetof(Instance, effects));
        glVertexBindingDivisor(1, 1);
    }
    std::vector<Instance> all;
    for (const auto& [index, instances] : groups) all.insert(all.end(), instances.begin(), instances.end());
    glBindVertexArray(vertexArray);
    FillBuffer(GL_ARRAY_BUFFER, instanceBuffer, all, GL_STREAM_DRAW);
}

void MeshPass::HandOver() {
    if (unsent < kTrianglesPerHandover || (handedOn.IsSet() && !handedOn.IsPassed())) return;
    handedOn.Set();
    glFlush();
    unsent = 0;
}

void MeshPass::DrawGroups(const Groups& groups, bool water) {
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    std::size_t first = 0;
    for (const auto& [index, instances] : groups) {
        if (const Mesh& mesh = meshes[index]; mesh.hasWater == water) {
            glBindVertexBuffer(0, mesh.buffers[0], 0, sizeof(ModelVertex));
            glBindVertexBuffer(1, instanceBuffer, static_cast<GLintptr>(first * sizeof(Instance)), sizeof(Instance));
            glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.buffers[1]);
            glDrawElementsInstanced(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_SHORT, nullptr,
                                    static_cast<GLsizei>(instances.size()));
            ++Global<Gpu>().drawCalls;
            unsent += mesh.indexCount / 3 * static_cast<int>(instances.size());
            HandOver();
        }
        first += instances.size();
    }
    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);
}

}  // namespace hexfief
