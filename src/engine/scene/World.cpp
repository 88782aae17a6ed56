/*
 * Owns the scene trees and runs the lives of their components. A component that comes to life
 * waits in a list until its start hook has run, then joins the list of each phase it wants.
 * Destruction is deferred: doomed things queue up until `DestroyDoomed` gives them their last
 * hooks and frees them. Hooks may change these lists at any moment, hence the loops by index and
 * the queues that are swapped out before use.
 */
#include "engine/scene/World.h"

#include "engine/core/Log.h"

namespace hexfief {

World::World() : backstage(new GameObject()) {
    backstage->activeSelf = false;
    NewScene("");
}

GameObject& World::NewScene(std::string name) {
    GameObject& scene = *scenes.emplace_back(new GameObject());
    scene.name = std::move(name);
    scene.activeInHierarchy = true;
    return scene;
}

GameObject& World::SceneOf(GameObject& object) { return object.parent ? SceneOf(*object.parent) : object; }

void World::AddScene(const std::string& name, GameObject& built, bool makeActive) {
    // Pins the current active scene before the list grows, so that the added one cannot take its
    // place.
    if (!activeScene && !makeActive) activeScene = ActiveScene();
    GameObject& scene = NewScene(name);
    if (makeActive) activeScene = scene;
    for (const auto& top : built.Children()) top->MoveUnder(scene);
    built.Detach();
    // Cleared so that the refresh starts from an inactive scene, with all its top objects already
    // in place.
    scene.activeInHierarchy = false;
    scene.RefreshActivity();
}

// The scene must be in the list. It is destroyed on return, after the list and `activeScene` have
// let go of it.
void World::RemoveScene(GameObject& scene) {
    Retire(scene);
    const auto place = std::ranges::find(scenes, &scene, &std::unique_ptr<GameObject>::get);
    const auto removed = std::move(*place);
    scenes.erase(place);
    // What is left of the whole load takes over, not another added scene.
    if (activeScene == &scene) activeScene = *scenes[std::min<size_t>(1, scenes.size() - 1)];
}

void World::Enlist(Component& component) {
    if (!component.lifeStarted) return unstarted.push_back(component);
    for (int phase = 0; phase < Component::kPhaseCount; ++phase) {
        // `listed` keeps a component that is enabled repeatedly from getting two updates in a
        // phase.
        if (component.wants[phase] && !std::exchange(component.listed[phase], true))
            updated[phase].push_back(component);
    }
}

void World::StartPending() {
    // By index: a start hook may bring more components to life.
    for (size_t i = 0; i < unstarted.size(); ++i) {
        Component* component = unstarted[i].Ptr();
        // A disabled component is dropped without being marked as started, so it can be enlisted
        // again later. The mark must be set before `Enlist`, which would otherwise put the
        // component back in this list.
        if (!component || !component->lifeEnabled || std::exchange(component->lifeStarted, true)) continue;
        Enlist(*component);
        Guard([component] { component->OnStart(); });
    }
    unstarted.clear();
}

void World::RunPhase(Component::Phase phase, void (Component::*hook)()) {
    StartPending();
    auto& list = updated[phase];
    // Components that join during the pass have their first turn in the next one.
    for (size_t i = 0, count = list.size(); i < count; ++i) {
        Component* component = list[i].Ptr();
        if (component && component->lifeEnabled) Guard([&] { (component->*hook)(); });
    }
    std::erase_if(list, [phase](const Ref<Component>& component) {
        if (!component) return true;
        // Clearing the flag along with the entry lets `Enlist` add the component again.
        component->listed[phase] = component->lifeEnabled && component->wants[phase];
        return !component->listed[phase];
    });
}

void World::Doom(GameObject& object) {
    if (!std::exchange(object.doomed, true)) doomedObjects.push_back(object);
}

void World::Doom(Component& component) { doomedComponents.push_back(component); }

void World::Retire(GameObject& object) {
    object.doomed = true;
    // A last hook may add to the tree, and what it adds gets its last hooks too.
    for (bool more = true; more;) {
        more = false;
        for (const auto& component : object.GetAllInChildren<Component>(Search::All)) {
            // A hook may have moved the component out of the tree being retired.
            if (component->lifeRetired || !component->Object().IsWithin(object)) continue;
            component->Retire();
            more = true;
        }
    }
}

void World::DestroyDoomed() {
    // Last hooks may doom more, so this repeats until both queues are empty.
    while (!doomedObjects.empty() || !doomedComponents.empty()) {
        for (const auto& component : std::exchange(doomedComponents, {})) {
            // Already gone, for instance because it was doomed twice.
            if (!component) continue;
            component->Retire();
            auto& owned = component->Object().components;
            const auto place = std::ranges::find(owned, component.Ptr(), &std::unique_ptr<Component>::get);
            const auto removed = std::move(*place);
            owned.erase(place);
        }
        for (const auto& object : std::exchange(doomedObjects, {})) {
            if (!object) continue;
            Retire(*object);
            object->Detach();
        }
    }
}

void World::TellAll(const std::function<void(Component&)>& tell) {
    for (size_t i = 0; i < scenes.size(); ++i) {
        for (const auto& component : scenes[i]->GetAllInChildren<Component>(Search::All)) {
            if (component->lifeCreated) Guard([&] { tell(*component); });
        }
    }
}

void World::Pause(bool paused) {
    TellAll([paused](Component& component) { component.OnPause(paused); });
}

void World::Quit() {
    // Everyone is told while all scenes still stand. The first scene and the backstage are emptied
    // last.
    TellAll([](Component& component) { component.OnQuit(); });
    while (scenes.size() > 1) RemoveScene(*scenes.back());
    for (GameObject* holder : {&KeptScene(), backstage.get()}) {
        Retire(*holder);
        while (holder->ChildCount() > 0) holder->children.back()->Detach();
    }
}

}  // namespace hexfief
