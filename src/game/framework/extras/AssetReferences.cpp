/*
 * Loads prefabs and atlas sprites through the asset holders and passes the results to callbacks. A
 * prefab must finish loading before clones can be made. AtlasSpriteRefer owns its atlas and keeps
 * the sprite taken from it, while AtlasSpriteInfo waits for another loader to fill in its fields.
 * For both, loadDone means the answer is settled, even if it is null.
 */
#include "game/framework/extras/AssetReferences.h"

namespace hexfief {
namespace {

// An info destroyed during the wait also ends it, and onLoaded is then not called.
Sequence DeliverWhenDone(Ref<AtlasSpriteInfo> info, OnSprite onLoaded) {
    co_await Until([info] { return !info || info->loadDone; });
    if (info) onLoaded(info->loadedSprite);
}

}  // namespace

void PreloadPrefab::LoadAsync(Action onFinished) {
    if (!onFinished) onFinished = [] {};
    if (!prefabRefer) {
        NDebug::LogError("Asset is null " + AssetName);
        return onFinished();
    }
    loaded.Load(prefabRefer.Address(), [name = AssetName, onFinished](Ref<GameObject> asset) {
        if (!asset) NDebug::LogError("AssetLoadFailed - " + name);
        onFinished();
    });
}

Ref<GameObject> PreloadPrefab::Instantiate(Ref<GameObject> transRoot) const {
    if (!loaded.IsValid()) return {};
    const auto clone = hexfief::Instantiate(loaded.Asset, transRoot);
    clone->SetActive(true);
    return clone;
}

void AtlasSpriteRefer::LoadAsync(OnSprite onLoaded) {
    if (!onLoaded) onLoaded = [](auto) {};
    if (atlasAsset.empty() || spriteName.empty()) loadDone = true;
    if (loadDone) return onLoaded(loadedSprite);
    atlas.Load(atlasAsset, [this, onLoaded](Loaded<SpriteAtlas> loaded) {
        loadedSprite = loaded ? loaded->GetSprite(spriteName) : nullptr;
        loadDone = true;
        onLoaded(loadedSprite);
    });
}

Sequence AtlasSpriteRefer::Load() {
    // The flag is shared so that the callback can still write to it if this sequence is stopped
    // first.
    const auto done = std::make_shared<bool>();
    LoadAsync([done](auto) { *done = true; });
    co_await Until([done] { return *done; });
}

void AtlasSpriteRefer::Release() {
    // Releasing the atlas answers waiting requests with null, and their callback sets loadDone.
    // The flag must therefore be cleared afterwards, or the next LoadAsync would return null
    // without loading.
    atlas.Release();
    loadedSprite = nullptr;
    loadDone = false;
}

void AtlasSpriteInfo::LoadAsync(OnSprite onLoaded) {
    if (!HasValidInfo()) return onLoaded(nullptr);
    if (!NeedLoad()) CoroutineExntensions::RunCoroutine(DeliverWhenDone(this, std::move(onLoaded)));
}

void AtlasSpriteInfo::Release() {
    if (asyncAddressableHandle) {
        asyncAddressableHandle->Release();
        loadedSprite = nullptr;
    }
    loadDone = false;
}

}  // namespace hexfief
