/*
 * Draws up to four screen effects, with shaders that are loaded once in OnCreate. Draws and
 * Execute each work out the settings anew from the context's volumes. An effect goes from
 * `context.color` into `swapBuffer`, usually smaller, and back into `context.color`, where the
 * next one picks it up.
 */
#include "game/framework/ORVAPostProcessFeature.h"

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "game/framework/NDebug.h"
#include "game/framework/ScreenEffects.h"

namespace hexfief {

HEXFIEF_COMPONENT(ORVAPostProcessFeature);
HEXFIEF_COMPONENT(ShaderUnscaledTimeUpdater);

Vec2i ORVAPostProcessFeature::TargetSize(Vec2i picture, float downsample) {
    if (downsample < 1) return picture;
    // A picture of 1920 x 1080 with a `downsample` of 6 is worked on at 320 x 180.
    const Vec2 size = Vec2(picture) / downsample;
    return {RoundToInt(size.x), RoundToInt(size.y)};
}

ORVAPostProcessFeature::ShaderPtr ORVAPostProcessFeature::Load(const std::string& shaderName) {
    ShaderPtr shader = Assets::Load<Shader>(shaderName);
    // A missing shader is logged and stays null; Draws and Execute then pass over that effect and
    // run the others.
    if (!shader) {
        NDebug::LogError(
            "Missing shader. ORVAPostProcessFeature render pass will not execute. "
            "Check for missing reference in the renderer resources.");
    }
    return shader;
}

void ORVAPostProcessFeature::OnCreate() {
    gaussianBlur = Load(GaussianBlur::SHADER_NAME);
    screenInvert = Load(ScreenInvert::SHADER_NAME);
    radialBlur = Load(RadialBlur::SHADER_NAME);
    transitionBurn = Load(TransitionBurn::SHADER_NAME);
}

bool ORVAPostProcessFeature::Draws(const ScreenContext& context) const {
    if (!context.camera.postProcessing) return false;
    // These are the tests that Execute makes before each effect, so a change to one belongs in the
    // other too.
    return (gaussianBlur && GaussianBlur::Settings(context.volumes).IsActive()) ||
           (screenInvert && ScreenInvert::Settings(context.volumes).IsActive()) ||
           (radialBlur && RadialBlur::Settings(context.volumes).IsActive()) ||
           (transitionBurn && TransitionBurn::Settings(context.volumes).IsActive());
}

void ORVAPostProcessFeature::Execute(const ScreenContext& context) {
    if (!context.camera.postProcessing) return;
    // One material serves all the effects. Their property names carry the effect's name, so values
    // left by an earlier effect do not clash with those of a later one.
    Material material;

    if (const GaussianBlur::Settings blur(context.volumes); blur.IsActive() && gaussianBlur) {
        material.SetVector("_GaussianBlur_Params", {blur.intensity, blur.kernel, blur.downsample, 0});
        Shrink(context, *gaussianBlur, material, blur.downsample);
        // The blur's second pass writes straight back into the picture, so no copy is needed as in
        // RunOnePass.
        context.Blit(swapBuffer, context.color, *gaussianBlur, material, 1);
    }
    if (const ScreenInvert::Settings invert(context.volumes); invert.IsActive() && screenInvert) {
        material.SetVector("_ScreenInvert_Params", {invert.intensity, invert.grayscaleAmount, 0, 0});
        RunOnePass(context, *screenInvert, material, invert.downsample);
    }
    if (const RadialBlur::Settings radial(context.volumes); radial.IsActive() && radialBlur) {
        // `center` fills the two middle components, which puts `strength` in the fourth.
        material.SetVector("_RadialBlur_Params1", {radial.intensity, radial.center, radial.strength});
        material.SetVector("_RadialBlur_Params2", {radial.steps, 0, 0, 0});
        RunOnePass(context, *radialBlur, material, radial.downsample);
    }
    if (const TransitionBurn::Settings burn(context.volumes); burn.IsActive() && transitionBurn) {
        material.SetVector("_TransitionBurn_Params1",
                           {burn.intensity, burn.isInverted, burn.isOnFire, burn.smoothness});
        material.SetColor("_TransitionBurn_Params2", burn.fireColor);
        material.SetTexture("_TransitionBurn_NoiseTex", burn.noiseTex.Shared());
        RunOnePass(context, *transitionBurn, material, burn.downsample);
    }
}

void ORVAPostProcessFeature::Shrink(const ScreenContext& context, const Shader& shader, const Material& material,
                                    float downsample) {
    // The effects share this buffer and may differ in `downsample`, so it is sized before each use
    // and its content lasts only until the next Shrink.
    swapBuffer.Resize(TargetSize(context.color.Size(), downsample));
    context.Blit(context.color, swapBuffer, shader, material);
}

void ORVAPostProcessFeature::RunOnePass(const ScreenContext& context, const Shader& shader, const Material& material,
                                        float downsample) {
    Shrink(context, shader, material, downsample);
    // Point filtering takes the nearest pixel without mixing neighbours, so an effect worked on at
    // a reduced size comes back in visible blocks.
    context.Copy(swapBuffer, context.color, Texture::Filter::Point);
}

void ShaderUnscaledTimeUpdater::OnUpdate() {
    Global<Material>().SetFloat("_UnscaledTime", static_cast<float>(Time::UnscaledNow()));
}

}  // namespace hexfief
