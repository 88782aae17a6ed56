/*
 * Fades the lights and ambient colours to the look of a day phase and passes the same duration and
 * ease to the windows of the placed buildings. OnCreate hands this to the game through a pair of
 * global hooks, and the index of the phase set last is kept for whatever asks later.
 */
#include "game/map/MapLightManager.h"

#include "game/framework/NDebug.h"
#include "game/map/BuildingMaterialColorChanger.h"
#include "game/map/TilemapManager.h"
#include "game/player/GamePlayManager.h"

namespace hexfief {

HEXFIEF_COMPONENT(MapLightManager);

void MapLightManager::Look::Describe(Schema<Look>& schema) {
    schema.Field("mainLightColor", &Look::mainLightColor).Required();
    schema.Field("characterLightColor", &Look::characterLightColor).Required();
    schema.Field("characterLightIntensity", &Look::characterLightIntensity);
    schema.Field("skyColor", &Look::skyColor).Required();
    schema.Field("equatorColor", &Look::equatorColor).Required();
    schema.Field("secondMaskedEmissionIntensity", &Look::secondMaskedEmissionIntensity);
    schema.Field("profile", &Look::profile).Required();
}

void MapLightManager::Describe(Schema<MapLightManager>& schema) {
    schema.Field("mainLight", &MapLightManager::mainLight).Required();
    schema.Field("characterLight", &MapLightManager::characterLight).Required();
    schema.Field("volume", &MapLightManager::volume).Required();
    schema.Field("looks", &MapLightManager::looks).Required();
}

void MapLightManager::OnCreate() {
    MonoSingleton::OnCreate();
    auto& look = Global<GamePlayManager::DayLook>();
    // Both hooks look the manager up when called, so they do nothing harmful while none exists.
    look.lit = [] { return Exists(); };
    look.light = [](DayTimeType dayTime, bool skipTween) {
        if (Exists()) Inst()->SetDayLight(dayTime, 3, skipTween, Ease::OutCubic);
    };
}

void MapLightManager::SetDayLight(DayTimeType index, float duration, bool skipTween, Ease ease) {
    // The cast turns a negative index into a huge one, so a single comparison covers both ends.
    if (size_t(index) >= looks.size()) {
        NDebug::LogErrorFormat("{0}가 범위를 벗어났습니다. 0 ~ {1} 입력하십쇼", int(index), int(looks.size()) - 1);
        return;
    }
    current = size_t(index);
    const Look& look = looks[current];

    // Fades of the previous phase must stop first, or two of them would write the same colours.
    KillTweens(*this);
    const auto fade = [&]<class T>(T& value, T to) {
        // The tween writes through a reference, so the light or setting has to outlive the fade.
        TweenValue(*this, value, to, duration, [&value](T next) { value = next; }).SetEase(ease);
    };
    RenderSettings& ambient = Global<RenderSettings>();
    fade(mainLight->color, look.mainLightColor);
    fade(characterLight->color, look.characterLightColor);
    fade(characterLight->intensity, look.characterLightIntensity);
    fade(ambient.ambientSkyColor, look.skyColor);
    fade(ambient.ambientEquatorColor, look.equatorColor);
    ambient.ambientGroundColor = kBlack;
    // The look is read through the current index when the delay ends, so a phase set meanwhile
    // decides the profile.
    DelayedCall(*this, duration, [this] { volume->profile = looks[current].profile; }).Unscaled();
    if (skipTween) CompleteTweens(*this);

    // Without a tilemap the lights have still changed; there are just no windows to light.
    if (!TilemapManager::Exists()) return;
    for (const auto& [cell, tile] : TilemapManager::Inst()->buildingTiles) {
        if (!tile) {
            Log::Warning("building tile is null");
        } else if (const auto windows = tile->Get<BuildingMaterialColorChanger>()) {
            windows->ChangeIntensity(look.secondMaskedEmissionIntensity, duration, skipTween, ease);
        }
    }
}

}  // namespace hexfief
