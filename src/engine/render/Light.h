#pragma once

#include "engine/core/Enum.h"
#include "engine/scene/Component.h"

namespace hexfief {

class Camera;

/// Sun: lights the meshes along its object's z axis. Character: colours the sprites and figures marked `lit`.
HEXFIEF_ENUM(LightKind, Sun, Character)

/// Of each kind the last enabled light that the camera sees is used.
class Light final : public Component {
public:
    static void Describe(Schema<Light>& schema);

    /// The light of that kind that acts on the camera's picture, or null.
    static const Light* Find(LightKind kind, const Camera& camera);
    /// The colour times the intensity.
    Color Radiance() const { return (color * intensity).WithAlpha(1); }

    LightKind kind = LightKind::Sun;
    Color color{1.0f, 0.96f, 0.86f, 1};
    float intensity = 1;
    /// How much of the sun a shadow takes away; 0 also saves drawing them.
    float shadowStrength = 0.8f;

private:
    void OnEnable() override;
    void OnDisable() override;
};

HEXFIEF_ENUM(FogMode, Linear, Exponential, ExponentialSquared)

/// The ambient light and distance fog of meshes; `Global<RenderSettings>()`.
/// A face gets the ambient colour of the way it looks, plus half the sun's light.
struct RenderSettings {
    Color ambientSkyColor{0.60f, 0.63f, 0.72f, 1};
    Color ambientEquatorColor{0.56f, 0.55f, 0.62f, 1};
    Color ambientGroundColor{0, 0, 0, 1};

    bool fog = false;
    FogMode fogMode = FogMode::Linear;
    Color fogColor{0.8f, 0.87f, 0.93f, 1};
    float fogStartDistance = 100;
    float fogEndDistance = 300;
    float fogDensity = 0.005f;

    bool operator==(const RenderSettings&) const = default;
};

/// Gives `RenderSettings` a scene's own values when it is created.
class Environment final : public Component, public RenderSettings {
public:
    static void Describe(Schema<Environment>& schema);

private:
    void OnCreate() override;
};

}  // namespace hexfief
