/*
 * Reads the bindings of an action and turns changes of its value into phases. `Poll` compares the
 * new value with the last: leaving zero begins the action, returning to zero cancels it, and no
 * change reports nothing. The order of the bindings is their priority.
 */
#include "game/legacy/input/InputAction.h"

#include "engine/core/Global.h"
#include "engine/input/Input.h"

namespace hexfief {
namespace {

Vec2 ReadPointer(InputDevice device, std::string_view control) {
    for (const Pointer& pointer : Global<Input>().Pointers()) {
        if (pointer.IsOver() || (pointer.id == Input::kMouseId) != (device == InputDevice::Mouse)) continue;
        // A control that is neither `position` nor `delta` reads as a press.
        return control == "position" ? pointer.position : control == "delta" ? pointer.delta : Vec2(1, 0);
    }
    return Vec2(0);
}

Vec2 ReadKeys(std::string_view control) {
    const auto held = [](Key key) { return float(Global<Input>().Held(key)); };
    if (control != "wasd") return {held(ParseEnum<Key>(control).value()), 0};
    const Vec2 way(held(Key::D) - held(Key::A), held(Key::W) - held(Key::S));
    // D and W together give about (0.71, 0.71). The least divisor of 1 keeps a single key at full
    // length and avoids dividing by zero when none is held.
    return way / std::max(1.0f, glm::length(way));
}

std::pair<InputDevice, Vec2> ReadBinding(const std::string& path) {
    const size_t end = path.find(">/");
    // In "<Keyboard>/wasd" `end` is 9, so the device is the 8 letters from 1 and the control
    // starts at 11.
    const auto device = ParseEnum<InputDevice>(path.substr(1, end - 1));
    if (!device) throw std::invalid_argument("The binding " + path + " names no device");
    const std::string control = path.substr(end + 2);
    switch (*device) {
        case InputDevice::Gamepad: return {*device, Global<VirtualGamepad>().controls[path]};
        case InputDevice::Keyboard: return {*device, ReadKeys(control)};
        default: return {*device, ReadPointer(*device, control)};
    }
}

bool Hears(ControlScheme scheme, InputDevice device) {
    return scheme == ControlScheme::Any || (scheme == ControlScheme::Gamepad) == (device == InputDevice::Gamepad);
}

}  // namespace

void InputAction::Describe(Schema<InputAction>& schema) {
    schema.Field("name", &InputAction::name);
    schema.Field("type", &InputAction::type);
    schema.Field("bindings", &InputAction::bindings);
}

void InputAction::Poll(ControlScheme scheme, const std::function<void(const InputContext&)>& report) {
    const Vec2 before = std::exchange(value, Vec2(0));
    for (const std::string& binding : bindings) {
        const auto [source, reading] = ReadBinding(binding);
        // Disabling an action that is held brings its value to zero, so this poll reports
        // `Canceled`.
        if (!enabled || !Hears(scheme, source) || reading == Vec2(0)) continue;
        // Left alone when all is at rest, so a cancel names the device that was last used.
        device = source;
        value = reading;
        break;
    }
    if (value == before) return;

    const auto enter = [&](InputPhase phase) { report({name, type, phase, device, value}); };
    if (value == Vec2(0)) return enter(InputPhase::Canceled);
    const bool begins = before == Vec2(0);
    if (begins && type != InputActionType::PassThrough) enter(InputPhase::Started);
    // A `Value` going from 0 to (1, 0) to (0, 1) is started once and performed twice; a `Button`
    // is performed once.
    if (begins || type != InputActionType::Button) enter(InputPhase::Performed);
}

}  // namespace hexfief
