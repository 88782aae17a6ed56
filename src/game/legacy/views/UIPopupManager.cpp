/*
 * Moves popups between a list of open ones and a pool of closed ones. Opening takes a popup out of
 * the pool, activates it, shows it under the canvas and appends it, so the open list is in order
 * of opening. Closing searches that list from its end and puts the popup back, inactive. A popup
 * wires its own buttons on start.
 */
#include "game/legacy/views/UIPopupManager.h"

#include "game/framework/extras/ClickStreamExtensions.h"
#include "game/framework/extras/SceneExtensions.h"

namespace hexfief {

HEXFIEF_COMPONENT(UIPopupManager);

void UIPopupBase::Describe(Schema<UIPopupBase>& schema) {
    schema.Field("lifePolicy", &UIPopupBase::lifePolicy);
    schema.Field("OkBtn", &UIPopupBase::OkBtn);
    schema.Field("YesBtn", &UIPopupBase::YesBtn);
    schema.Field("NoBtn", &UIPopupBase::NoBtn);
    schema.Field("CancelBtn", &UIPopupBase::CancelBtn);
    schema.Field("CloseBtn", &UIPopupBase::CloseBtn);
    schema.Field("OutSideCloseBtn", &UIPopupBase::OutSideCloseBtn);
    schema.Field("AndroidBackBtn", &UIPopupBase::AndroidBackBtn);
    schema.Field("canvasGroup", &UIPopupBase::canvasGroup);
    schema.Field("LetterBoxRectTransforms", &UIPopupBase::LetterBoxRectTransforms);
    schema.Field("clipPlayer", &UIPopupBase::clipPlayer);
    schema.Field("animationClip", &UIPopupBase::animationClip);
}

void UIPopupBase::OnStart() {
    const auto wire = [this](Ref<Button> button, void (UIPopupBase::*handler)(), const std::string& sound) {
        if (!button) return;
        // Kept until destruction, not until closing: a pooled popup can be opened again, and its
        // buttons must still answer then.
        OnDestroyAddListener(ClickStreamExtensions::OnClickAsSubscribeSfx(*button, std::bind(handler, this), sound));
    };
    wire(OkBtn, &UIPopupBase::OnClickOkBtn, "");
    wire(YesBtn, &UIPopupBase::OnClickYesBtn, "");
    wire(NoBtn, &UIPopupBase::OnClickNoBtn, "SFX_BTN_NO");
    wire(CloseBtn, &UIPopupBase::OnClickCloseBtn, "SFX_BTN_NO");
    wire(CancelBtn, &UIPopupBase::OnClickCancelBtn, "SFX_BTN_NO");
}

// Passes on just the type; the manager picks the popup of that type that was opened last.
void UIPopupBase::CloseOwnType() const { UIPopupManager::Inst()->ClosePopup(PopupType()); }

void UIPopupBase::SetAsLastSibling(UIPopupBase& popup) {
    if (const auto manager = UIPopupManager::Inst()) {
        // Puts it right beneath the letter box, above its other siblings. With the letter box at
        // 5, a popup at 2 moves to 4, those between shift down by one, and the letter box stays at
        // 5.
        popup.Object().SetSiblingIndex(manager->GetLetterBoxSiblingIndex() - 1);
    }
}

void UIPopupBase::SetLifePolicy(AssetLifePolicy value) {
    constexpr int kNever = int(AssetLifePolicy::NeverDestroy);
    constexpr int kKept = kNever | int(AssetLifePolicy::ReleaseAssetsOnClose);
    // The policy is a set of flags. `NeverDestroy` overrules the rest: beside it
    // `ReleaseAssetsOnClose` may stay, and other bits are dropped. Without it the value is stored
    // as given.
    lifePolicy = int(value) & kNever ? AssetLifePolicy(int(value) & kKept) : value;
}

void UIPopupBase::Show(Ref<GameObject> parent) {
    state = UIPopupState::Showing;
    // Runs before the popup is placed under `parent` and stretched, so start-up code cannot count
    // on its final size.
    OnStartUp();
    ShowOnScreen();
    TransformExtensions::ResetTransform(Object())->SetParent(parent, false);
    TransformExtensions::FullStretchAnchor(Object());
}

void UIPopupBase::HideOnScreen() {
    if (canvasGroup) CanvasGroupExtensions::Hide(*canvasGroup);
}

void UIPopupBase::ShowOnScreen() {
    if (canvasGroup) CanvasGroupExtensions::Show(*canvasGroup);
}

void UIPopupManager::Describe(Schema<UIPopupManager>& schema) {
    schema.Field("uiSafeLetterBox", &UIPopupManager::uiSafeLetterBox);
    schema.Field("canvasTransform", &UIPopupManager::canvasTransform).Required();
    schema.Field("popupPrefabs", &UIPopupManager::popupPrefabs);
}

void UIPopupManager::Open(Ref<UIPopupBase> popup) {
    // Does nothing for a new popup; a reused one must not be in both lists.
    std::erase(popupPools, popup);
    // First, or an inactive template would be created, and so hide itself, after it has been shown.
    popup->Object().SetActive(true);
    popup->Show(canvasTransform);
    popups.push_back(popup);
}

void UIPopupManager::ClosePopup(UIPopupType uiPopupType) {
    // Entries whose popup no longer exists are passed over, and when none of the type is open
    // nothing happens.
    const auto last = std::find_if(popups.rbegin(), popups.rend(),
                                   [=](Ref<UIPopupBase> open) { return open && open->PopupType() == uiPopupType; });
    if (last == popups.rend()) return;
    // Copied out of the list, because `Close` runs the popup's own code, which may change `popups`
    // and so invalidate the iterator.
    const Ref<UIPopupBase> popup = *last;
    popup->Close(UIPopupResult::Cancel, false);
    std::erase(popups, popup);
    popupPools.push_back(popup);
    popup->Object().SetActive(false);
}

}  // namespace hexfief
