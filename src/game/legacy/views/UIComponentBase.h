#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

namespace hexfief {

/// Only `OnEnter` and `OnExit` are ever cast.
HEXFIEF_ENUM(UILifeCycle, None, Create, FirstRun, Enable, Disable, Frame, OnEnter, OnExit, Custom, AlramBadge);

/// Base of views, their children and popups: keeps things until it is closed or destroyed.
class UIComponentBase : public Component {
public:
    /// Anything that ends by being destroyed, such as a subscription.
    using Disposable = std::unique_ptr<Referable>;
    /// Shared, so that it can be told from others.
    using LifeHandler = std::shared_ptr<Action>;

    virtual void Close() { onClose.clear(); }
    // After destruction these two dispose of it at once.
    void OnCloseAddListener(Disposable disposable);
    void OnDestroyAddListener(Disposable disposable);

    void AddUILifeHandler(UILifeCycle life, const LifeHandler& onAction);
    void RemoveUILifeHandler(UILifeCycle life, const LifeHandler& onAction) { std::erase(lifeHandler[life], onAction); }
    /// A handler that fails is logged, and the others still run.
    void CastUILife(UILifeCycle life);

    Signal<> destroyed;

protected:
    void OnDestroy() override;

private:
    OrderedMap<UILifeCycle, std::vector<LifeHandler>> lifeHandler;
    bool isCalledDestroy = false;
    std::vector<Disposable> onDestroy, onClose;
};

/// Runs `work`, and logs `prefix` with the message of its failure. False when it failed.
bool Attempt(std::string_view prefix, const Action& work);

}  // namespace hexfief
