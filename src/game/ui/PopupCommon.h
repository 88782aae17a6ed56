#pragma once

#include "engine/core/Signal.h"
#include "game/ui/NPanel.h"

namespace hexfief {

class Button;
class Label;

/// The generic dialog. Values: title, content, first button's text, its action, second button's text, its action.
/// A button without a text is hidden, and one without an action only closes the dialog.
class PopupCommon final : public NPanel {
public:
    static void Describe(Schema<PopupCommon>& schema);

    /// Emitted after the first button's action, for any dialog. The quest manager starts tutorial group 2 from it.
    static Signal<>& FirstButtonPressed();

    void OnOpen(const Values& values) override;
    /// Stresses the second button instead of the first.
    void Swap2ButtonsColor();

private:
    void OnClickButton1();
    void OnClickButton2();
    /// False when it has been answered already.
    bool Answer(const Action& action);

    Ref<Label> txtTitle, txtContent, txtBtn1, txtBtn2;
    Ref<Button> btn1, btn2;
    Action action1, action2;
};

}  // namespace hexfief
