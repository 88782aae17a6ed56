#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/PointerEvents.h"

namespace hexfief {

/// Shrinks its object under the finger, and lets it spring back.
class SimpleTween_ScaleButton final : public Component, public PressHandler {
public:
    static void Describe(Schema<SimpleTween_ScaleButton>& schema);

    bool isAble = true;

private:
    void OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override;

    float duration = 0.1f;
    float downScale = 0.9f;
    float upScale = 1.05f;
    bool ignoreTimeScale = true;
};

}  // namespace hexfief
