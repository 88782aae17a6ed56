#pragma once

#include "game/framework/extras/AssetHandles.h"

namespace hexfief {

/// A template that is loaded ahead of its use.
class PreloadPrefab {
public:
    /// `onFinished` runs after a failure too.
    void LoadAsync(Action onFinished);
    /// An active clone; nothing before the load.
    Ref<GameObject> Instantiate(Ref<GameObject> transRoot) const;
    void Release() { loaded.Release(); }

    template <class T>
    bool HasComponent() const {
        return loaded.IsValid() && loaded.Asset->Get<T>();
    }

    template <class T>
    Ref<T> InstantiateComponent(Ref<GameObject> parent) const {
        const auto clone = Instantiate(parent);
        return clone ? clone->Get<T>() : nullptr;
    }

    Prefab prefabRefer;
    /// What messages call it.
    std::string AssetName;

private:
    AsyncOperationHandleContainer<GameObject> loaded;
};

using OnSprite = std::function<void(std::shared_ptr<const Sprite>)>;

/// A sprite within an atlas, which it loads itself.
class AtlasSpriteRefer {
public:
    bool IsValid() const { return !spriteName.empty() && atlas.IsValid(); }
    std::shared_ptr<const Sprite> GetSprite() const { return IsValid() ? loadedSprite : nullptr; }
    void LoadAsync(OnSprite onLoaded);
    Sequence Load();
    void Release();

    /// The atlas's address.
    std::string atlasAsset;
    std::string spriteName;
    bool loadDone = false;

private:
    AsyncOperationHandleContainer<SpriteAtlas> atlas;
    std::shared_ptr<const Sprite> loadedSprite;
};

/// A sprite within an atlas that another loads: whoever sets the handle also sets `loadedSprite` and `loadDone`.
struct AtlasSpriteInfo : Referable {
    bool HasValidInfo() const { return !atlasAddress.empty() || !spriteName.empty(); }
    bool HasLiveHandle() const { return asyncAddressableHandle && asyncAddressableHandle->IsValid(); }
    bool NeedLoad() const { return !loadDone && HasValidInfo() && !HasLiveHandle(); }
    /// Never calls back while the sprite still needs a load.
    void LoadAsync(OnSprite onLoaded);
    void Release();

    std::string atlasAddress;
    std::string spriteName;
    bool loadDone = false;
    std::shared_ptr<const Sprite> loadedSprite;
    Ref<IAsyncAddressableHandle> asyncAddressableHandle;
};

}  // namespace hexfief
