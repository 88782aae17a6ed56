#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Component.h"

namespace hexfief {

/// Brings a profile of screen effects into the picture by `weight`. A profile is an object that carries effect
/// components, such as `ColorGrading`; an effect's parameters are optional, and one left out overrides nothing.
class Volume final : public Component {
public:
    static void Describe(Schema<Volume>& schema);

    /// `profile`, or the volume's own object without one.
    GameObject& Profile() const;

    float weight = 1;
    /// Volumes are laid over each other from the lowest priority up.
    int priority = 0;
    Ref<GameObject> profile;

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// The enabled volumes of some weight at one moment, from which the value of any parameter can be asked.
class VolumeStack {
public:
    VolumeStack();

    /// Starts from `value` and moves it towards each override by that volume's weight.
    template <class Effect, class T>
    T Blend(std::optional<T> Effect::* parameter, T value) const {
        for (const Layer& layer : layers) {
            const auto effect = layer.profile->Get<Effect>();
            if (effect && (*effect).*parameter) value = Lerp(value, *((*effect).*parameter), layer.weight);
        }
        return value;
    }

    /// The topmost override whatever its weight, else `value`: for parameters that cannot be blended.
    template <class Effect, class T>
    T Pick(std::optional<T> Effect::* parameter, T value) const {
        for (const Layer& layer : layers) {
            const auto effect = layer.profile->Get<Effect>();
            if (effect && (*effect).*parameter) value = *((*effect).*parameter);
        }
        return value;
    }

private:
    struct Layer {
        GameObject* profile;
        float weight;
    };
    std::vector<Layer> layers;
};

/// The engine's own volume effect: the mood of the whole picture, under the overlay.
class ColorGrading final : public Component {
public:
    static void Describe(Schema<ColorGrading>& schema);

    /// Multiplies the picture; white leaves it.
    std::optional<Color> colorFilter;
    /// 1 leaves the picture.
    std::optional<float> saturation;
    std::optional<float> contrast;
    /// How far the corners go to `vignetteColor`, 0 to 1.
    std::optional<float> vignette;
    std::optional<Color> vignetteColor;
};

}  // namespace hexfief
