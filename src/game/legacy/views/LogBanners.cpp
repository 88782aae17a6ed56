/*
 * Runs a banner's life as one tween sequence, built on enabling: unfold, hold, fade, then switch
 * itself off. Enabling also resets the alpha, position and scales, since a reused banner still has
 * those of its last run.
 */
#include "game/legacy/views/LogBanners.h"

namespace hexfief {
namespace {

constexpr float kUnfoldSeconds = 0.35f;
constexpr float kRise = 800;

}  // namespace

HEXFIEF_COMPONENT(LogPopup);
HEXFIEF_COMPONENT(LogSlide);

void LogPopup::Describe(Schema<LogPopup>& schema) {
    schema.Field("txt", &LogPopup::txt).Required();
    schema.Field("bg", &LogPopup::bg).Required();
    schema.Field("cvs", &LogPopup::cvs).Required();
    schema.Field("showDuration", &LogPopup::showDuration);
    schema.Field("hideDuration", &LogPopup::hideDuration);
}

void LogPopup::OnEnable() {
    cvs->alpha = 1;
    Object().SetPosition(Vec3(0));
    txt->Object().SetLocalScale(Vec3(1));
    bg->Object().SetLocalScale({1, 0, 1});
    // Insert times count from the start of the sequence: by default it unfolds until 0.35 s, then
    // fades from 0.75 s to 1.75 s.
    show = TweenSequence(*this)
               .Insert(0, TweenScale(bg->Object(), 1.0f, kUnfoldSeconds).SetEase(Ease::OutCubic))
               .Insert(showDuration, TweenFade(*cvs, 0, hideDuration))
               .OnComplete([this] { Object().SetActive(false); });
}

void LogPopup::OnDisable() {
    // A fade that ran on would hand the banner back a second time, in the middle of its next use.
    show.Kill();
    Object().SetActive(false);
}

void LogSlide::Describe(Schema<LogSlide>& schema) {
    schema.Base<LogPopup>();
    schema.Field("icon", &LogSlide::icon).Required();
    schema.Field("scaleCurve", &LogSlide::scaleCurve);
}

void LogSlide::OnEnable() {
    // Must come first: it creates `show` and resets the position from which the rise is measured.
    LogPopup::OnEnable();
    icon->Object().SetLocalScale(Vec3(1));
    show.Insert(showDuration, TweenLocalMove(Object(), Axis::Y, Object().LocalPosition().y + kRise, hideDuration));
}

}  // namespace hexfief
