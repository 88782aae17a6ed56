#pragma once

#include "engine/core/Curve.h"
#include "engine/render/MeshRenderer.h"
#include "game/tables/Enums.h"

namespace hexfief {

/// Paints a building's roofs and banners in its owner's colours, and lights its windows.
class BuildingMaterialColorChanger final : public Component {
public:
    static void Describe(Schema<BuildingMaterialColorChanger>& schema);

    /// Neutral changes nothing.
    void ChangeColor(FactionType factionType);
    void ChangeIntensity(float intensity, float duration, bool skipTween, Ease ease);

private:
    struct Livery {
        static void Describe(Schema<Livery>& schema);

        Color roof, banner;
        float hue = 1;
    };

    /// A building that is placed at night has its windows lit.
    void OnStart() override;
    void SetIntensity(float value);

    /// A building has one mesh for each state of its construction.
    std::vector<Ref<MeshRenderer>> targetMeshRenderers;
    Livery player{*Color::Parse("#516AC5"), *Color::Parse("#009AD9"), 0.95f};
    Livery enemy{*Color::Parse("#B84C3A"), *Color::Parse("#E65A2E"), 1};
    float glow = 0;
};

}  // namespace hexfief
