/*
 * Describes a shared curve's two document fields and builds a ready-made punch curve.
 */
#include "game/framework/AnimationCurveAsset.h"

namespace hexfief {

HEXFIEF_DATA(AnimationCurveAsset);

void AnimationCurveAsset::Describe(Schema<AnimationCurveAsset>& schema) {
    schema.Field("description", &AnimationCurveAsset::description);
    schema.Field("curve", &AnimationCurveAsset::curve);
}

AnimationCurveAsset AnimationCurveAsset::CreatePunchScaleCurve() {
    // The keys swing through 1.5, -0.5 and 1.2 and end at the starting 0.
    return Curve{{{0, 0}, {0.25f, 1.5f}, {0.5f, -0.5f}, {0.75f, 1.2f}, {1, 0}}};
}

}  // namespace hexfief
