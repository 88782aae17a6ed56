#pragma once

#include "engine/scene/World.h"

namespace hexfief {

/// A whole load destroys every scene but the kept objects before it creates the new one, which becomes the active one.
enum class SceneMode { Whole, Added };

/// A load or a removal under way. It moves on a stage at the start of each frame.
struct SceneLoad {
    /// From 0 to 1; it stands at 0.9 while the scene waits for `activate`.
    float progress = 0;
    /// Set it to let a scene that was loaded without activation come to life.
    bool activate = true;
    /// The scene has been read, or has failed.
    bool loaded = false;
    bool done = false;
    /// There is no such scene; that has been logged.
    bool failed = false;
};

namespace Scenes {

inline constexpr std::string_view kKind = "scene";

std::shared_ptr<SceneLoad> Load(std::string address, SceneMode mode, bool activate = true);
std::shared_ptr<SceneLoad> Unload(std::string address);
/// Loads at once: for start-up and tests, never from within a frame. Throws when there is no such scene.
void LoadNow(const std::string& address, SceneMode mode = SceneMode::Whole);
/// For the app.
void Step();
/// Whether the next `Step` builds a scene, which takes a while.
bool WillBuild();

bool IsLoaded(std::string_view address);
/// The top objects of a scene, active or not; none when it is not loaded.
std::vector<Ref<GameObject>> Roots(std::string_view address);
/// The scene that new objects without a parent go to.
std::string Active();
void SetActive(std::string_view address);
/// The scene an object is in; empty for a kept one.
std::string Of(GameObject& object);
/// Takes the object, with its children, out of its scene, so that it outlives whole loads.
void KeepAcrossLoads(GameObject& object);

/// An object by its slash path from the top of any scene.
Ref<GameObject> FindPath(std::string_view path);

/// These two walk every scene: not for each frame.
template <class T>
std::vector<Ref<T>> FindAll(Search search = Search::Active) {
    std::vector<Ref<T>> all;
    for (const auto& scene : Global<World>().AllScenes()) {
        const auto found = scene->GetAllInChildren<T>(search);
        all.insert(all.end(), found.begin(), found.end());
    }
    return all;
}

template <class T>
Ref<T> FindFirst(Search search = Search::Active) {
    for (const auto& scene : Global<World>().AllScenes()) {
        if (const auto found = scene->GetInChildren<T>(search)) return found;
    }
    return {};
}

}  // namespace Scenes
}  // namespace hexfief
