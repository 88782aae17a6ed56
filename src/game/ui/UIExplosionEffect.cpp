/*
 * Sends a staggered burst of pooled icons from one point to another and reports once all have
 * landed. `Play` turns an amount into a number of icons and runs `Burst`, which takes items from
 * the pool, sets them up and starts their flights. Each flight calls back as it ends; the callback
 * counts the landing and returns the item to the pool. Since items are reused, `OnEnable` has to
 * reset whatever the last flight changed in their looks.
 */
#include "game/ui/UIExplosionEffect.h"

#include "engine/animation/Tween.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/Prefab.h"
#include "game/framework/SoundManager.h"

namespace hexfief {
namespace {

constexpr float kSecondsBetweenIcons = 0.02f;

/// The icons only decorate, so they leave the game's own dice alone.
struct BurstDice : RandomStream {};

float Between(float min, float max) { return Global<BurstDice>().Range(min, max); }

Vec2 AnyDirection() { return Normalized(Vec2{Between(-1, 1), Between(-1, 1)}); }

}  // namespace

HEXFIEF_COMPONENT(UIExplosionEffectItem);

void UIExplosionEffectItem::Describe(Schema<UIExplosionEffectItem>& schema) {
    schema.Field("imgIcon", &UIExplosionEffectItem::imgIcon).Required();
    schema.Field("trPivot", &UIExplosionEffectItem::trPivot).Required();
    schema.Field("animCurveSpread", &UIExplosionEffectItem::animCurveSpread).Required();
    schema.Field("animCurveFade", &UIExplosionEffectItem::animCurveFade).Required();
    schema.Field("animCurveBase", &UIExplosionEffectItem::animCurveBase).Required();
    schema.Field("durationMin", &UIExplosionEffectItem::durationMin);
    schema.Field("durationMax", &UIExplosionEffectItem::durationMax);
    schema.Field("sfxKey", &UIExplosionEffectItem::sfxKey).Names("sound");
}

Ref<UIExplosionEffectItem> UIExplosionEffectItem::SetIcon(const Asset<Sprite>& spr) {
    if (spr) imgIcon->sprite = spr;
    return this;
}

Ref<UIExplosionEffectItem> UIExplosionEffectItem::Play(Vec3 startPos, Vec3 targetPos, OnLanded onCompleted,
                                                       float spredFactor) {
    // An item has one flight at most; two would both set its position.
    Stop();
    flight = Run(Fly(Vec2(startPos), Vec2(targetPos), std::move(onCompleted), spredFactor));
    return this;
}

// Gives a pooled icon a fresh start: opaque, without an old flight or tween, growing from 0.3 to
// `targetScale`. That scale must therefore be set before the object is switched on.
void UIExplosionEffectItem::OnEnable() {
    imgIcon->color = kWhite;
    Stop();
    KillTweens(*trPivot);
    trPivot->SetLocalScale(Vec3(0.3f));
    TweenScale(*trPivot, targetScale, 0.3f).SetEase(Ease::OutSine);
}

// A landed icon is switched off by `Return`, so the landing sound belongs here. Icons that
// `UIExplosionEffect::Stop` takes back pass through the same call and sound as well.
void UIExplosionEffectItem::OnDisable() {
    if (!sfxKey.empty() && SoundManager::Exists()) SoundManager::Inst()->PlaySoundFX(sfxKey);
}

Sequence UIExplosionEffectItem::Fly(Vec2 start, Vec2 target, OnLanded onCompleted, float spredFactor) {
    const float duration = Between(durationMin, durationMax);
    // In pixels: over a distance of 1000 and with a factor of 1, the swing is between 4 and 20
    // before the curve scales it.
    const float swing = glm::distance(start, target) * 0.02f * spredFactor * Between(0.2f, 1);
    const Vec2 direction = AnyDirection();
    const Vec2 explosionPoint = start + direction * Between(0, 100);

    // The pop takes the first 30% of the duration. At its end the exponent is -10 * 0.3 / 0.5 =
    // -6, so the icon has covered 1 - 1/64, about 98% of the way.
    for (float time = 0; time < 0.3f * duration;) {
        time += Time::Delta();
        SetPosition({Lerp(start, explosionPoint, 1 - std::exp2(-10 * time / (0.5f * duration))), 0});
        co_await NextFrame();
    }
    co_await NextFrame();

    // The pop does not end exactly on `explosionPoint`, so the second leg starts from where the
    // icon really is and does not jump.
    start = Vec2(Object().Position());
    for (float time = 0; time < 0.7f * duration;) {
        time += Time::Delta();
        // The curves reach 1 after half of the duration; the remaining fifth reads them beyond 1.
        const float t = time / (0.5f * duration);
        const float fade = animCurveFade.Evaluate(t);
        imgIcon->color = kWhite.WithAlpha(fade);
        trPivot->SetLocalScale(targetScale * fade);
        const Vec2 aside = direction * (animCurveSpread.Evaluate(t) * swing);
        SetPosition({Lerp(start, target, animCurveBase.Evaluate(t)) + aside, 0});
        co_await NextFrame();
    }
    if (onCompleted) onCompleted(this);
}

HEXFIEF_COMPONENT(UIExplosionEffect);

void UIExplosionEffect::Describe(Schema<UIExplosionEffect>& schema) {
    schema.Field("trContents", &UIExplosionEffect::trContents).Required();
    schema.Field("canvasGroup", &UIExplosionEffect::canvasGroup);
    schema.Field("itemTemplate", &UIExplosionEffect::itemTemplate).Required();
    schema.Field("spreadCountMin", &UIExplosionEffect::spreadCountMin);
    schema.Field("amountScale", &UIExplosionEffect::amountScale);
    schema.Field("trTestTarget", &UIExplosionEffect::trTestTarget);
}

void UIExplosionEffect::Play(Asset<Sprite> sprIcon, int64_t amount, Vec3 startPos, Vec3 targetScale, Vec3 targetPos,
                             Action onCompleted) {
    // With a scale of 1 and a limit of 25, an amount of 3 gives 3 icons, 1000 gives 25, and 0
    // still gives 1.
    const int count = Clamp(ToInt(amountScale * float(amount)), 1, spreadCountMin);
    Run(Burst(std::move(sprIcon), count, startPos, targetScale, targetPos, std::move(onCompleted)));
}

void UIExplosionEffect::Stop() {
    for (const Item item : trContents->GetAllInChildren<UIExplosionEffectItem>()) Return(item);
}

void UIExplosionEffect::TestExplosion() {
    Play({}, 25, Vec3(AnyDirection() * 50.0f, 0), Vec3(1), trTestTarget->Position());
}

Sequence UIExplosionEffect::Burst(Asset<Sprite> sprIcon, int count, Vec3 startPos, Vec3 targetScale, Vec3 targetPos,
                                  Action onCompleted) {
    // Shared, because flights land while later icons are still being launched, and the callbacks
    // hold the count on their own.
    const auto landed = std::make_shared<int>(0);
    const auto onLanded = [this, landed](Item item) {
        ++*landed;
        Return(item);
    };
    for (int i = 0; i < count; ++i) {
        const Item item = Take();
        item->targetScale = targetScale;
        item->SetPosition(startPos);
        // The order matters. Scale and position come first, so that the icon does not appear where
        // it last landed and grows to the right size. `Play` comes after, because `OnEnable` stops
        // any flight that is already running.
        item->Object().SetActive(true);
        item->SetOwner(this);
        item->SetIcon(sprIcon)->Play(startPos, targetPos, onLanded, 1);
        // Staggers the launches: 25 icons leave over about half a second.
        co_await Seconds(kSecondsBetweenIcons);
    }
    while (*landed < count) co_await Seconds(kSecondsBetweenIcons);
    if (onCompleted) onCompleted();
}

UIExplosionEffect::Item UIExplosionEffect::Take() {
    // The pool grows only when it has no idle item, so it ends up as large as the most icons that
    // were out at once.
    if (pools.empty()) return Instantiate(itemTemplate, trContents);
    const Item item = pools.front();
    pools.erase(pools.begin());
    return item;
}

void UIExplosionEffect::Return(Item item) {
    item->Object().SetActive(false);
    pools.push_back(item);
}

}  // namespace hexfief
