#pragma once

#include "engine/assets/Assets.h"
#include "engine/render/Model.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "game/framework/Singleton.h"

namespace hexfief {

/// Hides what the lord has not seen. It keeps a mask over the map, seen from above, into which a compute shader paints
/// around every `ORVAFogOfWarUnit`: green where the ground has ever been seen, red where it is in sight now.
/// `ORVAFogOfWarFeature` draws it.
class ORVAFogOfWar final : public MonoSingleton<ORVAFogOfWar> {
public:
    static constexpr int kRevealed = 0;
    static constexpr int kFogged = 1;
    /// Unseen, but within the second kind of area that the painting may mark in red.
    static constexpr int kGrayzone = 2;

    static void Describe(Schema<ORVAFogOfWar>& schema);

    /// Lays the mask over the renderers of a stage's map, once, and loads what was explored of that stage.
    void InitializeFOW(const GameObject& map);
    /// `kRevealed`, `kGrayzone` or `kFogged`; all that lies outside the mask is fogged.
    int CheckFog(Vec3 position) const;
    /// Whether no ground within `area` (x and z in the world) has ever been seen, nor the mask's texels just around
    /// it, which the cloud's shading blends in: then the cloud lies opaque over all of it.
    bool IsUnseen(const Rect& area) const;
    /// A sight radius as a fraction of the map's size.
    float RemapRange(float tiles) const;

    void SaveFog();
    void LoadFog();
    /// Forgets all that was explored, in the save too.
    void ResetFog();
    void EnableFOW(bool enable) { enableFOWShaders = enable; }

    /// The mask and its place in the world, for a shader.
    const Material& ShaderValues() const;

    bool isFOWInit = false;
    /// False while something other than the map fills the screen.
    bool enableFOWShaders = true;

private:
    /// A sight source, as the compute shader reads it.
    struct CharacterStruct {
        Vec3 pos;
        Vec3 boundsPos;
        float range;

        bool operator==(const CharacterStruct&) const = default;
    };

    void OnUpdate() override;
    void OnPause(bool paused) override;
    void OnQuit() override;

    /// From 0 to 1 on each axis, within the mask.
    Vec3 BoundsPos(Vec3 position) const;
    /// Takes the sight sources; the mask is painted from them when it is next drawn or read. Painting waits for the
    /// frame still being drawn, which is done by the time the next one draws.
    void Repaint();
    void PaintPending() const;
    void Replace(const Bitmap& picture);
    const Bitmap& Mask() const;

    Asset<Shader> computeShader;
    /// How far the mask reaches beyond the map, so that sight from the coast clears the sea too.
    float mapMargin = 0;
    int frameStep = 2;
    /// Whether explored ground is muted while out of sight.
    bool enableGrayzone = true;
    Vec2i grayResolution{128, 128};
    float tileSize = 1.75f;

    std::string stageId;
    Vec3 boundsSize{0};
    Bounds maskBounds;
    std::shared_ptr<Texture> grayRt;
    Material shaderValues;
    /// The sources of the last repaint; the same ones would paint the same picture.
    std::vector<CharacterStruct> characterStruct;
    bool isUnsaved = false;
    mutable bool isPaintPending = false;
    /// The mask as last painted, read back when first asked after a change, and for each texel how many have been
    /// seen in the rectangle from the first texel to it, with a row and a column of zeros before. One read-back of
    /// the whole mask per change serves every query until the next, where a read of one texel per query would wait
    /// for the graphics processor each time.
    mutable Bitmap mask;
    mutable std::vector<int> seenUpTo;
    mutable bool maskIsStale = true;
};

/// On the root of a stage's map, which is named after the stage.
class ORVAFogOfWarStarter final : public Component {
public:
    /// Binds the scene's fog to this map.
    void Init();
};

}  // namespace hexfief
