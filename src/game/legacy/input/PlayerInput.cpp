/*
 * Events flow one way: OnUpdate polls the current map's actions with the current control scheme,
 * and whatever they report leaves through the one signal onActionTriggered.
 */
#include "game/legacy/input/PlayerInput.h"

namespace hexfief {

HEXFIEF_COMPONENT(PlayerInput);

void PlayerInput::Describe(Schema<PlayerInput>& schema) {
    schema.Field("maps", &PlayerInput::maps);
    schema.Field("currentActionMap", &PlayerInput::currentActionMap);
    schema.Field("controlScheme", &PlayerInput::controlScheme);
}

InputAction* PlayerInput::FindAction(std::string_view name) {
    for (InputAction& action : maps[currentActionMap]) {
        if (action.name == name) return &action;
    }
    return nullptr;
}

void PlayerInput::SwitchCurrentControlScheme(ControlScheme scheme) {
    // The new scheme is stored before the signal goes out, so a listener that reads
    // CurrentControlScheme gets the new one. Setting the same scheme again emits nothing.
    if (std::exchange(controlScheme, scheme) != scheme) onControlsChanged.Emit();
}

void PlayerInput::OnUpdate() {
    for (InputAction& action : maps[currentActionMap]) {
        action.Poll(controlScheme, [this](const InputContext& context) { onActionTriggered.Emit(context); });
    }
}

}  // namespace hexfief
