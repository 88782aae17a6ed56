/*
 * Keeps a sight range in tiles and turns it into a fraction of the map's size when asked, so the
 * stored number never depends on the map. A source is on the roster only while enabled. Setters
 * first end the tween that is running, since two tweens would otherwise both write the range. The
 * second component only starts such a tween on its neighbour.
 */
#include "game/map/ORVAFogOfWarUnit.h"

#include "engine/core/Roster.h"
#include "game/map/ORVAFogOfWar.h"

namespace hexfief {

HEXFIEF_COMPONENT(ORVAFogOfWarUnit);
HEXFIEF_COMPONENT(ORVAFogOfWarTemp);

void ORVAFogOfWarUnit::Describe(Schema<ORVAFogOfWarUnit>& schema) { schema.Field("range", &ORVAFogOfWarUnit::range); }

void ORVAFogOfWarUnit::OnEnable() { Roster<ORVAFogOfWarUnit>::Add(this); }

void ORVAFogOfWarUnit::OnDisable() { Roster<ORVAFogOfWarUnit>::Remove(this); }

float ORVAFogOfWarUnit::GetRange() const {
    const bool isMapped = ORVAFogOfWar::Exists() && ORVAFogOfWar::Inst()->isFOWInit;
    return isMapped && IsActiveAndEnabled() ? ORVAFogOfWar::Inst()->RemapRange(range) : 0;
}

void ORVAFogOfWarUnit::SetRange(float tiles) {
    if (!IsActiveAndEnabled()) return;
    KillTweens(*this);
    range = tiles;
}

void ORVAFogOfWarUnit::SetVisible(int tiles, float duration) {
    if (!IsActiveAndEnabled()) return;
    KillTweens(*this);
    TweenField(*this, &ORVAFogOfWarUnit::range, float(tiles), duration);
}

void ORVAFogOfWarUnit::TweenRange(float tiles, float duration, float waitFor) {
    if (!IsActiveAndEnabled()) return;
    KillTweens(*this);
    // The range ends at 0, not at what it was before. With the defaults of `ORVAFogOfWarTemp` it
    // grows for 0.4 seconds, holds for 3 and shrinks for 0.4, 3.8 in all.
    TweenSequence(*this)
        .Append(TweenField(*this, &ORVAFogOfWarUnit::range, tiles, duration))
        .AppendInterval(waitFor)
        .Append(TweenField(*this, &ORVAFogOfWarUnit::range, 0, duration));
}

void ORVAFogOfWarTemp::Describe(Schema<ORVAFogOfWarTemp>& schema) {
    schema.Field("showRange", &ORVAFogOfWarTemp::showRange);
    schema.Field("duration", &ORVAFogOfWarTemp::duration);
    schema.Field("waitFor", &ORVAFogOfWarTemp::waitFor);
}

void ORVAFogOfWarTemp::OnEnable() {
    if (const auto unit = Get<ORVAFogOfWarUnit>()) unit->TweenRange(showRange, duration, waitFor);
}

}  // namespace hexfief
