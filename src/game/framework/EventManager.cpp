/*
 * Delivers each game event to the registered listeners in order, over a list that can be changed
 * while a broadcast walks it.
 */
#include "game/framework/EventManager.h"

namespace hexfief {

HEXFIEF_COMPONENT(EventManager);

void EventManager::RequestEvent(GameEvent gameEvent, Values values) {
    if (!Exists()) return;
    const std::shared_ptr<const Listeners> atStart = Inst()->listeners;
    for (const auto& listener : *atStart) {
        // A target can die during the broadcast, so each is tested just before its call.
        if (listener->target) listener->call(gameEvent, values);
    }
}

void EventManager::Add(Listener listener) {
    if (!Exists()) return;
    Remove(listener.target, listener.method);
    Inst()->ListenersToChange().push_back(std::make_shared<Listener>(std::move(listener)));
}

void EventManager::Remove(Ref<const Referable> target, MethodId method) {
    if (!Exists()) return;
    std::erase_if(Inst()->ListenersToChange(), [&](const auto& listener) {
        // Listeners whose target has died are swept out here too.
        return !listener->target || (listener->target == target && listener->method == method);
    });
}

EventManager::Listeners& EventManager::ListenersToChange() {
    // One count is this member's own; more means that a broadcast holds the list.
    if (listeners.use_count() > 1) listeners = std::make_shared<Listeners>(*listeners);
    return *listeners;
}

}  // namespace hexfief
