/*
 * Types a line out, then passes through a short deaf wait to a state in which a press counts.
 * `SetDialog` starts this over from any state. The end of the typing and a press during it both
 * lead to the wait, which `OnLateUpdate` counts.
 */
#include "game/ui/TypedSpeech.h"

#include "engine/core/Time.h"
#include "game/framework/ORVAExtension.h"

namespace hexfief {
namespace {

constexpr float kSecondsPerCharacter = 0.05f;
constexpr float kTypingDelay = 0.2f;
constexpr float kDeafSeconds = 0.3f;

}  // namespace

HEXFIEF_COMPONENT(TypedSpeech);

void TypedSpeech::Describe(Schema<TypedSpeech>& schema) {
    schema.Field("txtNpcText", &TypedSpeech::txtNpcText).Required();
    schema.Field("goNext", &TypedSpeech::goNext);
}

void TypedSpeech::SetDialog(std::string text) {
    dialogText = std::move(text);
    Enter(State::Saying);
    KillTweens(*txtNpcText);
    ORVAExtension::DoTextExtension_ViaLength(txtNpcText, dialogText, kSecondsPerCharacter, kTypingDelay)
        .Unscaled()
        .OnComplete(WhileAlive(this, [this] { Enter(State::WaitDelay); }));
}

bool TypedSpeech::Press() {
    if (state != State::Saying) return state == State::WaitAction;
    // The typing has to end first, or its next step would write over the whole line.
    KillTweens(*txtNpcText);
    txtNpcText->SetText(dialogText);
    Enter(State::WaitDelay);
    return false;
}

void TypedSpeech::OnLateUpdate() {
    if (state != State::WaitDelay) return;
    waitTime += Time::Delta();
    if (waitTime > kDeafSeconds) Enter(State::WaitAction);
}

void TypedSpeech::Enter(State next) {
    state = next;
    // Every change of state restarts the count, so the wait is measured from the moment the whole
    // line stands.
    waitTime = 0;
    if (goNext) goNext->SetActive(state == State::WaitAction);
}

}  // namespace hexfief
