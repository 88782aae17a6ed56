#pragma once

#include <optional>

#include "engine/scene/Component.h"

namespace hexfief {

HEXFIEF_ENUM(InputDevice, Mouse, Touchscreen, Keyboard, Gamepad);
HEXFIEF_ENUM(InputPhase, Started, Performed, Canceled);
/// A `Value` is performed at each change, a `Button` once a press; a `PassThrough` is never started.
HEXFIEF_ENUM(InputActionType, Value, Button, PassThrough);
/// Which devices are heard: all, all but the gamepad, or the gamepad alone.
HEXFIEF_ENUM(ControlScheme, Any, Touchscreen, Gamepad);

/// What has just happened to an action.
struct InputContext {
    std::string action;
    InputActionType type = InputActionType::Value;
    InputPhase phase = InputPhase::Started;
    InputDevice device = InputDevice::Touchscreen;
    /// A button gives (1, 0). Zero when cancelled.
    Vec2 value{0};

    bool Started() const { return phase == InputPhase::Started; }
    bool Performed() const { return phase == InputPhase::Performed; }
    bool Canceled() const { return phase == InputPhase::Canceled; }
};

/// The gamepad that on-screen controls feed, by paths such as "<Gamepad>/leftStick": `Global<VirtualGamepad>()`.
struct VirtualGamepad {
    OrderedMap<std::string, Vec2> controls;
};

/// Something the player can do, and the controls that do it. A binding is "<Device>/control":
/// `press`, `position` or `delta` of "<Mouse>" or "<Touchscreen>", which rest at zero while nothing is held;
/// a `Key` or `wasd` of "<Keyboard>"; any control of "<Gamepad>". The first that is not at rest gives the value.
class InputAction {
public:
    static void Describe(Schema<InputAction>& schema);

    /// Reads the controls, and reports each phase that the action goes through. A disabled action is at rest.
    void Poll(ControlScheme scheme, const std::function<void(const InputContext&)>& report);
    Vec2 ReadValue() const { return value; }

    std::string name;
    InputActionType type = InputActionType::Value;
    std::vector<std::string> bindings;
    bool enabled = true;

private:
    Vec2 value{0};
    InputDevice device = InputDevice::Touchscreen;
};

}  // namespace hexfief
