#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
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
        schema.Field("cloudHeight", &ORVAFogOfWarFeature::cloudHeight);
    }

    /// The cloud is shaded from the fog's mask and the ground plane alone, so it need not wait for the picture.
    void Prepare(const ScreenContext& context) override {
        const auto fog = Shown();
        if (!fog) return;
        const Light* light = Light::Find(LightKind::Character, context.camera);
        const Color tint = light ? light->Radiance() : kWhite;

        Material material = fog->ShaderValues();
        material.SetColor("_CloudColor", cloudColor * tint * tint.r);
        material.SetColor("_ShadeColor", shadeColor * tint * tint.r);
        material.SetColor("_MutedColor", mutedColor * tint);
        material.SetFloat("_CloudHeight", cloudHeight);
        clouds.Resize(context.color.Size() * lines / context.color.Size().y);
        context.Blit(context.color, clouds, *shader, material);
        context.Cover(clouds.Picture());
    }

    void Execute(const ScreenContext& /*context*/) override {}
    bool Draws(const ScreenContext& /*context*/) const override { return false; }

    /// Where the ground under a box has never been seen, the cloud over it is opaque.
    bool Hides(const Camera& camera, const Bounds& box) const override {
        const auto fog = Shown();
        if (!fog) return false;
        const std::optional<Rect> ground = GroundUnder(camera, box);
        return ground && fog->IsUnseen(*ground);
    }

private:
    static Ref<ORVAFogOfWar> Shown() {
        const auto fog = ORVAFogOfWar::Inst();
        return fog && fog->isFOWInit && fog->enableFOWShaders ? fog : nullptr;
    }

    /// The ground, x and z, at the height of the cloud, that the cloud's shading reads for all the pixels that show a
    /// box. None when the box is behind the camera or some of those pixels look above the horizon.
    std::optional<Rect> GroundUnder(const Camera& camera, const Bounds& box) const {
        if (const Mat4 toClip = camera.ViewProjectionMatrix(); toClip != seenFrom) {
            seenFrom = toClip;
            toWorld = glm::inverse(toClip);
        }
        Rect onScreen{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
        for (int corner = 0; corner < 8; ++corner) {
            const Vec3 point(corner & 1 ? box.max.x : box.min.x, corner & 2 ? box.max.y : box.min.y,
                             corner & 4 ? box.max.z : box.min.z);
            const Vec4 clip = seenFrom * Vec4(point, 1);
            if (clip.w <= 0) return std::nullopt;
            onScreen.min = glm::min(onScreen.min, Vec2(clip) / clip.w);
            onScreen.max = glm::max(onScreen.max, Vec2(clip) / clip.w);
        }
        // The small picture is stretched, so a pixel shows a blend of the small one's pixels about it.
        const Vec2 screen(Screen::Size());
        const Vec2 margin = 1.5f * 2.0f / glm::max(screen * float(lines) / screen.y, 1.0f);
        const Vec2 low = glm::max(onScreen.min - margin, Vec2(-1));
        const Vec2 high = glm::min(onScreen.max + margin, Vec2(1));
        if (glm::any(glm::greaterThanEqual(low, high))) return std::nullopt;

        Rect ground{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
        for (const Vec2 corner : {low, high, Vec2(low.x, high.y), Vec2(high.x, low.y)}) {
            const Vec4 nearPoint = toWorld * Vec4(corner, -1, 1);
            const Vec4 farPoint = toWorld * Vec4(corner, 1, 1);
            const Vec3 from = Vec3(nearPoint) / nearPoint.w;
            const Vec3 to = Vec3(farPoint) / farPoint.w;
            const float along = (cloudHeight - from.y) / (to.y - from.y);
            if (!(to.y < from.y) || along < 0) return std::nullopt;
            const Vec3 hit = glm::mix(from, to, along);
            ground.min = glm::min(ground.min, Vec2(hit.x, hit.z));
            ground.max = glm::max(ground.max, Vec2(hit.x, hit.z));
        }
        return ground;
    }

    Asset<Shader> shader;
    /// The height of the small picture.
    int lines = 180;
    Color cloudColor = kWhite;
    Color shadeColor = kWhite;
    /// Laid over explored ground that is out of sight.
    Color mutedColor = kClear;
    /// The height of the ground that the cloud is shaded for.
    float cloudHeight = 0.5f;
    RenderTarget clouds;
    mutable Mat4 seenFrom{0};
    mutable Mat4 toWorld{1};
};

HEXFIEF_COMPONENT(ORVAFogOfWarFeature);

}  // namespace hexfief
