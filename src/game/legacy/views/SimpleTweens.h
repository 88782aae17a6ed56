#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/PointerEvents.h"
#include "game/framework/AnimationCurveAsset.h"

namespace hexfief {

/// Scales an object in whenever it is enabled.
class SimpleTween final : public Component {
public:
    static void Describe(Schema<SimpleTween>& schema);

    void DoEnableTween();

private:
    void OnEnable() override { DoEnableTween(); }

    /// Unset: linear.
    Asset<AnimationCurveAsset> curveAsset;
    /// Unset: its own object.
    Ref<GameObject> content;
    float duration = 0.35f;
    float endValue = 1;
    float fromValue = 0.5f;
    bool ignoreTimescale = true;
};

/// Types its label's text again: always the text that it found the first time.
class SimpleRewindText final : public Component {
public:
    void RewindTween(float timePerCharacter, float delay);

private:
    std::optional<std::string> message;
};

HEXFIEF_ENUM(SkipType, Complete, Kill);

/// A click ends the moves of some objects and of their direct children.
class SimpleSkipTweenOnClick final : public Component, public PressHandler {
public:
    static void Describe(Schema<SimpleSkipTweenOnClick>& schema);

private:
    void OnPointerClick(const PointerEvent&) override;

    std::vector<Ref<GameObject>> targetObjects;
    SkipType skipType = SkipType::Complete;
    bool activeSelfAfterSkip = false;
};

}  // namespace hexfief
