/*
 * Writes livery colours and window glow straight into the materials of the listed meshes. Glow
 * passes through SetIntensity, whether set at once or by a tween, so the stored value matches what
 * is shown.
 */
#include "game/map/BuildingMaterialColorChanger.h"

#include "engine/animation/Tween.h"
#include "game/map/MapLightManager.h"

namespace hexfief {

HEXFIEF_COMPONENT(BuildingMaterialColorChanger);

void BuildingMaterialColorChanger::Livery::Describe(Schema<Livery>& schema) {
    schema.Field("roof", &Livery::roof);
    schema.Field("banner", &Livery::banner);
    schema.Field("hue", &Livery::hue);
}

void BuildingMaterialColorChanger::Describe(Schema<BuildingMaterialColorChanger>& schema) {
    schema.Field("targetMeshRenderers", &BuildingMaterialColorChanger::targetMeshRenderers);
    schema.Field("player", &BuildingMaterialColorChanger::player);
    schema.Field("enemy", &BuildingMaterialColorChanger::enemy);
}

void BuildingMaterialColorChanger::OnStart() {
    // A fade may have been started before this runs; it is left alone, since setting the final
    // glow here would make it jump.
    if (const auto light = MapLightManager::Inst(); light && !IsTweening(*this)) SetIntensity(light->WindowLight());
}

void BuildingMaterialColorChanger::ChangeColor(FactionType factionType) {
    if (factionType == FactionType::Neutral) return;
    const Livery& livery = factionType == FactionType::Player ? player : enemy;
    for (const auto& mesh : targetMeshRenderers) {
        mesh->material.SetColor("_MaskedColor", livery.roof);
        mesh->material.SetColor("_2ndMaskedColor", livery.banner);
        mesh->material.SetFloat("_MaskedColorHue", livery.hue);
    }
}

void BuildingMaterialColorChanger::ChangeIntensity(float intensity, float duration, bool skipTween, Ease ease) {
    // This comes before the early return too, or a running fade would overwrite the value set at
    // once.
    KillTweens(*this);
    if (skipTween) return SetIntensity(intensity);
    // Starting from the stored glow lets an interrupted fade go on from where it was.
    TweenValue(*this, glow, intensity, duration, [this](float value) { SetIntensity(value); }).SetEase(ease);
}

void BuildingMaterialColorChanger::SetIntensity(float value) {
    glow = value;
    for (const auto& mesh : targetMeshRenderers) mesh->material.SetFloat("_2ndMaskedEmissionIntensity", value);
}

}  // namespace hexfief
