#pragma once

#include "engine/scene/DataAsset.h"

namespace hexfief {

/// A curve that several templates share, as a document of `type: AnimationCurveAsset`.
struct AnimationCurveAsset : DataAsset<AnimationCurveAsset> {
    static constexpr std::string_view kKind = "curve";
    static void Describe(Schema<AnimationCurveAsset>& schema);

    AnimationCurveAsset() = default;
    AnimationCurveAsset(Curve curve) : curve(std::move(curve)) {}
    operator const Curve&() const { return curve; }

    static AnimationCurveAsset CreateDefaultLinearCurve() { return {}; }
    static AnimationCurveAsset CreatePunchScaleCurve();

    std::string description = "Animation Curve Asset";
    Curve curve{{{0, 0, 1, 1}, {1, 1, 1, 1}}};
};

}  // namespace hexfief
