// The small components that wire a prototype's scene together. No code names them.

#include "engine/physics/Collider.h"
#include "engine/scene/Scenes.h"
#include "game/legacy/input/PlayerInput.h"
#include "game/legacy/prototypes/PlayerActor.h"

namespace hexfief {
namespace {

/// Hands an actor the value of the scene's move action.
class PlayerInputer final : public Component {
public:
    static void Describe(Schema<PlayerInputer>& schema) {
        schema.Field("playerActorSkeletal", &PlayerInputer::playerActorSkeletal);
        schema.Field("playerInput", &PlayerInputer::playerInput);
        schema.Field("moveAction", &PlayerInputer::moveAction);
    }

private:
    void OnCreate() override {
        if (playerInput) playerInput->onActionTriggered.Connect(this, &PlayerInputer::Input);
    }

    void Input(const InputContext& ctx) {
        if (ctx.action == moveAction) vector2 = ctx.value;
    }

    void OnUpdate() override {
        if (playerActorSkeletal) playerActorSkeletal->vector2 = vector2;
    }

    Vec2 vector2{0};
    Ref<PlayerActorSkeletal> playerActorSkeletal;
    Ref<PlayerInput> playerInput;
    std::string moveAction = "Move";
};

/// Has the scene listen to the gamepad alone, which is what an on-screen stick feeds.
class ProtoInputManager final : public Component {
public:
    static void Describe(Schema<ProtoInputManager>& schema) {
        schema.Field("playerInput", &ProtoInputManager::playerInput);
    }

private:
    void OnStart() override {
        if (playerInput) playerInput->SwitchCurrentControlScheme(ControlScheme::Gamepad);
    }

    Ref<PlayerInput> playerInput;
};

/// Leaves for another scene when something on the layer "Player" enters its trigger.
class LoadSceneTrigger final : public Component, public ContactListener {
public:
    static void Describe(Schema<LoadSceneTrigger>& schema) {
        schema.Field("sceneName", &LoadSceneTrigger::sceneName).Names(Scenes::kKind).Required();
    }

private:
    void OnTriggerEnter(Collider& other) override {
        if (other.Object().Layer() == "Player") Scenes::Load(sceneName, SceneMode::Whole);
    }

    std::string sceneName;
};

/// These two only mark an object.
class PlayerController final : public Component {};
class CrashReportTester final : public Component {};

HEXFIEF_COMPONENT(PlayerInputer);
HEXFIEF_COMPONENT(ProtoInputManager);
HEXFIEF_COMPONENT(LoadSceneTrigger);
HEXFIEF_COMPONENT(PlayerController);
HEXFIEF_COMPONENT(CrashReportTester);

}  // namespace
}  // namespace hexfief
