#pragma once

#include "engine/ui/Label.h"

namespace hexfief {

/// A character's line that is typed out, and the rule for presses on it.
class TypedSpeech final : public Component {
public:
    enum class State { Saying, WaitDelay, WaitAction };

    static void Describe(Schema<TypedSpeech>& schema);

    void SetDialog(std::string text);
    /// True when the press is the owner's to act on. One during the typing shows the whole line instead, and for a
    /// moment after that presses are ignored, so that a double tap does not skip the line unread.
    bool Press();
    State GetState() const { return state; }

private:
    void OnLateUpdate() override;
    void Enter(State next);

    Ref<Label> txtNpcText;
    /// Shown while a press would act.
    Ref<GameObject> goNext;
    State state = State::Saying;
    std::string dialogText;
    float waitTime = 0;
};

}  // namespace hexfief
