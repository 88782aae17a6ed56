/*
 * Fills a dialog from six positional values and turns presses into one answer at most. OnOpen
 * stores the two actions, and both click handlers go through Answer, which closes the dialog and
 * then runs the chosen one.
 */
#include "game/ui/PopupCommon.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace hexfief {
namespace {

// A type of its own gives this signal a Global slot apart from any other Signal<>.
struct FirstButtonSignal : Signal<> {};

void SetUpButton(Button& button, Label& label, const Value& text) {
    label.SetText(text.As<std::string>());
    button.Object().SetActive(!label.Text().empty());
}

}  // namespace

HEXFIEF_COMPONENT(PopupCommon);

void PopupCommon::Describe(Schema<PopupCommon>& schema) {
    schema.Base<NPanel>();
    schema.Field("txtTitle", &PopupCommon::txtTitle).Required();
    schema.Field("txtContent", &PopupCommon::txtContent).Required();
    schema.Field("txtBtn1", &PopupCommon::txtBtn1).Required();
    schema.Field("txtBtn2", &PopupCommon::txtBtn2).Required();
    schema.Field("btn1", &PopupCommon::btn1).Required();
    schema.Field("btn2", &PopupCommon::btn2).Required();
    schema.Action("OnClickButton1", &PopupCommon::OnClickButton1);
    schema.Action("OnClickButton2", &PopupCommon::OnClickButton2);
}

Signal<>& PopupCommon::FirstButtonPressed() { return Global<FirstButtonSignal>(); }

void PopupCommon::OnOpen(const Values& values) {
    NPanel::OnOpen(values);
    txtTitle->SetText(values[0].As<std::string>());
    // The ribbon goes with its title.
    txtTitle->Object().Parent()->SetActive(!txtTitle->Text().empty());
    txtContent->SetText(values[1].As<std::string>());
    SetUpButton(*btn1, *txtBtn1, values[2]);
    action1 = values[3].As<Action>();
    SetUpButton(*btn2, *txtBtn2, values[4]);
    action2 = values[5].As<Action>();
}

// Exchanges the sprites and text colours in place, so a second call undoes the first.
void PopupCommon::Swap2ButtonsColor() {
    std::swap(btn1->Get<Image>()->sprite, btn2->Get<Image>()->sprite);
    std::swap(txtBtn1->color, txtBtn2->color);
}

void PopupCommon::OnClickButton1() {
    // Emits only for the press that answered, and after the action, so listeners find its effects
    // in place.
    if (Answer(action1)) FirstButtonPressed().Emit();
}

void PopupCommon::OnClickButton2() { Answer(action2); }

bool PopupCommon::Answer(const Action& action) {
    // Two fingers can land in one frame, and a reward must be paid once.
    if (Object().IsDoomed()) return false;
    // Closed first, so that the action can open a dialog of its own, and so that a second press
    // finds this one doomed. The action is a reference to a member, so this object must stay in
    // memory until the call returns.
    OnClickClose();
    if (action) action();
    return true;
}

}  // namespace hexfief
