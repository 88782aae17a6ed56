#pragma once

#include "engine/core/Value.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Schema.h"
#include "engine/scene/Sequence.h"

namespace hexfief {

/// A piece of behaviour on an object. A subclass states its fields in a static `Describe(Schema<Self>&)` and is made
/// known to templates by `HEXFIEF_COMPONENT(Self)` in its source file.
/// An exception ends the one hook or sequence that raised it, and is logged.
class Component : public Referable {
public:
    static void Describe(Schema<Component>&) {}
    ~Component() override;

    GameObject& Object() const { return *object; }
    /// Another component of the same object.
    template <class T>
    Ref<T> Get() const {
        return object->Get<T>();
    }

    /// A disabled component gets no updates; its sequences and tweens run on.
    bool Enabled() const { return enabled; }
    void SetEnabled(bool value);
    bool IsActiveAndEnabled() const { return enabled && object->ActiveInHierarchy(); }

    /// Runs a sequence to its first wait, and from then on each frame. It ends when this component is destroyed.
    /// One that would stop when hidden does not start on an inactive object.
    SequenceHandle Run(Sequence sequence, WhenHidden whenHidden = WhenHidden::Stop);
    /// Calls back after that much scaled time, whether or not the object is hidden meanwhile.
    SequenceHandle After(float seconds, Action action);
    void StopAllSequences();

protected:
    /// Once, when the object is first active; before any `OnEnable` of the objects activated with it.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the first update.
    virtual void OnStart() {}
    virtual void OnDisable() {}
    /// Only after `OnCreate`.
    virtual void OnDestroy() {}
    /// These two reach every component that has been created, shown or not. Quit comes before disable and destroy.
    virtual void OnPause(bool /*paused*/) {}
    virtual void OnQuit() {}

private:
    friend class GameObject;
    friend class Scheduler;
    friend class TemplateBuilder;
    friend class World;

    enum Phase { kFixedUpdate, kUpdate, kLateUpdate, kPhaseCount };

    // A component that does not override one of these is never called for it again.
    virtual void OnFixedUpdate() { wants[kFixedUpdate] = false; }
    virtual void OnUpdate() { wants[kUpdate] = false; }
    virtual void OnLateUpdate() { wants[kLateUpdate] = false; }

    void CreateIfDue();
    void RefreshLiveness();
    void EndSequencesOfHidden();
    /// Runs the last hooks.
    void Retire();

    GameObject* object = nullptr;
    std::vector<Ref<SequenceTask>> sequences;
    bool enabled = true;
    // Prefixed, so that they are never mistaken for a subclass's own state.
    bool lifeCreated = false;
    bool lifeEnabled = false;
    bool lifeStarted = false;
    bool lifeRetired = false;
    bool wants[kPhaseCount] = {true, true, true};
    bool listed[kPhaseCount] = {};
};

/// Removes the component from its object at the end of the frame.
void DestroyComponent(Ref<Component> component);

/// A component class that templates can name.
struct ComponentType {
    std::string_view name;
    std::unique_ptr<Component> (*make)();
    const TypeSchema& (*schema)();

    template <class T>
    static bool Register(std::string_view name) {
        return Add(typeid(T),
                   {name, []() -> std::unique_ptr<Component> { return std::make_unique<T>(); }, &SchemaOf<T>});
    }
    static const ComponentType* Find(std::string_view name);
    /// Throws for a class that was never registered.
    static const ComponentType& Of(const Component& component);

private:
    static bool Add(const std::type_info& type, ComponentType entry);
};

#define HEXFIEF_COMPONENT(Type) \
    [[maybe_unused]] static const bool kRegistered##Type = ::hexfief::ComponentType::Register<Type>(#Type)

/// A call that content binds to an action of a component: "OnClickClose" looks on the object and then on each
/// ancestor, "Shop:OnClickBuy" on the object named; "OnClickTab(2)" passes an argument.
class Binding {
public:
    explicit operator bool() const { return bool(target); }
    /// Does nothing when nothing is bound.
    void operator()() const;

private:
    friend struct Codec<Binding>;

    Ref<Component> target;
    std::function<void(void*)> call;
};

template <>
struct Codec<Binding> {
    static void Read(const Json& json, Binding& binding, Reader& reader);
    static void Remap(Binding& binding, const CloneMap& clones) { RemapValue(binding.target, clones); }
};

/// Written as the name of, or a slash path to, the object; see `Reader::FindObject`.
template <class T>
struct Codec<Ref<T>> {
    static void Read(const Json& json, Ref<T>& ref, Reader& reader) {
        if (json.is_null()) {
            ref = {};
        } else if constexpr (std::is_same_v<T, GameObject>) {
            ref = reader.FindObject(json);
        } else {
            ref = reader.FindObject(json).template Get<T>();
            if (!ref) reader.Fail(json.dump() + " has no " + TypeName(typeid(T)));
        }
    }
    static void Remap(Ref<T>& ref, const CloneMap& clones) {
        if (const auto clone = clones.find(ref.Id()); clone != clones.end()) ref = Ref<T>::Unchecked(clone->second);
    }
};

}  // namespace hexfief
