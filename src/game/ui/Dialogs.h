#pragma once

#include "engine/core/Format.h"
#include "game/tables/TD.h"
#include "game/ui/UIManager.h"

/// The usual forms of "PopupCommon"; open it by name for any other. The dialog closes before a button's action runs,
/// and is refused while another is open. An action outlives its caller: wrap one that captures `this` in `WhileAlive`.
namespace hexfief::Dialogs {

/// "Alert", the text and "Okay".
Ref<NPanel> Alert(const std::string& text, Action onOkay = {});

/// An alert with a PopupText row, filled with any arguments: `Dialogs::AlertRow("StaminaPlus", amount)`.
template <class... Args>
Ref<NPanel> AlertRow(std::string_view popupTextId, const Args&... args) {
    return Alert(Format(TD::PopupString(popupTextId), args...));
}

/// "Alert", the text, "Yes" and "No".
Ref<NPanel> Ask(const std::string& text, Action onYes, Action onNo = {});

}  // namespace hexfief::Dialogs
