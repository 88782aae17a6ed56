/*
 * PlayFeedback starts two tweens side by side, a short one on the material's tint and a longer one
 * on the scale of feedbackBase; either target may be absent.
 */
#include "game/legacy/models/ColorFeedback.h"

namespace hexfief {

HEXFIEF_COMPONENT(ColorFeedback);

void ColorFeedback::Describe(Schema<ColorFeedback>& schema) {
    schema.Field("renderer", &ColorFeedback::renderer);
    schema.Field("feedbackBase", &ColorFeedback::feedbackBase);
    schema.Field("feedbackScale", &ColorFeedback::feedbackScale);
    schema.Field("feedbackEase", &ColorFeedback::feedbackEase);
    schema.Field("feedbackDuration", &ColorFeedback::feedbackDuration);
    schema.Action("PlayFeedback", &ColorFeedback::PlayFeedback);
}

void ColorFeedback::PlayFeedback(Color tintColor) {
    constexpr float kFlashShare = 0.3f;
    // Finishes the flash of an earlier hit, so that two tweens never write the tint together.
    colorTween.Complete();
    // With an alpha of 1 and a duration of 0.6, the tint falls from 0.5 to 0 in 0.18.
    colorTween = TweenValue(*this, tintColor.a * 0.5f, 0.0f, feedbackDuration * kFlashShare, [this](float tint) {
        if (renderer) renderer->material.SetFloat("_Tint", tint);
    });
    if (!feedbackBase) return;
    CompleteTweens(*feedbackBase);
    feedbackBase->SetLocalScale({feedbackScale, 0});
    TweenScale(*feedbackBase, 1.0f, feedbackDuration).SetEase(feedbackEase);
}

}  // namespace hexfief
