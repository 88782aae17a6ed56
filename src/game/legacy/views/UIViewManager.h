#pragma once

#include "engine/ui/Image.h"
#include "game/framework/Singleton.h"
#include "game/legacy/views/UILoading.h"
#include "game/legacy/views/UIViewBase.h"

namespace hexfief {

/// How the view of one type is made.
struct UIViewConfig {
    static void Describe(Schema<UIViewConfig>& schema);

    UIViewConfig GetCopyForRuntime() const { return {{}, type, IsFullScreen, IsUnloadWhenSceneUnload}; }
    /// The object made earlier, or a new one; nothing, and an error line, without a template.
    Ref<GameObject> Instantiate(Ref<GameObject> parent);
    void Release() { InstanceGo = nullptr; }

    Prefab prefab;
    UIViewType type = UIViewType::NoView;
    bool IsFullScreen = false;
    bool IsUnloadWhenSceneUnload = false;
    std::vector<UIViewType> UnloadPolicy;
    Ref<GameObject> InstanceGo;
};

/// A stack of whole-screen views, of which the top one is started and shown. A view is made once and kept.
/// A failure during a change is logged and never thrown; a completion is called once, with nothing when it failed.
class UIViewManager final : public PersistMonoSingleton<UIViewManager> {
public:
    using OnView = std::function<void(Ref<UIViewBase>)>;

    static void Describe(Schema<UIViewManager>& schema);

    void PushUIView(UIViewType type, UIViewParam::Ptr param = {}, const OnView& onCompleted = {});
    /// Replaces the top entry, unless it is of that type.
    void ChangeUIView(UIViewType type, UIViewParam::Ptr param = {}, const OnView& onCompleted = {});
    void CleanAndPushUIView(UIViewType type, UIViewParam::Ptr param = {}, const OnView& onCompleted = {});
    /// The last view stays.
    void OnClickBackButton();
    void ProcessUIViewStackInfos(const std::vector<UIViewStackUpdater>& updaters, const OnView& onCompleted = {});
    void ChangeUIViewChildWithParam(UIViewParam::Ptr param, const OnView& onCompleted = {});

    // These edit the stack alone, and leave the views as they are.
    void ForcePushUIView(UIViewType type, UIViewParam::Ptr param = {});
    void RemoveUIViewStackInfo(UIViewType type);
    void ClearUIViewStackInfos(bool isSkipRememberLastUIView = false);

    const UIViewStack& UIViewStackInfos() const { return uiViewStackInfos; }
    bool HasUIViewInStack(UIViewType type) const;
    UIViewType GetPrevUIViewTypeInStack() const;
    UIViewType UIViewTypeBeforeCleanUp() const { return uiViewTypeBeforeCleanUp; }
    bool IsChangingUIView() const { return isChangingUIView; }
    UIViewType CurrentUIViewType() const;
    Ref<UIViewBase> CurrentUIViewBase() const { return GetUIView(CurrentUIViewType()); }

    const OrderedMap<UIViewType, Ref<UIViewBase>>& UIViews() const { return uiViews; }
    /// Nothing unless it has been made, and is a `T`.
    template <class T = UIViewBase>
    Ref<T> GetUIView(UIViewType type) const {
        return uiViews.contains(type) ? uiViews.at(type).Cast<T>() : nullptr;
    }
    bool TryGetUIView(UIViewType type, Ref<UIViewBase>& view) const { return bool(view = GetUIView(type)); }
    /// Makes it if need be.
    void GetUIViewAsync(UIViewType type, const OnView& onCompleted) { onCompleted(FindOrMake(type)); }
    /// Hands over a copy that the manager does not keep.
    void InstantiateUIViewAsync(UIViewType type, const OnView& onCompleted);
    void ForceSetUIView(Ref<UIViewBase> view) { uiViews[view->ViewType()] = view; }

    void BeginChangeUIView(Ref<UIViewBase> previous);
    void EndChangeUIViewAsync(Ref<UIViewBase> view, UIViewParam::Ptr param, const OnView& onCompleted = {});
    void CleanUpUIViews(bool isClearStackInfos, bool isSkipRememberLastUIView);
    void ShowCurrentUIView() const;
    void HideCurrentUIView(bool isDeactivate = false) const;
    void OnViewChildExit(UIViewChild&) {}

    Ref<GameObject> UIViewRoot() const { return uiViewRoot; }
    Ref<GameObject> UIControllerRoot() const { return uiControllerRoot; }
    Ref<UISafeLetterBox> SafeLetterBox() const { return uiSafeLetterBox; }
    void SetLetterBoxContents(const std::vector<Ref<GameObject>>& contents) const;
    Sequence Co_OpenLoadingScene(WorldType world) const { return uiLoading->OpenLoading(world); }
    Sequence Co_CloseLoadingScene() const { return uiLoading->CloseLoading(); }

    /// A pause does not count as idling.
    void PauseIdleMonitor(bool isPause);
    std::optional<double> idleMonitorTimeStamp;

    Signal<UIViewBase&> OnBeforeStartUpUIView, OnAfterStartUpUIView, OnBeforeCleanUpUIView;
    Signal<UIViewType, UIViewChildType> OnOutMostShouldExit, OnOutMostBeenEntered;

private:
    void OnStart() override;
    void OnDestroy() override;
    Ref<UIViewBase> FindOrMake(UIViewType type);
    /// Nothing for an empty stack.
    Ref<UIViewBase> ChangeToTop(Ref<UIViewBase> previous);
    void EndChangeUIViewAsyncInternal(UIViewBase& view, const UIViewParam::Ptr& param);

    Ref<GameObject> uiViewRoot, uiControllerRoot, SafeAreaGo;
    Ref<UISafeLetterBox> uiSafeLetterBox;
    /// Enabled while a view is being entered.
    Ref<Image> ScreenBetweenImg;
    Ref<UILoading> uiLoading;
    std::vector<UIViewConfig> uiViewConfigs;

    UIViewStack uiViewStackInfos;
    OrderedMap<UIViewType, Ref<UIViewBase>> uiViews;
    bool isChangingUIView = false;
    UIViewType uiViewTypeBeforeCleanUp = UIViewType::NoView;
    double idleMonitorPauseTime = 0;
    bool isIdleMonitoringPaused = false;
};

}  // namespace hexfief
