/*
 * Runs the life of a screen and of its child pages. StartUp adopts the children already held, runs
 * the subclass hooks and then starts those children; CleanUp exits the current child, cleans up
 * the held ones and deactivates the object. A change of child here only takes the old one away,
 * and the subclass brings in the next through EnterUIViewChild, which makes a child from its
 * template on first use. The flag isStarted keeps StartUp and CleanUp paired, so a repeated call
 * of either does nothing.
 */
#include "game/legacy/views/UIViewBase.h"

#include "game/framework/NDebug.h"
#include "game/framework/extras/SceneExtensions.h"
#include "game/legacy/views/UIViewManager.h"

namespace hexfief {

void UIViewChildConfig::Describe(Schema<UIViewChildConfig>& schema) {
    schema.Field("type", &UIViewChildConfig::type).Required();
    schema.Field("child", &UIViewChildConfig::child);
    schema.Field("prefab", &UIViewChildConfig::prefab);
    schema.Field("ChildAddressablePath", &UIViewChildConfig::ChildAddressablePath);
}

void UIViewBase::Describe(Schema<UIViewBase>& schema) {
    schema.Field("priority", &UIViewBase::priority);
    schema.Field("uiViewFlag", &UIViewBase::uiViewFlag);
    schema.Field("childParentTrans", &UIViewBase::childParentTrans);
    schema.Field("uiViewChildConfigs", &UIViewBase::uiViewChildConfigs);
    schema.Action("ClickBackButton", &UIViewBase::ClickBackButton);
}

void UIViewBase::StartUp(UIViewParam::Ptr param) {
    if (isStarted) return;
    // The flag is set from the outcome of the whole body, so it is still false while the hooks
    // run, and a CleanUp called from one of them returns at once.
    isStarted = Attempt(Format("[UIViewBase/StartUp] ({0}:{1})", ViewType(), CurrentChildType()), [&] {
        // Drops the flags of the last run but keeps those in the mask: DeactiveWhenHide with
        // InShowAni, 65536 + 8, becomes 65536.
        uiViewFlag.KeepPersistent();
        Object().SetActive(true);
        uiViewParam = param;
        for (const UIViewChildConfig& config : uiViewChildConfigs) {
            if (config.child) Adopt(config);
        }
        ResetPrivateVariables();
        uiViewFlag.Set(UIViewFlag::InShowAni);
        OnStartUp();
        // Clears InShowAni unless overridden. A subclass with its own opening animation overrides
        // this hook and has to clear the flag itself.
        OnInOutAnimationEnd();
        for (const UIViewChildConfig& config : uiViewChildConfigs) {
            if (config.child) StartUpChild(*config.child);
        }
        OnAfterStartUp.Emit();
    });
}

void UIViewBase::Adopt(const UIViewChildConfig& config) {
    config.child->Hide();
    config.child->Owner = this;
    config.child->childType = config.type;
    OnUIViewChildLoaded(*config.child);
}

void UIViewBase::StartUpChild(UIViewChild& child) {
    child.StartUp();
    OnUIViewChildStartedUp(child);
}

void UIViewBase::CleanUp() {
    if (!isStarted) return;
    uiViewFlag.KeepPersistent();
    // Comes before the children's clean-up, so that the current child gets its exit signals while
    // it is still intact. It also empties the parameter's child stack.
    ChangeUIViewChild(UIViewChildType::None);
    for (const UIViewChildConfig& config : uiViewChildConfigs) {
        if (!config.child) continue;
        config.child->CleanUp();
        OnUIViewChildCleanedUp(*config.child);
    }
    Global<StaticEvents>().OnStaticExitUIViewBase.Emit(*this);
    OnCleanUp();
    OnClose.Emit(*this);
    isStarted = false;
    Object().SetActive(false);
}

void UIViewBase::Show(bool isActivate) {
    // Without a canvas group and without isActivate, this changes nothing; an inactive object then
    // stays inactive.
    if (canvasGroup || isActivate) Object().SetActive(true);
    if (canvasGroup) CanvasGroupExtensions::Show(*canvasGroup);
}

void UIViewBase::Hide(bool isDeactivate, bool isInteractable) {
    if (canvasGroup) canvasGroup->alpha = 0;
    // Transparency alone would still let the group take presses, so interaction is set separately;
    // isInteractable leaves an invisible view pressable.
    UISetCanvasGroup(isInteractable);
    if (isDeactivate) Object().SetActive(false);
}

void UIViewBase::UISetCanvasGroup(bool isInteractable) {
    if (canvasGroup) canvasGroup->interactable = canvasGroup->blocksPresses = isInteractable;
}

void UIViewBase::ClickBackButton() {
    if (uiViewFlag.Has(UIViewFlag::ExitLock)) return;
    // The child is asked only when there is one, and its refusal stops the press here. Otherwise
    // the manager decides from its stack.
    if (!CurrentChild() || CurrentChild()->ClickBackButton()) UIViewManager::Inst()->OnClickBackButton();
}

UIViewChildType UIViewBase::CurrentChildType() const {
    return currentChildConfig ? currentChildConfig->type : UIViewChildType::None;
}

UIViewChildType UIViewBase::GetTargetUIViewChildType() const {
    return uiViewChildConfigs.empty() ? UIViewChildType::None : uiViewChildConfigs.front().type;
}

void UIViewBase::ChangeUIViewChild(UIViewChildType type) {
    if (uiViewParam) uiViewParam->ClearChildStack();
    ChangeChildInternal(type);
}

void UIViewBase::PushAndChangeChild(UIViewChildType type) {
    if (uiViewParam) uiViewParam->PushChild(uiViewParam->childType);
    ChangeChildInternal(type);
}

void UIViewBase::ChangeChildInternal(UIViewChildType type) {
    const Ref<UIViewChild> child = CurrentChild();
    // With no current child there is nothing to exit, and the requested type is not entered
    // either. Asking for the child already shown leaves it running, without any signal.
    if (!child || CurrentChildType() == type) return;
    Global<StaticEvents>().OnStaticExitUIViewChild.Emit(*child);
    child->Exit();
    OnAfterExitUIViewChild.Emit(*child, type);
    OnUIViewChildExited(*child);
    child->Hide();
    // Listeners of the exit signals above still find the old child as the current one; those of
    // OnCurrentChildChanged find none.
    currentChildConfig.reset();
    OnCurrentChildChanged.Emit();
}

void UIViewBase::EnterUIViewChild(UIViewChildType type) {
    const auto config = std::ranges::find(uiViewChildConfigs, type, &UIViewChildConfig::type);
    if (config == uiViewChildConfigs.end()) return;
    CheckAndLoadDynamicUIViewChild(*config, [&] {
        UIViewChild& child = *config->child;
        // Copied inside the callback, after loading, so that the copy includes a child just made
        // from its template.
        currentChildConfig = *config;
        OnCurrentChildChanged.Emit();
        OnBeforeEnterViewChild.Emit(child);
        child.Show();
        child.Enter();
        OnUIViewChildEntered(child);
        OnAfterEnterViewChild.Emit(child);
    });
}

void UIViewBase::CheckAndLoadDynamicUIViewChild(UIViewChildConfig& config, const Action& onComplete) {
    if (!config.child && config.prefab) {
        const Ref<GameObject> copy = Instantiate(config.prefab, childParentTrans);
        TransformExtensions::FullStretchAnchor(TransformExtensions::ResetTransform(copy));
        // Stored through the reference into uiViewChildConfigs, so the next entry finds the child
        // and makes no second copy. Later runs of StartUp and CleanUp include it as well.
        config.child = copy->Get<UIViewChild>();
        const auto& contents = config.child->LetterBoxRectTransforms;
        std::ranges::copy(contents, std::back_inserter(LetterBoxRectTransforms));
        if (UIViewManager::Exists()) UIViewManager::Inst()->SetLetterBoxContents(contents);
        copy->SetActive(true);
        // A child made here has missed the view's StartUp, so it is adopted and started now,
        // before onComplete shows and enters it.
        Adopt(config);
        StartUpChild(*config.child);
    } else if (!config.child && !config.ChildAddressablePath.empty()) {
        return NDebug::LogError("[UIViewBase/CheckAndLoadDynamicUIViewChild] Not Implement Method");
    }
    if (onComplete) onComplete();
}

}  // namespace hexfief
