/*
 * Plays one page of a view in and out and runs its hooks. Enter raises InShowAni, calls OnEnter
 * and starts the clip, and Animate ends by calling OnInOutAnimationEnd, which by default lowers
 * the flag again. Exit reports to the view manager but leaves OnExit to others. One-time actions
 * come from the parameter of the owning view, so Owner has to be set before they can run.
 */
#include "game/legacy/views/UIViewChild.h"

#include "game/framework/extras/SceneExtensions.h"
#include "game/legacy/views/UIViewManager.h"

namespace hexfief {

void Codec<UIViewFlags>::Read(const Json& json, UIViewFlags& value, Reader& reader) {
    // Adds each named flag to those already set and clears none: ExitLock and InShowAni, read into
    // an empty value, give 2 | 8 = 10.
    for (const UIViewFlag flag : reader.Read<std::vector<UIViewFlag>>(json)) value.Set(flag);
}

void UIViewChild::Describe(Schema<UIViewChild>& schema) {
    schema.Field("clipPlayer", &UIViewChild::clipPlayer);
    schema.Field("animationClip", &UIViewChild::animationClip);
    schema.Field("uiViewFlag", &UIViewChild::uiViewFlag);
    schema.Field("LetterBoxRectTransforms", &UIViewChild::LetterBoxRectTransforms);
    schema.Field("UIName", &UIViewChild::UIName);
}

void UIViewChild::OnCreate() {
    canvasGroup = Get<CanvasGroup>();
    if (clipPlayer && animationClip) clipPlayer->Play(animationClip, 0);
}

void UIViewChild::StartUp() {
    ResetPrivateVariables();
    OnStartUp();
}

void UIViewChild::Show() {
    Object().SetActive(true);
    if (canvasGroup) CanvasGroupExtensions::Show(*canvasGroup);
}

void UIViewChild::Hide() {
    if (canvasGroup) CanvasGroupExtensions::Hide(*canvasGroup);
    Object().SetActive(false);
}

void UIViewChild::Enter() {
    Object().SetActive(true);
    // Raised before OnEnter, so that the hook and whatever it calls already see the page as
    // animating.
    uiViewFlag.Set(UIViewFlag::InShowAni);
    OnEnter();
    Run(Animate(1, {}));
}

void UIViewChild::PlayInAnimation() {
    Object().SetActive(true);
    uiViewFlag.Set(UIViewFlag::InShowAni);
    Run(Animate(1, {}));
}

Sequence UIViewChild::Animate(float speed, Action onFinished) {
    if (clipPlayer && animationClip) {
        clipPlayer->Play(animationClip, speed);
        while (clipPlayer->IsPlaying()) co_await EndOfFrame();
    }
    // Reached without waiting when there is no clip. The hook runs before onFinished, so by
    // default the callback finds InShowAni already lowered.
    OnInOutAnimationEnd();
    if (onFinished) onFinished();
}

void UIViewChild::Exit() {
    // The show clip may still be running when the page is left, so the flag is lowered here
    // without waiting for its end.
    uiViewFlag.Set(UIViewFlag::InShowAni, false);
    if (const auto views = UIViewManager::Inst()) Attempt("[UIViewChild/Exit]", [&] { views->OnViewChildExit(*this); });
    if (uiViewFlag.Has(UIViewFlag::DeactiveWhenHide)) Object().SetActive(false);
}

void UIViewChild::RunOnce(Action UIViewParam::* action) const {
    if (!Owner || !Owner->uiViewParam) return;
    // Taken out of the parameter before it runs, so neither a nested call nor a later entry with
    // the same parameter runs it again.
    if (const Action due = std::exchange((*Owner->uiViewParam).*action, nullptr)) due();
}

void UIViewChild::OnEnter() {
    RunOnce(&UIViewParam::OnEnter);
    isClosing = true;
    CastUILife(UILifeCycle::OnEnter);
}

void UIViewChild::OnExit() {
    RunOnce(&UIViewParam::OnExit);
    CastUILife(UILifeCycle::OnExit);
}

bool UIViewChild::IsClickBackButton() const {
    return uiViewFlag.Has(UIViewFlag::ExitLock) || uiViewFlag.Has(UIViewFlag::InShowAni);
}

void UIViewChild::ClickBackButton(Action onCompleted, const Action& onFail) {
    if (!isClosing && IsClickBackButton()) {
        isClosing = true;
        PlayOutAnimation(std::move(onCompleted));
    } else if (onFail) {
        onFail();
    }
}

}  // namespace hexfief
