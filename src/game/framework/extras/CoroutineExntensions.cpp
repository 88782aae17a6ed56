/*
 * Runs sequences on one persistent object, created on first use, which also counts fixed steps so
 * that a wait can tell when the next one has happened.
 */
#include "game/framework/extras/CoroutineExntensions.h"

#include "game/framework/Singleton.h"

namespace hexfief::CoroutineExntensions {
namespace {

class MainThreadRunner final : public PersistMonoSingleton<MainThreadRunner> {
public:
    int64_t fixedSteps = 0;

private:
    void OnFixedUpdate() override { ++fixedSteps; }
};

Ref<MainThreadRunner> Runner() {
    if (MainThreadRunner::Exists()) return MainThreadRunner::Inst();
    return GameObject::Create("MainThreadRunner")->Add<MainThreadRunner>();
}

Sequence ThenCall(Sequence sequence, Action onFinished) {
    co_await sequence;
    if (onFinished) onFinished();
}

}  // namespace

Wait WaitForFixedUpdate() {
    // If the count is 7 when the wait begins, it ends once the count reaches 8.
    return Until([runner = Runner(), before = Runner()->fixedSteps] { return runner->fixedSteps > before; });
}

SequenceHandle RunCoroutine(Sequence self, Action onFinished) {
    return Runner()->Run(ThenCall(std::move(self), std::move(onFinished)));
}

}  // namespace hexfief::CoroutineExntensions
