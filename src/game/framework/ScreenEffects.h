#pragma once

#include "engine/render/Texture.h"
#include "engine/render/Volume.h"

namespace hexfief {

// The volume effects that `ORVAPostProcessFeature` draws. A component overrides only the parameters it is given; its
// `Settings` are what all volumes together come to, and hold the defaults. `downsample` divides the size of the picture
// that the effect works on.

/// What the four effects have in common.
struct ScreenEffectSettings {
    float intensity = 0;
    float downsample = 1;

    bool IsActive() const { return intensity > 0; }
};

class GaussianBlur final : public Component {
public:
    static constexpr const char* SHADER_NAME = "Hidden/Postprocess/ORVA/GaussianBlur";
    static void Describe(Schema<GaussianBlur>& schema);

    struct Settings : ScreenEffectSettings {
        explicit Settings(const VolumeStack& volumes);
        float kernel = 1;
    };

    std::optional<float> intensity;
    std::optional<float> kernel;
    std::optional<float> downsample;
};

class ScreenInvert final : public Component {
public:
    static constexpr const char* SHADER_NAME = "Hidden/Postprocess/ORVA/ScreenInvert";
    static void Describe(Schema<ScreenInvert>& schema);

    struct Settings : ScreenEffectSettings {
        explicit Settings(const VolumeStack& volumes);
        float grayscaleAmount = 0;
    };

    std::optional<float> intensity;
    std::optional<float> grayscaleAmount;
    std::optional<float> downsample;
};

class RadialBlur final : public Component {
public:
    static constexpr const char* SHADER_NAME = "Hidden/Postprocess/ORVA/RadialBlur";
    static void Describe(Schema<RadialBlur>& schema);

    struct Settings : ScreenEffectSettings {
        explicit Settings(const VolumeStack& volumes);
        Vec2 center{0.5f, 0.5f};
        float strength = 0.02f;
        int steps = 6;
    };

    std::optional<float> intensity;
    std::optional<Vec2> center;
    std::optional<float> strength;
    std::optional<int> steps;
    std::optional<float> downsample;
};

/// Burns the picture away; at intensity 1 the screen is covered.
class TransitionBurn final : public Component {
public:
    static constexpr const char* SHADER_NAME = "Hidden/Postprocess/ORVA/TransitionEffects/Burn";
    static void Describe(Schema<TransitionBurn>& schema);

    struct Settings : ScreenEffectSettings {
        explicit Settings(const VolumeStack& volumes);
        bool isInverted = false;
        bool isOnFire = false;
        float smoothness = 0.2f;
        Color fireColor = kBlack;
        Asset<Texture> noiseTex;
    };

    std::optional<float> intensity;
    std::optional<bool> isInverted;
    std::optional<bool> isOnFire;
    std::optional<float> smoothness;
    std::optional<Color> fireColor;
    std::optional<float> downsample;
    std::optional<Asset<Texture>> noiseTex;
};

}  // namespace hexfief
