#include "engine/render/Light.h"
#include "engine/render/ScreenPass.h"
#include "game/map/ORVAFogOfWar.h"

namespace hexfief {

/// Draws the fog of war as a layer of cloud. Cloud has no fine detail, so it is shaded into a small picture, which is
/// then stretched over the screen as the world's cover.
class ORVAFogOfWarFeature final : public ScreenPass {
public:
    static void Describe(Schema<ORVAFogOfWarFeature>& schema) {
        schema.Base<ScreenPass>();
        schema.Field("shader", &ORVAFogOfWarFeature::shader).Required();
        schema.Field("lines", &ORVAFogOfWarFeature::lines);
        schema.Field("cloudColor", &ORVAFogOfWarFeature::cloudColor);
        schema.Field("shadeColor", &ORVAFogOfWarFeature::shadeColor);
        schema.Field("mutedColor", &ORVAFogOfWarFeature::mutedColor);
    }

    /// The cloud is shaded from the fog's mask and the ground plane alone, so it need not wait for the picture.
    void Prepare(const ScreenContext& context) override {
        const auto fog = ORVAFogOfWar::Inst();
        if (!fog || !fog->isFOWInit || !fog->enableFOWShaders) return;
        const Light* light = Light::Find(LightKind::Character, context.camera);
        const Color tint = light ? light->Radiance() : kWhite;

        Material material = fog->ShaderValues();
        material.SetColor("_CloudColor", cloudColor * tint * tint.r);
        material.SetColor("_ShadeColor", shadeColor * tint * tint.r);
        material.SetColor("_MutedColor", mutedColor * tint);
        clouds.Resize(context.color.Size() * lines / context.color.Size().y);
        context.Blit(context.color, clouds, *shader, material);
        context.Cover(clouds.Picture());
    }

    void Execute(const ScreenContext& /*context*/) override {}

private:
    Asset<Shader> shader;
    /// The height of the small picture.
    int lines = 180;
    Color cloudColor = kWhite;
    Color shadeColor = kWhite;
    /// Laid over explored ground that is out of sight.
    Color mutedColor = kClear;
    RenderTarget clouds;
};

HEXFIEF_COMPONENT(ORVAFogOfWarFeature);

}  // namespace hexfief
