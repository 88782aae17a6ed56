#pragma once

#include "engine/assets/Assets.h"
#include "engine/render/Renderer.h"

namespace hexfief {

/// Draws a model, lit and shadowed. All visible copies of one model share a draw call.
///
/// Reads from `material`: "_MaskedColor" and "_2ndMaskedColor" (the faction colours), "_MaskedColorHue" (1 keeps their
/// hue; each 0.1 less turns it by 10 degrees), "_2ndMaskedEmissionIntensity" (lit windows, 0 to 1), "_Shine" (a passing
/// gleam), "_Grayscale" (0 to 1), "_BaseMapSaturation" (1 to 0) and "_Tint" (a white flash, 0 to 1).
class MeshRenderer final : public Renderer {
public:
    static void Describe(Schema<MeshRenderer>& schema);

    Bounds WorldBounds() const override;

    Asset<Model> model;
    /// Multiplies the whole model.
    Color color{1, 1, 1, 1};
    /// The faction colours until `material` names others.
    Color maskedColor{0.66f, 0.45f, 0.30f, 1};
    Color secondMaskedColor{0.95f, 0.90f, 0.78f, 1};
    bool castShadows = true;

private:
    /// Meshes are drawn by the mesh pass, not through the batch.
    void Draw(Batch&) override {}
};

}  // namespace hexfief
