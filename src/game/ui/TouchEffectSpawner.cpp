#include "engine/input/Input.h"
#include "game/framework/EffectPool.h"
#include "game/ui/UIManager.h"

namespace hexfief {

/// Shows a small effect wherever a finger comes down.
class TouchEffectSpawner final : public PersistMonoSingleton<TouchEffectSpawner> {
public:
    static void Describe(Schema<TouchEffectSpawner>& schema) {
        schema.Field("prefabTouchEfx", &TouchEffectSpawner::prefabTouchEfx).Required();
    }

private:
    void OnUpdate() override {
        for (const Pointer& pointer : Global<Input>().Pointers()) {
            if (pointer.phase == PointerPhase::Began && UIManager::Exists()) Run(Show(pointer.position));
        }
    }

    Sequence Show(Vec2 at) {
        const Ref<GameObject> effect = pool.Take(prefabTouchEfx, UIManager::FxCanvas());
        effect->SetPosition({at, 0});
        effect->SetActive(true);
        // Unscaled, or the pool would grow with every tap in a menu that has frozen the game.
        co_await UnscaledSeconds(2);
        if (effect) effect->SetActive(false);
    }

    Prefab prefabTouchEfx;
    EffectPool pool;
};

HEXFIEF_COMPONENT(TouchEffectSpawner);

}  // namespace hexfief
