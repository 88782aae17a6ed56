#pragma once

#include "engine/scene/Prefab.h"
#include "game/legacy/views/UIViewChild.h"

namespace hexfief {

/// A child that the view holds already, or a template to make it from.
struct UIViewChildConfig {
    static void Describe(Schema<UIViewChildConfig>& schema);

    UIViewChildType type = UIViewChildType::None;
    Ref<UIViewChild> child;
    Prefab prefab;
    std::string ChildAddressablePath;
};

/// A whole screen on the view manager's stack. It takes its current child away itself; bringing the next one in is
/// left to the subclass, which calls `EnterUIViewChild`.
class UIViewBase : public UIComponentBase, public ILetterContents {
public:
    /// For all views: `Global<UIViewBase::StaticEvents>()`.
    struct StaticEvents {
        Signal<UIViewBase&> OnStaticExitUIViewBase;
        Signal<UIViewChild&> OnStaticExitUIViewChild;
    };

    static void Describe(Schema<UIViewBase>& schema);

    virtual UIViewType ViewType() const = 0;
    bool IsStarted() const { return isStarted; }
    /// A failure is logged, and leaves it not started.
    void StartUp(UIViewParam::Ptr param);
    void CleanUp();
    void Show(bool isActivate = false);
    void Hide(bool isDeactivate = false, bool isInteractable = false);
    void UISetCanvasGroup(bool isInteractable);
    /// Goes back, unless it or its child is locked.
    virtual void ClickBackButton();

    Ref<UIViewChild> CurrentChild() const { return currentChildConfig ? currentChildConfig->child : nullptr; }
    UIViewChildType CurrentChildType() const;
    void UpdateChild() { ChangeChildInternal(GetTargetUIViewChildType()); }
    /// Forgets the way back.
    void ChangeUIViewChild(UIViewChildType type);
    /// Remembers the parameter's child as the way back.
    void PushAndChangeChild(UIViewChildType type);

    bool IsFullScreen = false;
    UIViewFlags uiViewFlag;
    UIViewParam::Ptr uiViewParam;

    Signal<UIViewBase&> OnClose;
    Signal<> OnAfterStartUp, OnClickBackButton, OnCurrentChildChanged;
    Signal<UIViewChild&> OnBeforeEnterViewChild, OnAfterEnterViewChild, OnRefreshView;
    /// With the type being changed to.
    Signal<UIViewChild&, UIViewChildType> OnAfterExitUIViewChild;

protected:
    void OnCreate() override { canvasGroup = Get<CanvasGroup>(); }
    virtual void SetupDeviceRestOnStartUp() {}
    virtual void ResetPrivateVariables() {}
    virtual void OnStartUp() = 0;
    virtual void OnCleanUp() {}
    virtual void OnInOutAnimationEnd() { uiViewFlag.Set(UIViewFlag::InShowAni, false); }
    virtual void OnUIViewChildLoaded(UIViewChild&) {}
    virtual void OnUIViewChildStartedUp(UIViewChild&) {}
    virtual void OnUIViewChildEntered(UIViewChild&) {}
    virtual void OnUIViewChildExited(UIViewChild&) {}
    virtual void OnUIViewChildCleanedUp(UIViewChild&) {}
    virtual UIViewChildType GetTargetUIViewChildType() const;

    /// Makes that child, if need be, and shows it as the current one.
    void EnterUIViewChild(UIViewChildType type);
    void CheckAndLoadDynamicUIViewChild(UIViewChildConfig& config, const Action& onComplete);

private:
    void Adopt(const UIViewChildConfig& config);
    void StartUpChild(UIViewChild& child);
    void ChangeChildInternal(UIViewChildType type);

    int priority = 0;
    Ref<GameObject> childParentTrans;
    std::vector<UIViewChildConfig> uiViewChildConfigs;
    bool isStarted = false;
    std::optional<UIViewChildConfig> currentChildConfig;
    Ref<CanvasGroup> canvasGroup;
};

}  // namespace hexfief
