#pragma once

#include "engine/animation/Tween.h"
#include "engine/scene/Component.h"

namespace hexfief {

/// Base of a health bar with a front bar and a trailing one. On a loss the front jumps and the other follows; on a gain
/// they swap roles.
class TwoLayerGauge : public Component {
public:
    static void Describe(Schema<TwoLayerGauge>& schema);

    /// A new change replaces the one under way, from the ratio then shown.
    void SetRatio(float ratio, bool isDirectChange);

protected:
    Ref<GameObject> topBar, bottomBar;
    float fullWidth = 113;

private:
    void Show(GameObject& bar, float ratio) const;

    float curRatio = 0;
    Tween change;
};

}  // namespace hexfief
