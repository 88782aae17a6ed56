#pragma once

#include "engine/animation/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/framework/AnimationCurveAsset.h"

namespace hexfief {

/// A message that unfolds when it is enabled, and fades. It comes from an `EffectPool`, and goes back by hiding.
class LogPopup : public Component {
public:
    static void Describe(Schema<LogPopup>& schema);

    void Set(const std::string& log) const { txt->SetText(log); }

protected:
    void OnEnable() override;
    void OnDisable() override;

    Tween show;
    float showDuration = 0.75f;
    float hideDuration = 1;

private:
    Ref<Label> txt;
    Ref<Image> bg;
    Ref<CanvasGroup> cvs;
};

/// The same with an icon, rising as it fades.
class LogSlide final : public LogPopup {
public:
    static void Describe(Schema<LogSlide>& schema);

private:
    void OnEnable() override;

    Ref<Image> icon;
    Asset<AnimationCurveAsset> scaleCurve;
};

}  // namespace hexfief
