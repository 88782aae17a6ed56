/*
 * Carries a scene's light towards a day or night profile, and reads a profile back from the scene.
 * `LightManager::Apply` copies the chosen half of the profile and starts a transition, which
 * `OnUpdate` then advances by one `Approach` per frame. `LightmapProfile::Apply` uses the same
 * `Approach` for a single full step. No start values are kept: each step begins from what the
 * lights, the sky and the global render settings hold at that moment, so anything else that writes
 * to them alters the course.
 */
#include "game/legacy/prototypes/LightManager.h"

#include "engine/core/Time.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scenes.h"

namespace hexfief {
namespace {

constexpr std::string_view kSkyTint = "_TintColor";

// Null when the path is empty, leads to no object, or leads to one without a renderer; callers
// then leave the sky out. The result points into the renderer itself, so it is looked up afresh on
// each use and not kept between frames.
Material* SkyOf(const LightProfileData& data) {
    const auto object = data.skyboxMaterial.empty() ? nullptr : Scenes::FindPath(data.skyboxMaterial);
    const auto renderer = object ? object->Get<Renderer>() : nullptr;
    return renderer ? &renderer->material : nullptr;
}

/// Moves the scene the share `t` of the way to `data`.
void Approach(Light& sunLight, Light& charLight, const LightProfileData& data, float t) {
    // From 2 towards 10, a `t` of 0.25 gives 4. A full step assigns the target itself, so no
    // rounding is left in the value.
    const auto blend = [t]<class T>(T& value, const T& to) { value = t < 1 ? Lerp(value, to, t) : to; };
    RenderSettings& settings = Global<RenderSettings>();
    blend(sunLight.color, data.SunLightColor);
    blend(sunLight.intensity, data.SunLightIntensity);
    blend(charLight.color, data.CharLightColor);
    blend(charLight.intensity, data.CharLightIntensity);
    blend(settings.fogColor, data.FogColor);
    // A mode has nothing between two values, so it switches on the first step while the fog
    // distances still ease.
    settings.fogMode = data.FogMode;
    blend(settings.fogStartDistance, data.FogStartDistance);
    blend(settings.fogEndDistance, data.FogEndDistance);
    blend(settings.ambientSkyColor, data.EnvSkyColor);
    blend(settings.ambientEquatorColor, data.EnvEquatorColor);
    blend(settings.ambientGroundColor, data.EnvGroundColor);
    if (Material* sky = SkyOf(data)) {
        // The tint is read back from the material each time, because the blend needs the present
        // colour as its start.
        Color tint = sky->GetColor(kSkyTint);
        blend(tint, data.skyboxColor);
        sky->SetColor(kSkyTint, tint);
    }
}

}  // namespace

HEXFIEF_DATA(LightmapProfile);
HEXFIEF_DATA(DirectionalLightSettings);
HEXFIEF_COMPONENT(LightManager);

void LightProfileData::Describe(Schema<LightProfileData>& schema) {
    schema.Field("SunLightColor", &LightProfileData::SunLightColor);
    schema.Field("SunLightIntensity", &LightProfileData::SunLightIntensity);
    schema.Field("CharLightColor", &LightProfileData::CharLightColor);
    schema.Field("CharLightIntensity", &LightProfileData::CharLightIntensity);
    schema.Field("FogColor", &LightProfileData::FogColor);
    schema.Field("FogMode", &LightProfileData::FogMode);
    schema.Field("FogStartDistance", &LightProfileData::FogStartDistance);
    schema.Field("FogEndDistance", &LightProfileData::FogEndDistance);
    schema.Field("EnvSkyColor", &LightProfileData::EnvSkyColor);
    schema.Field("EnvEquatorColor", &LightProfileData::EnvEquatorColor);
    schema.Field("EnvGroundColor", &LightProfileData::EnvGroundColor);
    schema.Field("skyboxMaterial", &LightProfileData::skyboxMaterial);
    schema.Field("skyboxColor", &LightProfileData::skyboxColor);
}

void LightmapProfile::Describe(Schema<LightmapProfile>& schema) {
    schema.Field("day", &LightmapProfile::day);
    schema.Field("night", &LightmapProfile::night);
}

void LightmapProfile::Apply(Light& sunLight, Light& charLight, const LightProfileData& data) {
    // A share of 1 takes the assigning branch of `blend`, so the scene gets the profile's exact
    // values.
    Approach(sunLight, charLight, data, 1);
}

void LightmapProfile::Collect(LightProfileData& data) {
    // Without a manager or one of its lights, `data` keeps the light values it came with; fog and
    // ambient colours are still read.
    if (const auto manager = Scenes::FindFirst<LightManager>(); manager && manager->SunLight && manager->CharLight) {
        data.SunLightColor = manager->SunLight->color;
        data.SunLightIntensity = manager->SunLight->intensity;
        data.CharLightColor = manager->CharLight->color;
        data.CharLightIntensity = manager->CharLight->intensity;
    }
    const RenderSettings& settings = Global<RenderSettings>();
    data.FogColor = settings.fogColor;
    data.FogMode = settings.fogMode;
    data.FogStartDistance = settings.fogStartDistance;
    data.FogEndDistance = settings.fogEndDistance;
    data.EnvSkyColor = settings.ambientSkyColor;
    data.EnvEquatorColor = settings.ambientEquatorColor;
    data.EnvGroundColor = settings.ambientGroundColor;
    // The sky's path is an input here: the caller sets `skyboxMaterial` beforehand, or
    // `skyboxColor` stays as it was.
    if (const Material* sky = SkyOf(data)) data.skyboxColor = sky->GetColor(kSkyTint);
}

void DirectionalLightData::Describe(Schema<DirectionalLightData>& schema) {
    schema.Field("type", &DirectionalLightData::type);
    schema.Field("intensity", &DirectionalLightData::intensity);
    schema.Field("color", &DirectionalLightData::color);
    schema.Field("rotation", &DirectionalLightData::rotation);
}

void DirectionalLightSettings::Describe(Schema<DirectionalLightSettings>& schema) {
    schema.Field("directionalLightData", &DirectionalLightSettings::directionalLightData);
}

void LightManager::Describe(Schema<LightManager>& schema) {
    schema.Field("SunLight", &LightManager::SunLight);
    schema.Field("CharLight", &LightManager::CharLight);
    schema.Field("LightmapProfile", &LightManager::profile);
    schema.Field("transitionSpeed", &LightManager::transitionSpeed);
    schema.Action("Apply", &LightManager::Apply);
}

void LightManager::Apply(DirectionalLightType type) {
    if (!profile || !SunLight || !CharLight) return;
    // This is a copy, so the running transition no longer depends on the profile. A call in the
    // middle of a transition simply turns it towards the new target from wherever the light has
    // got to.
    currLightData = type == DirectionalLightType::Day ? profile->day : profile->night;
    isTransitionLight = true;
    currTime = 0;
}

void LightManager::OnUpdate() {
    constexpr float kNearEnough = 0.01f;
    if (!isTransitionLight || !SunLight || !CharLight) return;
    // The clamp keeps a long frame from overshooting: at speed 1, a frame of 2 seconds gives 1 and
    // finishes the transition at once.
    const float t = Clamp01(transitionSpeed * Time::Delta());
    Approach(*SunLight, *CharLight, currLightData, t);
    // `currTime` is no clock but the share of the way covered, eased by the same `t` as the light.
    // With `t` at 0.5 it runs 0.5, 0.75, 0.875 and so on, and the seventh step, at about 0.992,
    // ends the transition. At speed 1 and 60 frames a second that takes about 4.6 seconds.
    currTime = Lerp(currTime, 1.0f, t);
    isTransitionLight = 1 - currTime >= kNearEnough;
}

}  // namespace hexfief
