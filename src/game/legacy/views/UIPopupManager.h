#pragma once

#include "engine/scene/Prefab.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "game/framework/Singleton.h"
#include "game/legacy/views/ClipPlayer.h"
#include "game/legacy/views/UIComponentBase.h"
#include "game/legacy/views/UISafeLetterBox.h"

namespace hexfief {

/// Bits.
HEXFIEF_ENUM(AssetLifePolicy, Pooling = 0, ReleaseAssetsOnClose = 1, DestroyOnUnused = 2, DestroyOnSceneUnload = 4,
             KeepWhileScene = 128, NeverDestroy = 256);
HEXFIEF_ENUM(UIPopupState, None, Started, Showing, Showed, Closing, Closed, Destroying);
HEXFIEF_ENUM(UIPopupResult, Ok = 0, Yes = 0, Cancel = 1, Close = 1, OutSideClose = 1, CloseToParents, RefreshParents);
HEXFIEF_ENUM(UIPopupType, None, CommonPopup, CommonReward, Settings, Notice, Shop, Mail, Profile, Help, Quit);

/// A popup of the `UIPopupManager`. Unless a subclass says otherwise, each of its five buttons closes it.
class UIPopupBase : public UIComponentBase, public ILetterContents {
public:
    using OnResult = std::function<void(UIPopupResult)>;
    /// The second argument takes the answer whether it may close.
    using OnCancel = std::function<void(UIPopupResult, std::function<void(bool)>)>;

    static void Describe(Schema<UIPopupBase>& schema);
    /// Puts it just beneath the letter box.
    static void SetAsLastSibling(UIPopupBase& popup);

    virtual UIPopupType PopupType() const { return UIPopupType::None; }
    UIPopupState State() const { return state; }
    AssetLifePolicy LifePolicy() const { return lifePolicy; }
    /// `NeverDestroy` drops every other way of being destroyed.
    void SetLifePolicy(AssetLifePolicy value);

    void Show(Ref<GameObject> parent);
    using UIComponentBase::Close;
    /// Tells the popup that it is being closed; the manager does the closing.
    virtual void Close(UIPopupResult, bool /*isDestroy*/) {}
    virtual void HideOnScreen();
    virtual void ShowOnScreen();

    // An empty action keeps the one before.
    UIPopupBase& SetOnBeforeClose(OnResult action) { return Keep(onBeforeClose, std::move(action)); }
    UIPopupBase& SetOnCancel(OnCancel action) { return Keep(onCancel, std::move(action)); }
    UIPopupBase& SetOnAfterClose(OnResult action) { return Keep(onAfterClose, std::move(action)); }

protected:
    void OnCreate() override { UIPopupBase::HideOnScreen(); }
    void OnStart() override;
    virtual void OnClickOkBtn() { CloseOwnType(); }
    virtual void OnClickYesBtn() { CloseOwnType(); }
    virtual void OnClickNoBtn() { CloseOwnType(); }
    virtual void OnClickCloseBtn() { CloseOwnType(); }
    virtual void OnClickCancelBtn() { CloseOwnType(); }
    virtual void OnInOutAnimationEnd() {}
    virtual void OnStartUp() {}

    // For a subclass to use.
    Ref<Button> OutSideCloseBtn, AndroidBackBtn;
    Ref<ClipPlayer> clipPlayer;
    Asset<Timeline> animationClip;
    UIPopupState state = UIPopupState::None;
    OnResult onBeforeClose, onAfterClose;
    OnCancel onCancel;

private:
    template <class Callback>
    UIPopupBase& Keep(Callback& kept, Callback action) {
        if (action) kept = std::move(action);
        return *this;
    }
    void CloseOwnType() const;

    AssetLifePolicy lifePolicy = AssetLifePolicy::DestroyOnSceneUnload;
    Ref<Button> OkBtn, YesBtn, NoBtn, CancelBtn, CloseBtn;
    Ref<CanvasGroup> canvasGroup;
};

/// Shows popups by their class. A closed one is kept, and shown again before any new copy is made.
class UIPopupManager final : public PersistMonoSingleton<UIPopupManager> {
public:
    static void Describe(Schema<UIPopupManager>& schema);

    /// Throws for a class without a template.
    template <class T>
    Ref<T> ShowPopup() {
        const Ref<T> pooled = FirstOf<T>(popupPools);
        const Ref<T> popup = pooled ? pooled : Copy<T>();
        Open(popup);
        return popup;
    }

    /// The first that is open.
    template <class T>
    Ref<T> GetPopup() const {
        return FirstOf<T>(popups);
    }

    /// A hidden copy that the manager does not keep.
    template <class T>
    Ref<T> AddPopup() const {
        const Ref<T> popup = Copy<T>();
        popup->HideOnScreen();
        return popup;
    }

    /// The one opened last, of that type.
    void ClosePopup(UIPopupType uiPopupType);
    int GetLetterBoxSiblingIndex() const { return uiSafeLetterBox ? uiSafeLetterBox->GetLetterBoxSiblingIndex() : 1; }

private:
    using Popups = std::vector<Ref<UIPopupBase>>;

    template <class T>
    static Ref<T> FirstOf(const Popups& list) {
        for (const Ref<UIPopupBase>& popup : list) {
            if (const Ref<T> match = popup.Cast<T>()) return match;
        }
        return {};
    }

    template <class T>
    Ref<T> Copy() const {
        for (const Prefab& prefab : popupPrefabs) {
            if (prefab.Get()->Get<T>()) return Instantiate<T>(prefab, canvasTransform);
        }
        throw std::invalid_argument("[UIPopupManager] No template has a " + TypeName(typeid(T)));
    }

    void Open(Ref<UIPopupBase> popup);

    Ref<UISafeLetterBox> uiSafeLetterBox;
    Ref<GameObject> canvasTransform;
    std::vector<Prefab> popupPrefabs;
    Popups popups, popupPools;
};

}  // namespace hexfief
