#pragma once

#include "engine/animation/Tween.h"
#include "engine/render/Renderer.h"

namespace hexfief {

/// Shows a hit: a white flash, and a swelling that bounces back.
class ColorFeedback final : public Component {
public:
    static void Describe(Schema<ColorFeedback>& schema);

    /// Only the colour's alpha counts: it is twice the strength of the flash.
    void PlayFeedback(Color tintColor);

private:
    Ref<Renderer> renderer;
    Ref<GameObject> feedbackBase;
    Vec2 feedbackScale{1.2f};
    Ease feedbackEase = Ease::OutBounce;
    float feedbackDuration = 0.6f;
    Tween colorTween;
};

}  // namespace hexfief
