/*
 * Runs the life of components, keeps the registry of their classes and resolves the actions that
 * content binds to. CreateIfDue, RefreshLiveness and Retire share the `life` flags, which decide
 * the hooks that are due: create before enable, disable before destroy. Each flag is set before
 * its hook runs, so a hook that calls back into the component finds the new state and does not run
 * twice.
 */
#include "engine/scene/Component.h"

#include <typeindex>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/World.h"

namespace hexfief {
namespace {

struct Registry {
    std::unordered_map<std::type_index, ComponentType> byType;
    std::unordered_map<std::string_view, ComponentType> byName;
};

// Built on first use, because components register during static initialisation, whose order across
// source files is not fixed.
Registry& Types() {
    static Registry registry;
    return registry;
}

// The parameters are taken by value, so they live in the coroutine and outlast the wait.
Sequence CallAfter(float seconds, Action action) {
    co_await Seconds(seconds);
    action();
}

}  // namespace

Component::~Component() { StopAllSequences(); }

void Component::SetEnabled(bool value) {
    if (std::exchange(enabled, value) != value) RefreshLiveness();
}

SequenceHandle Component::Run(Sequence sequence, WhenHidden whenHidden) {
    if (whenHidden == WhenHidden::Stop && !object->ActiveInHierarchy()) return {};
    return SequenceHandle(Global<Scheduler>().Start(*this, std::move(sequence), whenHidden));
}

SequenceHandle Component::After(float seconds, Action action) {
    return Run(CallAfter(seconds, std::move(action)), WhenHidden::Continue);
}

void Component::StopAllSequences() {
    // The list is emptied first, so that changes to `sequences` during a Stop cannot disturb the
    // loop.
    for (const auto& task : std::exchange(sequences, {})) SequenceHandle(task).Stop();
}

void Component::EndSequencesOfHidden() {
    for (const auto& task : std::vector(sequences)) {
        if (task && task->whenHidden == WhenHidden::Stop) task->Stop();
    }
}

void Component::CreateIfDue() {
    if (lifeCreated || lifeRetired || !object->ActiveInHierarchy()) return;
    lifeCreated = true;
    Guard([this] { OnCreate(); });
}

// Calls a hook only when the state really changes: enabling a component on an inactive object does
// nothing yet. If OnEnable disables its own component, OnDisable runs inside that call.
void Component::RefreshLiveness() {
    const bool live = lifeCreated && !lifeRetired && IsActiveAndEnabled();
    if (std::exchange(lifeEnabled, live) == live) return;
    if (live) Global<World>().Enlist(*this);
    Guard([&] { live ? OnEnable() : OnDisable(); });
}

void Component::Retire() {
    if (std::exchange(lifeRetired, true)) return;
    // With `lifeRetired` set the component no longer counts as live, so this runs OnDisable if it
    // was enabled. Sequences are stopped last, which also catches those the final hooks start.
    RefreshLiveness();
    if (lifeCreated) Guard([this] { OnDestroy(); });
    StopAllSequences();
}

void DestroyComponent(Ref<Component> component) {
    if (component) Global<World>().Doom(*component);
}

bool ComponentType::Add(const std::type_info& type, ComponentType entry) {
    // Thrown during static initialisation, this ends the program before main.
    if (!Types().byName.emplace(entry.name, entry).second) {
        throw std::logic_error(Format("two components are named {0}", entry.name));
    }
    return Types().byType.emplace(type, entry).second;
}

const ComponentType* ComponentType::Find(std::string_view name) {
    const auto found = Types().byName.find(name);
    return found == Types().byName.end() ? nullptr : &found->second;
}

const ComponentType& ComponentType::Of(const Component& component) {
    // Looks up the object's actual class, so a subclass needs its own registration even if its
    // base has one.
    const auto found = Types().byType.find(typeid(component));
    if (found == Types().byType.end()) throw std::logic_error(TypeName(typeid(component)) + " is not registered");
    return found->second;
}

void Binding::operator()() const {
    // The cast gives the address of the whole object, which may differ from that of its Component
    // part in a class with several bases.
    if (target) call(dynamic_cast<void*>(target.Ptr()));
}

// "Shop:OnClickTab(2)" is taken apart from the end: the argument 2 first, then the object Shop,
// which leaves OnClickTab. The argument has to go first, or a colon inside it would be taken for
// the end of an object's name.
void Codec<Binding>::Read(const Json& json, Binding& binding, Reader& reader) {
    binding = {};
    std::string name = reader.Read<std::string>(json);
    if (name.empty()) return;

    Json argument;
    if (const size_t open = name.find('('); open != name.npos && name.ends_with(')')) {
        const std::string text = name.substr(open + 1, name.size() - open - 2);
        // An argument that is not valid JSON is passed as text, so (2) is a number and (blue) a
        // string.
        argument = Json::accept(text) ? Json::parse(text) : Json(text);
        name.resize(open);
    }
    Ref<GameObject> object = reader.Owner();
    const size_t colon = name.find(':');
    if (colon != name.npos) {
        object = reader.FindObject(name.substr(0, colon));
        name.erase(0, colon + 1);
    }

    // Climbs to the parents only when no object was named. The first component found with the
    // action wins.
    for (; object; object = colon == name.npos ? object->Parent() : nullptr) {
        for (const auto& component : object->Components()) {
            if (const auto* action = ComponentType::Of(*component).schema().FindAction(name)) {
                binding.target = *component;
                binding.call = action->bind(argument, reader);
                return;
            }
        }
    }
    reader.Fail(Format("unknown action {0}", json.dump()));
}

}  // namespace hexfief
