/*
 * Sets one bar to the new ratio at once and lets the other follow by a tween, with `curRatio` as
 * the follower's place.
 */
#include "game/ui/TwoLayerBar.h"

namespace hexfief {
namespace {

constexpr float kTrailSeconds = 0.25f;

void ScaleX(GameObject& bar, float ratio) { bar.SetLocalScale({ratio, 1, 1}); }

}  // namespace

void TwoLayerBar::Describe(Schema<TwoLayerBar>& schema) {
    schema.Field("frontBar", &TwoLayerBar::frontBar).Required();
    schema.Field("backBar", &TwoLayerBar::backBar).Required();
}

void TwoLayerBar::SetRatio(float ratio, bool rightNow) {
    Object().SetActive(true);
    ratio = Clamp01(ratio);
    // Measured against the trailing bar: from 0.8 to 0.5 the front bar drops to 0.5 and the back
    // bar slides there.
    const bool isLoss = ratio < curRatio;
    ScaleX(isLoss ? *frontBar : *backBar, ratio);
    const auto show = [this, slow = isLoss ? backBar : frontBar](float value) {
        ScaleX(*slow, curRatio = value);
        OnRatioShown();
    };
    // An old trail would go on writing `curRatio`; the new one starts from where it got to.
    trail.Kill();
    if (rightNow) return show(ratio);
    trail = TweenValue(*this, curRatio, ratio, kTrailSeconds, show).SetEase(Ease::InCubic);
}

}  // namespace hexfief
