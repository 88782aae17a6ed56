#pragma once

#include "engine/animation/Tween.h"
#include "engine/render/Light.h"
#include "engine/render/Volume.h"
#include "game/framework/Singleton.h"

namespace hexfief {

enum class DayTimeType : int32_t;

/// Gives the map its look by day and by night.
class MapLightManager final : public MonoSingleton<MapLightManager> {
public:
    struct Look {
        static void Describe(Schema<Look>& schema);

        Color mainLightColor;
        Color characterLightColor;
        float characterLightIntensity = 1;
        Color skyColor;
        Color equatorColor;
        /// How brightly windows shine.
        float secondMaskedEmissionIntensity = 0;
        Ref<GameObject> profile;
    };

    static void Describe(Schema<MapLightManager>& schema);

    void SetDayLight(DayTimeType index, float duration, bool skipTween, Ease ease);
    /// How brightly windows shine in the phase that was set last: for a building that is placed afterwards.
    float WindowLight() const { return looks.at(current).secondMaskedEmissionIntensity; }

private:
    void OnCreate() override;

    Ref<Light> mainLight;
    Ref<Light> characterLight;
    Ref<Volume> volume;
    /// By `DayTimeType`.
    std::vector<Look> looks;
    size_t current = 0;
};

}  // namespace hexfief
