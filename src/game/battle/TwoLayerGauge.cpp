/*
 * Draws a ratio as the widths of two bars: SetRatio sets one at once and lets a tween bring the
 * other after it.
 */
#include "game/battle/TwoLayerGauge.h"

#include "game/framework/ORVAUIUtil.h"

namespace hexfief {

constexpr float kFollowSeconds = 0.25f;

void TwoLayerGauge::Describe(Schema<TwoLayerGauge>& schema) {
    schema.Field("topBar", &TwoLayerGauge::topBar).Required();
    schema.Field("bottomBar", &TwoLayerGauge::bottomBar).Required();
    schema.Field("fullWidth", &TwoLayerGauge::fullWidth);
}

void TwoLayerGauge::SetRatio(float ratio, bool isDirectChange) {
    ratio = Clamp01(ratio);
    const bool isLoss = ratio < curRatio;
    Show(isLoss ? *topBar : *bottomBar, ratio);
    const auto follow = [this, slowBar = isLoss ? bottomBar : topBar](float shown) {
        // Kept at the slow bar's ratio, so a fall from 1 to 0.4 that is cut short at 0.7 goes on
        // from 0.7.
        curRatio = shown;
        Show(*slowBar, shown);
    };
    // Comes before the direct path too, or a running tween would overwrite its result.
    change.Kill();
    if (isDirectChange) return follow(ratio);
    change = TweenValue(*this, curRatio, ratio, kFollowSeconds, follow).SetEase(Ease::InCubic);
}

void TwoLayerGauge::Show(GameObject& bar, float ratio) const { ORVAUIUtil::SetWidth(bar.Rect(), fullWidth * ratio); }

}  // namespace hexfief
