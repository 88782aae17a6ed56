#pragma once

#include "engine/core/Enum.h"
#include "engine/render/Model.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Shader.h"
#include "engine/render/Volume.h"

namespace hexfief {

class Camera;

/// When a screen pass runs: on either side of the colour grading, or last of all, over the UI too.
HEXFIEF_ENUM(RenderPassEvent, BeforePostProcessing, AfterPostProcessing, AfterOverlay)

/// What a screen pass works with. Its shader includes "screen.glsl", which gives `uv`, the source picture `_MainTex`
/// and the world position under each pixel.
struct ScreenContext {
    const Camera& camera;
    const VolumeStack& volumes;
    /// The camera's picture so far.
    RenderTarget& color;
    /// What `Cover` was given this frame.
    std::shared_ptr<const Texture>& cover;

    /// Draws `source` into another target through a shader.
    void Blit(const RenderTarget& source, RenderTarget& target, const Shader& shader, Material material,
              int pass = 0) const;
    void Copy(const RenderTarget& source, RenderTarget& target, Texture::Filter filter) const;
    /// Lays a shader's premultiplied output over the picture. It cannot read `_MainTex`, and costs half of a blit and a
    /// copy back.
    void Blend(const Shader& shader, const Material& material, int pass = 0) const;
    /// From `Prepare`: lays a premultiplied picture, stretched, over the world and its sprites, before the passes of
    /// `BeforePostProcessing`. It is drawn in the same step as the edge smoothing, and so costs next to nothing.
    void Cover(std::shared_ptr<const Texture> picture) const { cover = std::move(picture); }
};

/// Base of components that work on the whole picture while they are enabled. Passes of one event run by `order`.
class ScreenPass : public Component {
public:
    static void Describe(Schema<ScreenPass>& schema);

    /// Called for each frame that is drawn, before the world: for work that needs nothing of this frame's picture,
    /// which is then done by the time `Execute` uses it.
    virtual void Prepare(const ScreenContext& /*context*/) {}
    /// Called for each frame that is drawn. A pass with nothing to do should return at once.
    virtual void Execute(const ScreenContext& context) = 0;
    /// Whether `Execute` draws anything this frame. Where no pass does, the pipeline finishes the picture in one step.
    virtual bool Draws(const ScreenContext& /*context*/) const { return true; }
    /// Whether the cover that the pass lays this frame hides all that the camera shows of a box, so that what lies in
    /// it need not be drawn. Asked before `Prepare`, for each thing in view.
    virtual bool Hides(const Camera& /*camera*/, const Bounds& /*box*/) const { return false; }

    RenderPassEvent renderPassEvent = RenderPassEvent::BeforePostProcessing;
    int order = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace hexfief
