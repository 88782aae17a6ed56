#pragma once

#include <array>
#include <bit>

#include "game/framework/Singleton.h"
#include "game/tables/GameEvent.h"

namespace hexfief {

/// The synchronous event bus. Every listener hears every event, oldest listener first, and switches on the id:
///
///     EventManager::AddEventListener(this, &Tile::OnGameEvent);    // void OnGameEvent(GameEvent, const Values&)
///     EventManager::RequestEvent(GameEvent::ResourceChanged, {ResourceType::Gold});
///
/// Without a manager, as while the app quits, these calls do nothing, so nobody needs to test `Exists` first.
class EventManager final : public PersistMonoSingleton<EventManager> {
public:
    /// A listener ends with its target. Adding it again moves it last.
    template <class Target, class Method>
    static void AddEventListener(Target* target, Method method) {
        Add({target, std::bit_cast<MethodId>(method),
             [target, method](GameEvent gameEvent, Values& values) { (target->*method)(gameEvent, values); }});
    }
    template <class Method>
    static void RemoveEventListener(const Referable* target, Method method) {
        Remove(target, std::bit_cast<MethodId>(method));
    }

    /// Calls those who listen now, even one that is removed meanwhile. A listener's exception ends the broadcast and
    /// reaches the caller.
    static void RequestEvent(GameEvent gameEvent, Values values = {});

private:
    using MethodId = std::array<std::byte, sizeof(void (EventManager::*)())>;

    struct Listener {
        Ref<const Referable> target;
        MethodId method;
        std::function<void(GameEvent, Values&)> call;
    };
    using Listeners = std::vector<std::shared_ptr<const Listener>>;

    static void Add(Listener listener);
    static void Remove(Ref<const Referable> target, MethodId method);
    Listeners& ListenersToChange();

    /// Shared with the broadcasts under way, and copied only when it changes during one.
    std::shared_ptr<Listeners> listeners = std::make_shared<Listeners>();
};

}  // namespace hexfief
