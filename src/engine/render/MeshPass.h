#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/render/Fence.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Model.h"

namespace hexfief {

class Camera;
class Sight;
class MeshRenderer;

/// Draws the meshes: culled one by one, all copies of a model in one instanced call, under one shadow map that is
/// drawn again only where its casters have changed, or when the view has left it.
class MeshPass {
public:
    MeshPass() = default;
    ~MeshPass();
    MeshPass(const MeshPass&) = delete;
    MeshPass& operator=(const MeshPass&) = delete;

    /// Gathers what the camera has in `sight` and brings the shadows up to date. False when it sees no mesh.
    bool Prepare(const Camera& camera, const Sight& sight);
    /// Draws what was prepared into the bound target.
    void Draw();
    /// Whether what was prepared holds other copies or other light than when the places were last taken, or a copy
    /// has travelled since. A copy that only turns or changes colour in place has not. Takes the places anew when
    /// it has travelled, or when asked to.
    bool Travelled(bool takePlaces);

private:
    struct Instance {
        /// The upper three rows of the world matrix.
        Vec4 rows[3];
        /// The alpha of `color` is the white flash.
        Color32 color, faction1, faction2;
        /// Window light, shine, grey.
        Vec3 effects;
        bool operator==(const Instance&) const = default;
    };
    struct Mesh {
        unsigned buffers[2] = {};
        int indexCount = 0;
        bool hasWater = false;
    };
    struct Caster {
        std::size_t mesh = 0;
        Instance instance;
        /// In the sun's clip space.
        Bounds box;
        bool operator==(const Caster& other) const { return mesh == other.mesh && instance == other.instance; }
    };
    /// Instances by the index of their mesh, in the order in which they are drawn.
    using Groups = std::vector<std::pair<std::size_t, std::vector<Instance>>>;
    using ByMesh = std::map<std::size_t, std::vector<Instance>>;

    /// The view from the sun onto the ground that the camera sees.
    Mat4 SunView(const Camera& camera, const Light& sun);
    static Instance Place(const MeshRenderer& renderer);
    static Instance Dress(const MeshRenderer& renderer);
    std::size_t MeshOf(const Model& model);
    void SetLighting(const Camera& camera, const Light* sun);
    void UpdateShadows(std::vector<Caster> casters, const Mat4& sunView);
    /// Draws that part of the sun's clip space afresh.
    void DrawShadows(const Bounds& stale);
    void BindInstances(const Groups& groups);
    void DrawGroups(const Groups& groups, bool water);
    /// Hands the triangles sent since the last time to the renderer, once there are enough of them and it is done
    /// with those handed on before.
    void HandOver();

    /// Models are assets, which stay loaded for the run.
    std::map<const Model*, std::size_t> meshIndices;
    std::vector<Mesh> meshes;
    Groups visible;
    /// What was prepared when last it travelled: the copies' places by mesh, and the light.
    struct Places {
        std::vector<std::pair<std::size_t, std::vector<Vec3>>> places;
        Color sun;
        Vec4 toSun{0};
        float shadowStrength = 0;
        RenderSettings settings;
    } places;
    Material material;
    int unsent = 0;
    /// Set after the triangles last handed on.
    Fence handedOn;

    std::shared_ptr<Texture> shadowMap;
    std::vector<Caster> shadowCasters;
    Mat4 shadowView{0};
    /// The sun's view space, and the box in it onto which the shadow map looks.
    Mat4 shadowSpace{0};
    Bounds shadowBox;

    unsigned vertexArray = 0;
    unsigned instanceBuffer = 0;
    unsigned shadowFramebuffer = 0;
};

}  // namespace hexfief
