#pragma once

#include "engine/assets/Assets.h"
#include "engine/render/Shader.h"
#include "game/framework/Singleton.h"

namespace hexfief {

class ORVAFogOfWarUnit;

/// Hides what the lord has not seen. It keeps a mask over the map, seen from above, into which a compute shader paints
/// around every sight source: green where the ground has ever been seen, red where it is in sight now.
/// `ORVAFogOfWarFeature` draws it.
class ORVAFogOfWar final : public MonoSingleton<ORVAFogOfWar> {
public:
    static constexpr int kRevealed = 0;
    static constexpr int kFogged = 1;

    static void Describe(Schema<ORVAFogOfWar>& schema);

    /// Lays the mask over the renderers of a stage's map, once, and loads what was explored of that stage.
    void InitializeFOW(const GameObject& map);
    /// `kRevealed` or `kFogged`; all that lies outside the map is fogged.
    int CheckFog(Vec3 position) const;
    /// A sight radius as a fraction of the map's size.
    float RemapRange(float tiles) const;

    void SaveFog();
    void LoadFog();
    void ResetFog();
    void EnableFOW(bool enable) { enableFOWShaders = enable; }

    bool isFOWInit = false;
    /// False while something other than the map fills the screen.
    bool enableFOWShaders = true;
};

/// On the root of a stage's map, which is named after the stage.
class ORVAFogOfWarStarter final : public Component {
public:
    /// Binds the scene's fog to this map.
    void Init();
};

}  // namespace hexfief
