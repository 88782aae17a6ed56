/*
 * Covers a world's loading with its overlay and makes the opening and closing sequences wait for
 * the sliding bars. Each sequence lowers the overlay's flag, restarts the tweens by id and waits
 * until `FinishBar` raises the flag. Opening chooses the current overlay; closing works on that
 * one and then forgets it, so it has to follow an opening.
 */
#include "game/legacy/views/UILoading.h"

#include "engine/animation/Tween.h"
#include "engine/core/Roster.h"
#include "game/framework/SoundManager.h"

namespace hexfief {
namespace {

constexpr float kFadeInSeconds = 0.5f;
constexpr float kFadeOutSeconds = 0.1f;
constexpr float kMusicFadeSeconds = 1;

Wait Fade(CanvasGroup& group, float alpha, float seconds) {
    // The condition owns the tween's handle and ends the wait once the tween is no longer active.
    return Until([fade = TweenFade(group, alpha, seconds)] { return !fade.IsActive(); });
}

}  // namespace

HEXFIEF_COMPONENT(UILoading);
HEXFIEF_COMPONENT(NamedTween);

void UILoadingInfo::Describe(Schema<UILoadingInfo>& schema) {
    schema.Field("worldType", &UILoadingInfo::worldType);
    schema.Field("root", &UILoadingInfo::root).Required();
    schema.Field("canvasGroup", &UILoadingInfo::canvasGroup).Required();
}

void UILoadingInfo::Switch(bool on) const {
    canvasGroup->alpha = 0;
    root->SetActive(on);
}

Sequence UILoadingInfo::Open() const {
    Switch(true);
    co_await Fade(*canvasGroup, 1, kFadeInSeconds);
}

Sequence UILoadingInfo::Close() const {
    co_await Fade(*canvasGroup, 0, kFadeOutSeconds);
    Switch(false);
}

void UILoading::Describe(Schema<UILoading>& schema) {
    schema.Field("uiLoadingInfoList", &UILoading::uiLoadingInfoList);
    // Exposed by name so that content can bind a tween's completion to it. Without that call both
    // sequences keep waiting.
    schema.Action("FinishBar", &UILoading::FinishBar);
}

void UILoading::OnCreate() {
    for (const UILoadingInfo& info : uiLoadingInfoList) info.Switch(false);
}

Sequence UILoading::OpenLoading(WorldType type) {
    // The caller owns the sequence, and may outlive the overlays.
    const Ref<UILoading> self = this;
    const auto info = std::ranges::find(uiLoadingInfoList, type, &UILoadingInfo::worldType);
    currentUILoadingInfo = info == uiLoadingInfoList.end() ? nullptr : &*info;
    if (!currentUILoadingInfo) co_return;
    // Before the bars start: a tween joins the roster when it is enabled, so `Restart` would miss
    // those under a root that is still off.
    info->Switch(true);
    info->isFinished_CH = false;
    // `Switch` has just left it clear; here the bars do the moving, so the overlay shows at once
    // without a fade.
    info->canvasGroup->alpha = 1;
    TweenInBar();
    // `self` is tested first: once the component is gone, `info` points into a destroyed list and
    // must not be read.
    co_await Until([&] { return !self || info->isFinished_CH; });
    if (self) info->canvasGroup->alpha = 1;
}

Sequence UILoading::CloseLoading() {
    const Ref<UILoading> self = this;
    UILoadingInfo* info = currentUILoadingInfo;
    if (!info) co_return;
    // Opening left the flag raised; unless it is lowered, the wait below would end before the bars
    // had moved.
    info->isFinished_CH = false;
    TweenOutBar();
    co_await Until([&] { return !self || info->isFinished_CH; });
    if (!self) co_return;
    info->Switch(false);
    // From here on, a late `FinishBar` has no effect.
    currentUILoadingInfo = nullptr;
}

void UILoading::FinishBar() {
    if (currentUILoadingInfo) currentUILoadingInfo->isFinished_CH = true;
}

void UILoading::TweenInBar() {
    NamedTween::Restart("LoadingIn");
    if (SoundManager::Exists()) SoundManager::Inst()->StopAllPlaylist(kMusicFadeSeconds);
}

void UILoading::TweenOutBar() { NamedTween::Restart("LoadingOut"); }

void NamedTween::Describe(Schema<NamedTween>& schema) {
    schema.Field("id", &NamedTween::id).Required();
    schema.Field("from", &NamedTween::from);
    schema.Field("to", &NamedTween::to);
    schema.Field("duration", &NamedTween::duration);
    schema.Field("onComplete", &NamedTween::onComplete);
}

void NamedTween::OnEnable() { Roster<NamedTween>::Add(this); }

void NamedTween::OnDisable() { Roster<NamedTween>::Remove(this); }

void NamedTween::Restart(std::string_view id) {
    for (NamedTween* tween : Roster<NamedTween>::All()) {
        if (tween->id != id) continue;
        GameObject& object = tween->Object();
        // A slide still under way would go on moving the rectangle against the new one.
        KillTweens(object);
        object.Rect().SetAnchoredPosition(tween->from);
        TweenAnchoredPosition(object, tween->to, tween->duration).Unscaled().OnComplete(tween->onComplete);
    }
}

}  // namespace hexfief
