#pragma once

#include "engine/scene/Scenes.h"

namespace hexfief {

/// Base of a manager that ends with its scene: `class FxManager final : public MonoSingleton<FxManager>`.
/// An override of one of its three hooks calls the base's, as a rule first.
template <class Manager>
class MonoSingleton : public Component {
public:
    /// Nothing while none is registered, and once the app has begun to quit.
    static Ref<Manager> Inst() {
        const auto& registration = Global<Registration>();
        return registration.isApplicationQutting ? nullptr : Ref<Manager>::Unchecked(registration.inst);
    }
    static bool Exists() { return bool(Inst()); }

protected:
    /// A second manager of the type removes itself at the end of the frame; until then its hooks run as usual.
    void OnCreate() override {
        if (auto& inst = Global<Registration>().inst) {
            DestroyComponent(this);
        } else {
            inst = this;
        }
    }
    /// Only the registered one unregisters: the duplicate that removes itself must not leave the scene's manager
    /// unreachable.
    void OnDestroy() override {
        if (IsRegistered()) Global<Registration>().inst = nullptr;
    }
    void OnQuit() override { Global<Registration>().isApplicationQutting = true; }

    /// False for a duplicate.
    bool IsRegistered() const { return Global<Registration>().inst == this; }

private:
    struct Registration {
        Ref<Component> inst;
        bool isApplicationQutting = false;
    };
};

/// Base of a manager whose object outlives scene loads.
template <class Manager>
class PersistMonoSingleton : public MonoSingleton<Manager> {
protected:
    void OnCreate() override {
        MonoSingleton<Manager>::OnCreate();
        if (this->IsRegistered()) Scenes::KeepAcrossLoads(this->Object());
    }
};

/// Base of a plain object that is made on first use.
template <class Manager>
class Singleton {
public:
    static Manager& Inst() {
        auto& instance = Global<LazyInstance>().instance;
        if (!instance) instance = std::make_unique<Manager>();
        return *instance;
    }
    static bool Exists() { return Global<LazyInstance>().instance != nullptr; }
    static void ReleaseInstance() { Global<LazyInstance>().instance.reset(); }

protected:
    Singleton() = default;

private:
    struct LazyInstance {
        std::unique_ptr<Manager> instance;
    };
};

}  // namespace hexfief
