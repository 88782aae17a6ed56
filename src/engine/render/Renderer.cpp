/*
 * Enters a renderer in the `RenderScene` while it is enabled, and gives subclasses the matrix to
 * draw with.
 */
#include "engine/render/Renderer.h"

#include "engine/core/Global.h"
#include "engine/render/Batch.h"
#include "engine/render/RenderScene.h"

namespace hexfief {

void Renderer::Describe(Schema<Renderer>& schema) {
    schema.Field("pass", &Renderer::pass);
    schema.Field("sortingOrder", &Renderer::sortingOrder);
    schema.Field("depthTest", &Renderer::depthTest);
    schema.Field("aboveScreenPasses", &Renderer::aboveScreenPasses);
    schema.Field("billboard", &Renderer::billboard);
    schema.Field("lit", &Renderer::lit);
}

// Covers an object destroyed while enabled; after an earlier disabling, the scene's slot check
// makes this do nothing.
Renderer::~Renderer() { Renderer::OnDisable(); }

void Renderer::OnEnable() { Global<RenderScene>().Add(*this); }

void Renderer::OnDisable() {
    if (RenderScene* scene = GlobalIfMade<RenderScene>()) scene->Remove(*this);
}

Mat4 Renderer::DrawMatrix(const Batch& batch) const {
    Mat4 matrix = Object().WorldMatrix();
    if (!billboard) return matrix;
    const Vec3 scale = Object().WorldScale();
    const Mat4 facing = glm::mat4_cast(batch.GetView().rotation);
    // Columns 0 to 2 become the camera's axes at the object's world scale; column 3, the position,
    // stays.
    for (int axis = 0; axis < 3; ++axis) matrix[axis] = facing[axis] * scale[axis];
    return matrix;
}

}  // namespace hexfief
