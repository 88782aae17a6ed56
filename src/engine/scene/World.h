#pragma once

#include <array>

#include "engine/scene/Component.h"

namespace hexfief {

/// Owns every object and runs the components' hooks. Game code goes through `Scenes` and `Destroy`.
/// Each scene is an unseen object, named by its address, whose children are the scene's top objects.
class World {
public:
    World();

    static GameObject& SceneOf(GameObject& object);
    /// The kept scene comes first, then the others in the order they were loaded.
    const std::vector<std::unique_ptr<GameObject>>& AllScenes() const { return scenes; }
    /// The objects that outlive whole loads.
    GameObject& KeptScene() const { return *scenes.front(); }
    /// Where new objects without a parent go.
    GameObject& ActiveScene() const { return activeScene ? *activeScene : *scenes.back(); }
    void SetActiveScene(GameObject& scene) { activeScene = scene; }
    /// Never active: it holds the templates, and objects on their way in or out.
    GameObject& Backstage() const { return *backstage; }

    /// Makes a scene of the children of a built document, and brings it to life.
    void AddScene(const std::string& name, GameObject& built, bool makeActive);
    /// At once; only between frames.
    void RemoveScene(GameObject& scene);

    void Enlist(Component& component);
    void Doom(GameObject& object);
    void Doom(Component& component);

    // The steps of a frame.
    void FixedUpdate() { RunPhase(Component::kFixedUpdate, &Component::OnFixedUpdate); }
    void Update() { RunPhase(Component::kUpdate, &Component::OnUpdate); }
    void LateUpdate() { RunPhase(Component::kLateUpdate, &Component::OnLateUpdate); }
    void DestroyDoomed();

    void Pause(bool paused);
    /// Tells every component, then destroys everything.
    void Quit();

private:
    static void Retire(GameObject& object);
    GameObject& NewScene(std::string name);
    void StartPending();
    void RunPhase(Component::Phase phase, void (Component::*hook)());
    void TellAll(const std::function<void(Component&)>& tell);

    std::unique_ptr<GameObject> backstage;
    std::vector<std::unique_ptr<GameObject>> scenes;
    Ref<GameObject> activeScene;
    std::vector<Ref<Component>> unstarted;
    std::array<std::vector<Ref<Component>>, Component::kPhaseCount> updated;
    std::vector<Ref<GameObject>> doomedObjects;
    std::vector<Ref<Component>> doomedComponents;
};

}  // namespace hexfief
