#pragma once

#include "engine/render/ScreenPass.h"

namespace hexfief {

/// Runs the active effects of ScreenEffects.h on the camera's picture: blur, invert, radial blur, burn, each on the
/// result of the one before. One on an object that outlives the scenes serves the whole game.
class ORVAPostProcessFeature final : public ScreenPass {
public:
    /// The size an effect works at. A `downsample` below 1 keeps the full size.
    static Vec2i TargetSize(Vec2i picture, float downsample);

    void Execute(const ScreenContext& context) override;
    bool Draws(const ScreenContext& context) const override;

private:
    using ShaderPtr = std::shared_ptr<const Shader>;

    static ShaderPtr Load(const std::string& shaderName);
    void OnCreate() override;
    /// Draws the picture into `swapBuffer` with the shader's first pass.
    void Shrink(const ScreenContext& context, const Shader& shader, const Material& material, float downsample);
    void RunOnePass(const ScreenContext& context, const Shader& shader, const Material& material, float downsample);

    ShaderPtr gaussianBlur;
    ShaderPtr screenInvert;
    ShaderPtr radialBlur;
    ShaderPtr transitionBurn;
    RenderTarget swapBuffer;
};

/// Publishes the unscaled time to every shader, as "_UnscaledTime".
class ShaderUnscaledTimeUpdater final : public Component {
    void OnUpdate() override;
};

}  // namespace hexfief
