/*
 * Queues scene loads and removals and carries them out step by step. `Load` and `Unload` add a
 * request and return its shared state; `Step` hands each open request to `Advance`. A load takes
 * at least two steps, one to build the scene and a later one to put it in the world once
 * `activate` is set. `LoadNow` does both at once, outside the queue.
 */
#include "engine/scene/Scenes.h"

#include "engine/core/Format.h"
#include "engine/scene/TemplateBuilder.h"

namespace hexfief::Scenes {
namespace {

constexpr float kProgressWhenRead = 0.9f;

struct Request {
    std::string address;
    /// None for a removal.
    std::optional<SceneMode> mode;
    // Shared with the caller, who can still read the outcome after the request is gone.
    std::shared_ptr<SceneLoad> state = std::make_shared<SceneLoad>();
    Ref<GameObject> built;
};

struct Requests {
    std::vector<Request> open;
};

GameObject* FindScene(std::string_view address) {
    for (const auto& scene : Global<World>().AllScenes()) {
        // An empty address finds nothing, even if a scene has an empty name.
        if (!address.empty() && scene->Name() == address) return scene.get();
    }
    return nullptr;
}

GameObject& Build(const std::string& address) {
    const auto document = Assets::ReadData(kKind, address);
    if (!document) throw std::runtime_error(Format("there is no scene '{0}'", address));
    Reader reader(address);
    return TemplateBuilder::Build(*document, reader);
}

void Activate(const std::string& address, GameObject& built, SceneMode mode) {
    // For `Whole`, scenes are removed from the back until the first one is left. The new scene is
    // added afterwards, so the loop cannot take it.
    World& world = Global<World>();
    while (mode == SceneMode::Whole && world.AllScenes().size() > 1) world.RemoveScene(*world.AllScenes().back());
    world.AddScene(address, built, mode == SceneMode::Whole);
}

void Advance(Request& request) {
    SceneLoad& state = *request.state;
    if (!request.mode) {
        // Removing a scene that is not there also counts as done.
        if (GameObject* scene = FindScene(request.address)) Global<World>().RemoveScene(*scene);
    } else if (!std::exchange(state.loaded, true)) {
        // If the build throws, `built` is never assigned, and the empty handle marks the failure.
        Guard([&] { request.built = Build(request.address); });
        state.progress = kProgressWhenRead;
        state.failed = !request.built;
        // A built scene waits for a later step, while a failed one falls through and is finished
        // now, with `failed` and `done` both set.
        if (!state.failed) return;
    } else if (state.activate) {
        Activate(request.address, *request.built, *request.mode);
    } else {
        // Not activated yet, so the request stays open and is asked again at the next step.
        return;
    }
    state.progress = 1;
    state.done = true;
}

}  // namespace

std::shared_ptr<SceneLoad> Load(std::string address, SceneMode mode, bool activate) {
    const auto state = Global<Requests>().open.emplace_back(std::move(address), mode).state;
    state->activate = activate;
    return state;
}

std::shared_ptr<SceneLoad> Unload(std::string address) {
    // Without a mode, the request is a removal.
    return Global<Requests>().open.emplace_back(std::move(address)).state;
}

void LoadNow(const std::string& address, SceneMode mode) { Activate(address, Build(address), mode); }

void Step() {
    auto& open = Global<Requests>().open;
    // The list is taken out first because hooks run by `Advance` may call `Load` or `Unload`, and
    // adding to a vector during the loop could move its elements.
    auto current = std::exchange(open, {});
    for (Request& request : current) Advance(request);
    std::erase_if(current, [](const Request& request) { return request.state->done; });
    // Unfinished requests go back in front of new ones: if A finishes and B waits while C is
    // added, the list becomes B, C.
    open.insert(open.begin(), current.begin(), current.end());
}

bool WillBuild() {
    // Removals, and loads already built and waiting for `activate`, do not count.
    return std::ranges::any_of(Global<Requests>().open,
                               [](const Request& request) { return request.mode && !request.state->loaded; });
}

bool IsLoaded(std::string_view address) { return FindScene(address) != nullptr; }

std::vector<Ref<GameObject>> Roots(std::string_view address) {
    const GameObject* scene = FindScene(address);
    return scene ? scene->Children() : std::vector<Ref<GameObject>>();
}

std::string Active() { return Global<World>().ActiveScene().Name(); }

void SetActive(std::string_view address) {
    if (GameObject* scene = FindScene(address)) Global<World>().SetActiveScene(*scene);
}

std::string Of(GameObject& object) { return World::SceneOf(object).Name(); }

// Becomes a top object of the kept scene, leaving any parent it had, and keeps its place in the
// world.
void KeepAcrossLoads(GameObject& object) { object.SetParent(Global<World>().KeptScene()); }

Ref<GameObject> FindPath(std::string_view path) {
    for (const auto& scene : Global<World>().AllScenes()) {
        // The path starts at a top object, without the scene's name, and the first scene that has
        // it wins.
        if (const auto found = scene->Find(path)) return found;
    }
    return {};
}

}  // namespace hexfief::Scenes
