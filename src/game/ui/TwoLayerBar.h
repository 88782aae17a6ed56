#pragma once

#include "engine/animation/Tween.h"
#include "engine/scene/Component.h"

namespace hexfief {

/// Base of a gauge of two bars that are scaled along x. On a loss the front bar drops at once and the back bar trails;
/// on a gain the back bar jumps and the front bar grows.
class TwoLayerBar : public Component {
public:
    static void Describe(Schema<TwoLayerBar>& schema);

    /// Shows the gauge, if it is hidden. The ratio is held within 0 to 1.
    void SetRatio(float ratio, bool rightNow);

    Ref<GameObject> frontBar, backBar;
    /// Where the trailing bar stands.
    float curRatio = 1;

protected:
    virtual void OnRatioShown() {}

    Tween trail;
};

}  // namespace hexfief
