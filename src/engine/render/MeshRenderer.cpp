/*
 * Registers the mesh component, lists its fields in the schema, and boxes its model in world space
 * for code that needs its extent.
 */
#include "engine/render/MeshRenderer.h"

namespace hexfief {

HEXFIEF_COMPONENT(MeshRenderer);

void MeshRenderer::Describe(Schema<MeshRenderer>& schema) {
    schema.Field("model", &MeshRenderer::model);
    schema.Field("color", &MeshRenderer::color);
    schema.Field("maskedColor", &MeshRenderer::maskedColor);
    schema.Field("secondMaskedColor", &MeshRenderer::secondMaskedColor);
    schema.Field("castShadows", &MeshRenderer::castShadows);
}

Bounds MeshRenderer::WorldBounds() const {
    // A renderer without a model gets the empty box.
    return model ? model->bounds.Transformed(Object().WorldMatrix()) : Bounds{};
}

}  // namespace hexfief
