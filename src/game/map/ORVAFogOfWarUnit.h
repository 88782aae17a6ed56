#pragma once

#include "engine/animation/Tween.h"
#include "engine/scene/Component.h"

namespace hexfief {

/// Clears the fog around its object while it is enabled, when it counts as a sight source. Ranges are set in tiles.
class ORVAFogOfWarUnit final : public Component {
public:
    static void Describe(Schema<ORVAFogOfWarUnit>& schema);

    /// The sight as a fraction of the map's size; 0 while disabled, and before the fog lies over a map.
    float GetRange() const;
    /// The sight in tiles; 0 while disabled.
    float RangeInTiles() const { return IsActiveAndEnabled() ? range : 0; }
    /// Each of these ends a change that is under way, and does nothing while the source is disabled.
    void SetRange(float tiles);
    void SetVisible(int tiles, float duration);
    void SetInvisible(float duration) { SetVisible(0, duration); }
    /// Grows to `tiles`, stays for `waitFor` seconds and shrinks to nothing.
    void TweenRange(float tiles, float duration, float waitFor);

private:
    void OnEnable() override;
    void OnDisable() override;

    /// Kept in tiles, and turned into a fraction of the map whenever the fog is painted, so that a source set before
    /// the fog knows its map, or kept across a stage change, still reaches as far.
    float range = 4;
};

/// Makes the sight source beside it flare up for a moment whenever it is enabled.
class ORVAFogOfWarTemp final : public Component {
public:
    static void Describe(Schema<ORVAFogOfWarTemp>& schema);

private:
    void OnEnable() override;

    float showRange = 4;
    float duration = 0.4f;
    float waitFor = 3;
};

}  // namespace hexfief
