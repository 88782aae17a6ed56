#pragma once

#include "game/framework/Singleton.h"
#include "game/legacy/input/PlayerInput.h"
#include "game/legacy/input/UIScreenStick.h"

namespace hexfief {

/// Bits. `Walk` includes `Move`, and `Change` is bound to nothing.
HEXFIEF_ENUM(InputFlags, None = 0, Move = 1, Fire = 2, Jump = 4, Look = 8, Dodge = 16, Walk = 33, Change = 64,
             Select = 128, SkillA = 256, SkillB = 512, Drag = 1024);

/// Turns the actions of a `PlayerInput` into plain events, and switches between touch and the on-screen stick.
class InputManager final : public PersistMonoSingleton<InputManager> {
public:
    static constexpr const char* RESOURCE_PATH_UI_SCREEN_STICK = "UI/Controller/UIScreenStick";
    static constexpr float DEAD_ZONE = 0.01f;

    static void Describe(Schema<InputManager>& schema);

    bool IsWalk() const { return isWalk; }
    Vec2 Input2D() const { return inputVec; }
    Vec3 Input3D() const { return {inputVec.x, 0, inputVec.y}; }

    void OnLookAction(Vec2 delta, bool isDown) const { OnLook.Emit(delta, isDown); }
    void OnDragAction(Vec2 position, bool isDown) const { OnDrag.Emit(position, isDown); }
    void OnDragStateAction(bool isDown) { isDrag = isDown; }

    /// The first use makes the stick under the view manager's controller root, which takes two frames.
    void UseScreenStick() { Run(Co_UseScreenStick()); }
    void UnuseScreenStick();
    bool IsAlwaysShowScreenStickUI() const { return isAlwaysShowScreenStickUI; }
    void SetIsAlwaysShowScreenStickUI(bool value);
    void SetAlawysShowScreenStickUI() const;

    /// The two skills are bound, but nothing raises their events.
    Signal<> OnMove, OnMoveCancel, OnJump, OnDodge, OnSkillA, OnSkillB, OnFire;
    /// The flag is false at the release.
    Signal<Vec2, bool> OnSelect, OnLook, OnDrag;

private:
    using Handler = void (InputManager::*)(const InputContext&);

    void OnCreate() override;
    void OnStart() override;
    void OnFixedUpdate() override;
    Sequence Co_UseScreenStick();
    void SwitchTo(ControlScheme scheme);
    bool HasFlag(InputFlags flag) const;
    InputAction* LookPosAction() const { return playerInput->FindAction("LookPosition"); }

    void OnActionTriggered(const InputContext& context);
    void OnMoveAction(const InputContext& context);
    void OnJumpAction(const InputContext& context);
    void OnDodgeAction(const InputContext& context);
    void OnTriggerWalkAction(const InputContext& context);
    void OnFireAction(const InputContext&) { OnFire.Emit(); }
    void OnSkillAction(const InputContext&) {}
    void OnLookDeltaAction(const InputContext& context) { lookDelta = context.Started() ? lookDelta : context.value; }
    void OnLookPositionAction(const InputContext& context);
    void OnLookPressAction(const InputContext& context);
    void OnDragPositionAction(const InputContext& context);
    void OnDragPressAction(const InputContext& context);
    void OnSelectAction(const InputContext& context);

    Ref<PlayerInput> playerInput;
    std::vector<InputFlags> inputFlag;
    float lookSpeed = 40;
    float lookSensitive = 0.2f;
    bool isAlwaysShowScreenStickUI = true;

    bool useScreenStick = false;
    bool isPointerOverUI = false;
    bool isLookDrag = false;
    bool isLookPress = false;
    bool isDrag = false;
    bool isWalk = true;
    Vec2 lookDelta{0}, lookTouchStartPos{0}, lastDragPos{0}, inputVec{0};
    OrderedMap<std::string, Handler> handler;
    Ref<UIScreenStick> uiScreenStick;
};

}  // namespace hexfief
