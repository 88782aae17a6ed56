/*
 * Small helpers for tweens set up in content: scaling an object in, typing a label's text again,
 * and ending tweens on a click. The click acts on whatever tweens its targets have, not just on
 * those started here.
 */
#include "game/legacy/views/SimpleTweens.h"

#include "engine/animation/Tween.h"
#include "engine/ui/Label.h"
#include "game/framework/ORVAExtension.h"

namespace hexfief {

HEXFIEF_COMPONENT(SimpleTween);
HEXFIEF_COMPONENT(SimpleRewindText);
HEXFIEF_COMPONENT(SimpleSkipTweenOnClick);

void SimpleTween::Describe(Schema<SimpleTween>& schema) {
    schema.Field("curveAsset", &SimpleTween::curveAsset);
    schema.Field("content", &SimpleTween::content);
    schema.Field("duration", &SimpleTween::duration);
    schema.Field("endValue", &SimpleTween::endValue);
    schema.Field("fromValue", &SimpleTween::fromValue);
    schema.Field("ignoreTimescale", &SimpleTween::ignoreTimescale);
}

void SimpleTween::DoEnableTween() {
    if (!content) content = Object();
    // The tween is given its end but not its start, so the start is set by hand: by default it
    // grows from 0.5 to 1 in 0.35 seconds.
    content->SetLocalScale(Vec3(fromValue));
    TweenScale(*content, endValue, duration)
        .SetEase(curveAsset ? curveAsset->curve : AnimationCurveAsset::CreateDefaultLinearCurve().curve)
        .Unscaled(ignoreTimescale);
}

void SimpleRewindText::RewindTween(float timePerCharacter, float delay) {
    const Ref<Label> label = Get<Label>();
    // Taken before the first typing begins; read later, the label could hold just the part typed
    // so far.
    if (!message) message = label->Text();
    ORVAExtension::DoTextExtension_ViaLength(label, *message, timePerCharacter, delay).Unscaled();
}

void SimpleSkipTweenOnClick::Describe(Schema<SimpleSkipTweenOnClick>& schema) {
    schema.Field("targetObjects", &SimpleSkipTweenOnClick::targetObjects);
    schema.Field("skipType", &SimpleSkipTweenOnClick::skipType);
    schema.Field("activeSelfAfterSkip", &SimpleSkipTweenOnClick::activeSelfAfterSkip);
}

void SimpleSkipTweenOnClick::OnPointerClick(const PointerEvent&) {
    const auto skip = [this](Ref<GameObject> object) {
        // Complete takes the tweens to their end values, while Kill leaves the object as it stood
        // at the click.
        skipType == SkipType::Complete ? CompleteTweens(*object, false) : KillTweens(*object);
    };
    for (const Ref<GameObject>& target : targetObjects) {
        if (!target) continue;
        skip(target);
        std::ranges::for_each(target->Children(), skip);
    }
    // By default this switches the object off, so it takes one click and then no more until it is
    // activated again.
    Object().SetActive(activeSelfAfterSkip);
}

}  // namespace hexfief
