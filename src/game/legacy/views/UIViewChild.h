#pragma once

#include "engine/ui/Canvas.h"
#include "game/legacy/views/ClipPlayer.h"
#include "game/legacy/views/UIComponentBase.h"
#include "game/legacy/views/UISafeLetterBox.h"
#include "game/legacy/views/UIViewStack.h"

namespace hexfief {

/// Bits. Those of `PersistentMask` survive a view's start-up and clean-up.
HEXFIEF_ENUM(UIViewFlag, ExitLock = 2, DeviceRestDirty = 4, InShowAni = 8, ShouldLoadNewScene = 16,
             DeactiveWhenHide = 65536, KeepIndicator = 131072, PreventAutoMove = 262144, FieldFinalized = 524288,
             KeepFieldAutoLocker = 1048576, PersistentMask = 2147418112, All = -1);

/// Written as a list of names.
struct UIViewFlags {
    bool Has(UIViewFlag flag) const { return (bits & int(flag)) != 0; }
    void Set(UIViewFlag flag, bool on = true) { bits = on ? bits | int(flag) : bits & ~int(flag); }
    void KeepPersistent() { bits &= int(UIViewFlag::PersistentMask); }

    int bits = 0;
};
HEXFIEF_CODEC(UIViewFlags);

/// One page of a view, with a clip that plays forwards as it comes and backwards as it goes.
class UIViewChild : public UIComponentBase, public ILetterContents {
public:
    static void Describe(Schema<UIViewChild>& schema);

    virtual void StartUp();
    virtual void CleanUp() { OnCleanUp(); }
    virtual void Show();
    virtual void Hide();
    void Enter();
    void Exit();
    virtual void OnEnter();
    /// Left to the view to call.
    virtual void OnExit();
    virtual void SetupAssetsMenu() {}
    virtual void OptimizeWhenLowMemOrSceneUnload() {}

    void PlayInAnimation();
    void PlayOutAnimation(Action onFinished = {}) { Run(Animate(-1, std::move(onFinished)), WhenHidden::Continue); }

    /// Whether it lets its view go back.
    virtual bool ClickBackButton() { return !uiViewFlag.Has(UIViewFlag::ExitLock); }
    /// Plays itself out, once, and only while `IsClickBackButton`.
    void ClickBackButton(Action onCompleted, const Action& onFail);
    bool IsClickBackButton() const;

    UIViewFlags uiViewFlag;
    std::string UIName;
    Ref<UIViewBase> Owner;
    UIViewChildType childType = UIViewChildType::None;

protected:
    void OnCreate() override;
    virtual void ResetPrivateVariables() = 0;
    virtual void OnStartUp() = 0;
    virtual void OnCleanUp() = 0;
    virtual void OnInOutAnimationEnd() { uiViewFlag.Set(UIViewFlag::InShowAni, false); }

    /// Kept until it is destroyed.
    std::vector<Disposable> onClean;
    bool isClosing = false;

private:
    Sequence Animate(float speed, Action onFinished);
    void RunOnce(Action UIViewParam::* action) const;

    Ref<ClipPlayer> clipPlayer;
    Asset<Timeline> animationClip;
    Ref<CanvasGroup> canvasGroup;
};

}  // namespace hexfief
