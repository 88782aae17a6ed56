/*
 * Turns what the volumes ask for into values that are ready to draw with, and lists the
 * components' fields for their schemas. Each `Settings` constructor first gets intensity and
 * downsample from Common, then reads its own parameters. Amounts that must stay in a range are
 * clamped after they are read from the stack, so the drawing code can use them as they are.
 */
#include "game/framework/ScreenEffects.h"

namespace hexfief {
namespace {

constexpr float kStrongestRadialBlur = 0.2f;

template <class Effect>
ScreenEffectSettings Common(const VolumeStack& volumes, float defaultDownsample) {
    // The fallback intensity of 0 keeps an effect inactive until a volume sets it. The fallback
    // for `downsample` differs by effect, so the caller passes it.
    return {Clamp01(volumes.Blend(&Effect::intensity, 0.0f)), volumes.Pick(&Effect::downsample, defaultDownsample)};
}

}  // namespace

HEXFIEF_COMPONENT(GaussianBlur);
HEXFIEF_COMPONENT(ScreenInvert);
HEXFIEF_COMPONENT(RadialBlur);
HEXFIEF_COMPONENT(TransitionBurn);

void GaussianBlur::Describe(Schema<GaussianBlur>& schema) {
    schema.Field("intensity", &GaussianBlur::intensity);
    schema.Field("kernel", &GaussianBlur::kernel);
    schema.Field("downsample", &GaussianBlur::downsample);
}

GaussianBlur::Settings::Settings(const VolumeStack& volumes) : ScreenEffectSettings(Common<GaussianBlur>(volumes, 10)) {
    // The member's initialiser has run before this body, so the `kernel` passed in is the default
    // of 1. The other constructors hand over their defaults in the same way.
    kernel = volumes.Pick(&GaussianBlur::kernel, kernel);
}

void ScreenInvert::Describe(Schema<ScreenInvert>& schema) {
    schema.Field("intensity", &ScreenInvert::intensity);
    schema.Field("grayscaleAmount", &ScreenInvert::grayscaleAmount);
    schema.Field("downsample", &ScreenInvert::downsample);
}

ScreenInvert::Settings::Settings(const VolumeStack& volumes) : ScreenEffectSettings(Common<ScreenInvert>(volumes, 2)) {
    grayscaleAmount = Clamp01(volumes.Blend(&ScreenInvert::grayscaleAmount, grayscaleAmount));
}

void RadialBlur::Describe(Schema<RadialBlur>& schema) {
    schema.Field("intensity", &RadialBlur::intensity);
    schema.Field("center", &RadialBlur::center);
    schema.Field("strength", &RadialBlur::strength);
    schema.Field("steps", &RadialBlur::steps);
    schema.Field("downsample", &RadialBlur::downsample);
}

RadialBlur::Settings::Settings(const VolumeStack& volumes) : ScreenEffectSettings(Common<RadialBlur>(volumes, 6)) {
    center = volumes.Pick(&RadialBlur::center, center);
    // Blended first and capped afterwards: a result of 0.5 becomes 0.2.
    strength = Clamp(volumes.Blend(&RadialBlur::strength, strength), 0.0f, kStrongestRadialBlur);
    steps = volumes.Pick(&RadialBlur::steps, steps);
}

void TransitionBurn::Describe(Schema<TransitionBurn>& schema) {
    schema.Field("intensity", &TransitionBurn::intensity);
    schema.Field("isInverted", &TransitionBurn::isInverted);
    schema.Field("isOnFire", &TransitionBurn::isOnFire);
    schema.Field("smoothness", &TransitionBurn::smoothness);
    schema.Field("fireColor", &TransitionBurn::fireColor);
    schema.Field("downsample", &TransitionBurn::downsample);
    schema.Field("noiseTex", &TransitionBurn::noiseTex);
}

TransitionBurn::Settings::Settings(const VolumeStack& volumes)
    : ScreenEffectSettings(Common<TransitionBurn>(volumes, 2)) {
    isInverted = volumes.Pick(&TransitionBurn::isInverted, isInverted);
    isOnFire = volumes.Pick(&TransitionBurn::isOnFire, isOnFire);
    // Only the intensity of this effect goes through Blend; the smoothness is picked like the rest
    // and then held between 0 and 1.
    smoothness = Clamp01(volumes.Pick(&TransitionBurn::smoothness, smoothness));
    fireColor = volumes.Pick(&TransitionBurn::fireColor, fireColor);
    noiseTex = volumes.Pick(&TransitionBurn::noiseTex, noiseTex);
}

}  // namespace hexfief
