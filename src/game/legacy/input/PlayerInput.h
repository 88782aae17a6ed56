#pragma once

#include "engine/core/Signal.h"
#include "game/legacy/input/InputAction.h"

namespace hexfief {

/// Polls the actions of its current map each frame, in their order.
///
///     PlayerInput:
///       currentActionMap: Player
///       maps: {Player: [{name: Move, bindings: [<Gamepad>/leftStick, <Keyboard>/wasd]}]}
class PlayerInput final : public Component {
public:
    static void Describe(Schema<PlayerInput>& schema);

    /// Null when the current map has no such action. Not for keeping.
    InputAction* FindAction(std::string_view name);

    ControlScheme CurrentControlScheme() const { return controlScheme; }
    void SwitchCurrentControlScheme(ControlScheme scheme);

    Signal<const InputContext&> onActionTriggered;
    Signal<> onControlsChanged;

private:
    void OnUpdate() override;

    OrderedMap<std::string, std::vector<InputAction>> maps;
    std::string currentActionMap;
    ControlScheme controlScheme = ControlScheme::Any;
};

}  // namespace hexfief
