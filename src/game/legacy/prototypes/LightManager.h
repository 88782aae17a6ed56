#pragma once

#include "engine/render/Light.h"
#include "engine/scene/DataAsset.h"

namespace hexfief {

/// The lights, the fog and the ambient colours at one time of day.
struct LightProfileData {
    static void Describe(Schema<LightProfileData>& schema);

    Color SunLightColor;
    float SunLightIntensity = 0;
    Color CharLightColor;
    float CharLightIntensity = 0;
    Color FogColor;
    hexfief::FogMode FogMode = FogMode::Linear;
    float FogStartDistance = 0;
    float FogEndDistance = 0;
    Color EnvSkyColor, EnvEquatorColor, EnvGroundColor;
    /// The path, from the top of the scene, of the renderer that draws the sky. It may be empty.
    std::string skyboxMaterial;
    Color skyboxColor;
};

struct LightmapProfile : DataAsset<LightmapProfile> {
    static constexpr std::string_view kKind = "light-profile";
    static void Describe(Schema<LightmapProfile>& schema);

    /// At once, without a transition.
    static void Apply(Light& sunLight, Light& charLight, const LightProfileData& data);
    /// Fills `data` from the scene; its lights only if the scene has a `LightManager`.
    static void Collect(LightProfileData& data);

    LightProfileData day;
    LightProfileData night;
};

HEXFIEF_ENUM(DirectionalLightType, Day, Night, Dawn, Dusk);

struct DirectionalLightData {
    static void Describe(Schema<DirectionalLightData>& schema);

    DirectionalLightType type = DirectionalLightType::Day;
    float intensity = 1;
    Color color = kWhite;
    Vec3 rotation{0};
};

struct DirectionalLightSettings : DataAsset<DirectionalLightSettings> {
    static constexpr std::string_view kKind = "light-settings";
    static void Describe(Schema<DirectionalLightSettings>& schema);

    std::vector<DirectionalLightData> directionalLightData;
};

/// Eases a scene between day and night. Without both lights and a profile it does nothing.
class LightManager final : public Component {
public:
    static void Describe(Schema<LightManager>& schema);

    /// Sets off from the present light; all but `Day` mean night. It stops at 99% of the way.
    void Apply(DirectionalLightType type);
    bool IsTransitionLight() const { return isTransitionLight; }

    Ref<Light> SunLight;
    Ref<Light> CharLight;

private:
    void OnUpdate() override;

    Asset<LightmapProfile> profile;
    /// The share of the remaining way that it covers in a second, roughly.
    float transitionSpeed = 1;
    LightProfileData currLightData;
    float currTime = 0;
    bool isTransitionLight = false;
};

}  // namespace hexfief
