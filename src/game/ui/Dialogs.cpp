/*
 * Fills the positional values of "PopupCommon": title and content, then a text and an action for
 * each button, the second pair only in Ask.
 */
#include "game/ui/Dialogs.h"

namespace hexfief::Dialogs {

Ref<NPanel> Alert(const std::string& text, Action onOkay) {
    return UIManager::Open("PopupCommon", {"Alert", text, "Okay", std::move(onOkay)});
}

Ref<NPanel> Ask(const std::string& text, Action onYes, Action onNo) {
    return UIManager::Open("PopupCommon", {"Alert", text, "Yes", std::move(onYes), "No", std::move(onNo)});
}

}  // namespace hexfief::Dialogs
