#pragma once

#include <functional>
#include <vector>

#include "engine/core/Ref.h"

namespace hexfief {

/// A list of listeners, each of which ends with its owner. Listeners may connect, disconnect and destroy while it is
/// being emitted: an emission calls those that were connected when it began and whose owners still live.
template <class... Args>
class Signal {
public:
    void Connect(Ref<Referable> owner, std::function<void(Args...)> listener) {
        std::erase_if(connections, [](const Connection& c) { return !c.owner; });
        connections.push_back({owner, std::move(listener)});
    }

    template <class Owner, class Class>
    void Connect(Owner* owner, void (Class::*method)(Args...)) {
        Connect(owner, [owner, method](Args... args) { (owner->*method)(args...); });
    }

    /// Removes every listener of that owner.
    void Disconnect(Ref<Referable> owner) {
        std::erase_if(connections, [owner](const Connection& c) { return c.owner == owner; });
    }

    void Clear() { connections.clear(); }
    bool Empty() const { return connections.empty(); }

    void Emit(Args... args) const {
        for (const Connection& connection : std::vector(connections)) {
            if (connection.owner) connection.listener(args...);
        }
    }

private:
    struct Connection {
        Ref<Referable> owner;
        std::function<void(Args...)> listener;
    };

    std::vector<Connection> connections;
};

}  // namespace hexfief
