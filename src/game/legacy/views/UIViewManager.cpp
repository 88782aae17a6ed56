/*
 * Keeps a stack of screens and makes the view on top of it the one that is shown. Push, change and
 * back each become an edit of the stack, run by ProcessUIViewStackInfos on a copy; ChangeToTop
 * then finds or makes the top view, cleans up the views held so far and starts the new one. While
 * that runs, isChangingUIView makes CurrentUIViewType answer Changing. Views are made once per
 * config and reused, so leaving a screen cleans it up and hides it but does not destroy it.
 */
#include "game/legacy/views/UIViewManager.h"

#include "engine/core/Roster.h"
#include "engine/core/Time.h"
#include "game/framework/NDebug.h"

namespace hexfief {

HEXFIEF_COMPONENT(UIViewManager);

void UIViewConfig::Describe(Schema<UIViewConfig>& schema) {
    schema.Field("prefab", &UIViewConfig::prefab);
    schema.Field("type", &UIViewConfig::type).Required();
    schema.Field("IsFullScreen", &UIViewConfig::IsFullScreen);
    schema.Field("IsUnloadWhenSceneUnload", &UIViewConfig::IsUnloadWhenSceneUnload);
    schema.Field("UnloadPolicy", &UIViewConfig::UnloadPolicy);
}

Ref<GameObject> UIViewConfig::Instantiate(Ref<GameObject> parent) {
    // One instance per config: later calls return it and ignore parent.
    if (InstanceGo) return InstanceGo;
    if (const Ref<GameObject> original = prefab.Get()) return InstanceGo = hexfief::Instantiate(original, parent);
    NDebug::LogErrorFormat("[UIViewConfig/Instantiate] Prefab is null. UIViewType : {0}", type);
    return {};
}

void UIViewManager::Describe(Schema<UIViewManager>& schema) {
    schema.Field("uiViewRoot", &UIViewManager::uiViewRoot);
    schema.Field("uiControllerRoot", &UIViewManager::uiControllerRoot);
    schema.Field("SafeAreaGo", &UIViewManager::SafeAreaGo);
    schema.Field("uiSafeLetterBox", &UIViewManager::uiSafeLetterBox);
    schema.Field("ScreenBetweenImg", &UIViewManager::ScreenBetweenImg);
    schema.Field("uiLoading", &UIViewManager::uiLoading);
    schema.Field("uiViewConfigs", &UIViewManager::uiViewConfigs);
}

void UIViewManager::OnStart() {
    // Reaches the boxes that are enabled at this moment. Those without bars take over the
    // manager's; those with bars stay as they are.
    for (UISafeLetterBox* box : Roster<UISafeLetterBox>::All()) box->InitLetterBox(uiSafeLetterBox);
}

void UIViewManager::OnDestroy() {
    // While the manager can still be found: a child that exits reports to it.
    CleanUpUIViews(true, true);
    uiViews.clear();
    for (UIViewConfig& config : uiViewConfigs) config.Release();
    // A duplicate that removes itself must leave the views' listeners to the manager that stays.
    if (IsRegistered()) Global<UIViewBase::StaticEvents>() = {};
    // Cleared after the clean-up above, which still emits OnBeforeCleanUpUIView for each started
    // view.
    for (auto* signal : {&OnBeforeStartUpUIView, &OnAfterStartUpUIView, &OnBeforeCleanUpUIView}) signal->Clear();
    OnOutMostShouldExit.Clear();
    OnOutMostBeenEntered.Clear();
    PersistMonoSingleton::OnDestroy();
}

void UIViewManager::PushUIView(UIViewType type, UIViewParam::Ptr param, const OnView& onCompleted) {
    ProcessUIViewStackInfos({UIViewStackUpdaterFactory::Push(type, param)}, onCompleted);
}

void UIViewManager::ChangeUIView(UIViewType type, UIViewParam::Ptr param, const OnView& onCompleted) {
    // A view already on top is not restarted and keeps its parameter; the callback gets it at
    // once. During a change the current type is Changing, so a request for the top type goes
    // through the stack.
    if (type != CurrentUIViewType()) {
        ProcessUIViewStackInfos({UIViewStackUpdaterFactory::ChangeUIView(type, param)}, onCompleted);
    } else if (onCompleted) {
        onCompleted(CurrentUIViewBase());
    }
}

void UIViewManager::CleanAndPushUIView(UIViewType type, UIViewParam::Ptr param, const OnView& onCompleted) {
    // Empties the stack, remembering the type left, so the pushed view becomes the sole entry and
    // a back press on it does nothing.
    CleanUpUIViews(true, false);
    PushUIView(type, param, onCompleted);
}

void UIViewManager::OnClickBackButton() {
    // With one entry left there is no earlier screen to go back to.
    if (uiViewStackInfos.size() != 1) ProcessUIViewStackInfos({UIViewStackUpdaterFactory::ClickBackButton()});
}

void UIViewManager::ProcessUIViewStackInfos(const std::vector<UIViewStackUpdater>& updaters,
                                            const OnView& onCompleted) {
    constexpr std::string_view kPrefix = "[UIViewManager/ProcessStack]";
    Ref<UIViewBase> entered;
    Attempt(kPrefix, [&] {
        const Ref<UIViewBase> previous = CurrentUIViewBase();
        // On a copy, so that a refused edit changes nothing.
        UIViewStack edited = uiViewStackInfos;
        for (const UIViewStackUpdater& updater : updaters) updater.Updater(edited);
        uiViewStackInfos = std::move(edited);
        // From here on the new stack is in place. If entering the top fails by throwing, the stack
        // keeps the edit and onCompleted receives an empty view.
        entered = ChangeToTop(previous);
    });
    // Stands outside the attempt, so that a failed change cannot leave the manager reporting
    // Changing or the image between screens switched on.
    isChangingUIView = false;
    if (ScreenBetweenImg) ScreenBetweenImg->SetEnabled(false);
    if (onCompleted) Attempt(kPrefix, [&] { onCompleted(entered); });
}

Ref<UIViewBase> UIViewManager::ChangeToTop(Ref<UIViewBase> previous) {
    isChangingUIView = true;
    // Going back past the bottom leaves no view to enter, so the old one is only cleaned up.
    if (uiViewStackInfos.empty()) {
        BeginChangeUIView(previous);
        return {};
    }
    // A copy, because listeners called below may edit the stack and so invalidate a reference into
    // it.
    const UIViewStackInfo top = uiViewStackInfos.back();
    // Made before the old view is cleaned up, so the old screen stays up while its successor is
    // instantiated. A missing view is asserted only after that clean-up.
    const Ref<UIViewBase> view = FindOrMake(top.type);
    BeginChangeUIView(previous);
    NDebug::Assert(bool(view), Format("[UIViewManager/ProcessStack] uiView is null. UIViewType : {0}", top.type));
    if (ScreenBetweenImg) ScreenBetweenImg->SetEnabled(true);
    EndChangeUIViewAsync(view, top.param);
    return view;
}

void UIViewManager::BeginChangeUIView(Ref<UIViewBase> previous) {
    // Must come before the clean-up, which drops the current child; afterwards the child type
    // would read None.
    if (previous) OnOutMostShouldExit.Emit(previous->ViewType(), previous->CurrentChildType());
    isChangingUIView = true;
    // The stack already holds its new content and must be kept. The second argument has no effect
    // when the first is false.
    CleanUpUIViews(false, false);
}

void UIViewManager::CleanUpUIViews(bool isClearStackInfos, bool isSkipRememberLastUIView) {
    // A copy: a listener may have another view made.
    for (const auto& [type, view] : OrderedMap<UIViewType, Ref<UIViewBase>>(uiViews)) {
        if (!view) continue;
        // Covers every view held, not just the last one shown. For one that is not started, the
        // signal is skipped and CleanUp returns at once, leaving just the hiding.
        if (view->IsStarted()) OnBeforeCleanUpUIView.Emit(*view);
        view->CleanUp();
        view->Hide();
    }
    if (isClearStackInfos) ClearUIViewStackInfos(isSkipRememberLastUIView);
}

void UIViewManager::EndChangeUIViewAsync(Ref<UIViewBase> view, UIViewParam::Ptr param, const OnView& onCompleted) {
    // Lowered before the view starts, so that its hooks and listeners read the real type on top
    // and not Changing.
    isChangingUIView = false;
    Attempt(
        Format("[UIViewManager/EndChangeUIViewAsyncInternal] ({0}:{1})", view->ViewType(), view->CurrentChildType()),
        [&] { EndChangeUIViewAsyncInternal(*view, param); });
    if (onCompleted) onCompleted(view);
}

void UIViewManager::EndChangeUIViewAsyncInternal(UIViewBase& view, const UIViewParam::Ptr& param) {
    view.Object().SetActive(true);
    OnBeforeStartUpUIView.Emit(view);
    view.StartUp(param);
    OnAfterStartUpUIView.Emit(view);
    // OnStartUp may have entered a child already; it is exited here if it differs from the view's
    // target type.
    view.UpdateChild();
    view.Show();
    // Run once the view is started and shown, so these actions can rely on both.
    if (param) param->DoAndClearStartUpActions(view);
    if (uiSafeLetterBox) uiSafeLetterBox->ClearContents();
    const auto& contents = view.LetterBoxRectTransforms;
    // A view that names no rectangles of its own passes its whole object.
    SetLetterBoxContents(contents.empty() ? std::vector{Ref(view.Object())} : contents);
    OnOutMostBeenEntered.Emit(view.ViewType(), view.CurrentChildType());
}

Ref<UIViewBase> UIViewManager::FindOrMake(UIViewType type) {
    if (const Ref<UIViewBase> made = GetUIView(type)) return made;
    const auto config = std::ranges::find(uiViewConfigs, type, &UIViewConfig::type);
    if (config == uiViewConfigs.end()) {
        NDebug::LogErrorFormat("[UIViewManager/GetViewAsync] uiViewConfig is null. UIViewType : {0}", type);
        return {};
    }
    // The two names serve only the log; the second pass simply asks the config again. If both
    // fail, four errors are logged: one by the config and one here per pass.
    for (const std::string_view attempt : {"go", "retryGo"}) {
        if (const Ref<GameObject> object = config->Instantiate(uiViewRoot)) {
            const Ref<UIViewBase> view = object->Get<UIViewBase>();
            view->IsFullScreen = config->IsFullScreen;
            ForceSetUIView(view);
            return view;
        }
        NDebug::LogErrorFormat("[UIViewManager/GetViewAsync] {0} is null. UIViewType : {1}", attempt, type);
    }
    return {};
}

void UIViewManager::InstantiateUIViewAsync(UIViewType type, const OnView& onCompleted) {
    const bool wasMade = bool(GetUIView(type));
    const Ref<UIViewBase> view = FindOrMake(type);
    // A view made just for copying is switched off, while one that existed before keeps its state.
    // The callback gets a separate copy that is not registered here, and it must not be empty.
    if (view && !wasMade) view->Object().SetActive(false);
    onCompleted(view ? Instantiate(view, uiViewRoot) : nullptr);
}

void UIViewManager::ChangeUIViewChildWithParam(UIViewParam::Ptr param, const OnView& onCompleted) {
    const Ref<UIViewBase> view = CurrentUIViewBase();
    if (param && view) {
        // The stack entry and the view must share the new parameter, and it must be in place
        // before the child changes, since that clears the child stack of whichever parameter the
        // view holds.
        uiViewStackInfos.back().param = view->uiViewParam = param;
        view->ChangeUIViewChild(param->childType);
    }
    if (onCompleted) onCompleted(view);
}

void UIViewManager::ForcePushUIView(UIViewType type, UIViewParam::Ptr param) {
    // Adds the entry without entering the view; the screen shown stays until the stack is next
    // processed.
    uiViewStackInfos.push_back({type, param ? param : UIViewParam::UIViewParamFactory(type)});
}

void UIViewManager::RemoveUIViewStackInfo(UIViewType type) {
    // Removes every entry of the type, wherever it stands: A, B, A without A leaves B. The views
    // themselves are not touched.
    std::erase_if(uiViewStackInfos, [type](const UIViewStackInfo& entry) { return entry.type == type; });
}

void UIViewManager::ClearUIViewStackInfos(bool isSkipRememberLastUIView) {
    // Read before the stack is cleared, since an empty one answers NoView. In the middle of a
    // change the type is Changing, which fails the test below, so the remembered type stays.
    const UIViewType current = CurrentUIViewType();
    if (!isSkipRememberLastUIView && current > UIViewType::Changing) uiViewTypeBeforeCleanUp = current;
    uiViewStackInfos.clear();
}

bool UIViewManager::HasUIViewInStack(UIViewType type) const {
    return std::ranges::count(uiViewStackInfos, type, &UIViewStackInfo::type) > 0;
}

UIViewType UIViewManager::GetPrevUIViewTypeInStack() const {
    // The entry just below the top: for A, B, C it is B.
    return uiViewStackInfos.size() < 2 ? UIViewType::NoView : uiViewStackInfos.rbegin()[1].type;
}

UIViewType UIViewManager::CurrentUIViewType() const {
    // Tested first, so an empty stack gives NoView even during a change.
    if (uiViewStackInfos.empty()) return UIViewType::NoView;
    return isChangingUIView ? UIViewType::Changing : uiViewStackInfos.back().type;
}

void UIViewManager::ShowCurrentUIView() const {
    if (const auto view = CurrentUIViewBase()) view->Show();
}

void UIViewManager::HideCurrentUIView(bool isDeactivate) const {
    if (const auto view = CurrentUIViewBase()) view->Hide(isDeactivate);
}

void UIViewManager::SetLetterBoxContents(const std::vector<Ref<GameObject>>& contents) const {
    if (uiSafeLetterBox) uiSafeLetterBox->SetContentsList(contents);
}

void UIViewManager::PauseIdleMonitor(bool isPause) {
    // Told twice, it changes nothing: a second resume would count the paused span again, and a second pause would
    // forget when the pause began.
    if (std::exchange(isIdleMonitoringPaused, isPause) == isPause) return;
    // Resuming moves the stamp forward by the length of the pause, so paused time does not count
    // as idle. With a stamp of 100, a pause at 130 and a resume at 150, the stamp becomes 120 and
    // the idle time is 30, as it was when the pause began. Without a stamp there is nothing to
    // move.
    if (isPause) {
        idleMonitorPauseTime = Time::UnscaledNow();
    } else if (idleMonitorTimeStamp) {
        *idleMonitorTimeStamp += Time::UnscaledNow() - idleMonitorPauseTime;
    }
}

}  // namespace hexfief
