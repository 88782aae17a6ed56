#pragma once

#include <optional>

#include "game/framework/AddressableResource.h"
#include "game/framework/NDebug.h"

namespace hexfief {

namespace AddressableKeys {

inline constexpr const char* ADDRESS_RESOURCE_MANAGER = "Resource/Common";
inline std::string AtlasAddress(const std::string& name) { return "Atlas/" + name + ".spriteatlasv2"; }

}  // namespace AddressableKeys

/// The right to unload what a load has brought in. It is empty after a failure.
class LoadHandle {
public:
    LoadHandle() = default;

    template <class T>
    static LoadHandle Of(const std::string& address) {
        return LoadHandle(std::derived_from<T, Referable> ? Action([address] { ReleaseTemplate(address); })
                                                          : Action([address] { Assets::Release<T>(address); }));
    }

    bool IsValid() const { return bool(release); }
    void Release() {
        if (release) std::exchange(release, {})();
    }

private:
    explicit LoadHandle(Action release) : release(std::move(release)) {}

    Action release;
};

/// The loads that the game does not use. Each sequence takes a frame, and ends after its callback.
namespace AddressableResource {

template <class T>
using OnLoadedWithHandle = std::function<void(Loaded<T>, LoadHandle)>;

template <class T>
Sequence LoadAssetAsync(std::string address, OnLoadedWithHandle<T> onEnd) {
    Loaded<T> asset;
    if (!address.empty()) {
        co_await NextFrame();
        try {
            asset = TryLoad<T>(address);
        } catch (const std::exception& error) {
            LogBroken("LoadAssetOp", address, error);
            throw;
        }
        if (!asset) NDebug::LogErrorFormat("Not exist Asset Address Failed: {0}", address);
    }
    if (onEnd) onEnd(asset, asset ? LoadHandle::Of<T>(address) : LoadHandle());
}

/// At once when the reference holds its asset already. One that names nothing and holds nothing fails like one that
/// names a missing asset, with its line in the log.
template <class T>
Sequence LoadAssetAsync(Asset<T> assetReference, std::function<void(Loaded<T>)> onEnd) {
    const std::string address = assetReference.Address();
    Loaded<T> asset;
    if (address.empty()) {
        // An asset made while the game runs is held without an address.
        asset = assetReference.Shared();
        if (!asset) LogMissing(address);
    } else {
        if (!Global<Assets::Cache<T>>().loaded.contains(address)) co_await NextFrame();
        asset = LoadAsset<T>(address);
    }
    if (onEnd) onEnd(asset);
}

/// Hands on a clone of a template, and any other asset as it is. A failed load calls back too, with nothing, as every
/// other load here does: a caller that waits for its answer must not wait for ever.
template <class T>
Sequence InstantiatePrefabAsync(std::string address, OnLoadedWithHandle<T> onEnd) {
    return LoadAssetAsync<T>(std::move(address), [onEnd](Loaded<T> asset, LoadHandle handle) {
        if constexpr (std::derived_from<T, Referable>) {
            if (asset) asset = Instantiate(asset);
        }
        if (onEnd) onEnd(asset, handle);
    });
}

inline constexpr std::string_view kTextKind = "text";
using OnText = std::function<void(std::optional<std::string>)>;

/// `isSkipErr` keeps a missing text out of the log.
Sequence LoadTextStringAsync(std::string path, bool isSkipErr, OnText onEnd);
/// For these two an empty text is nothing.
Sequence LoadTextBytesAsync(std::string path, bool isSkipErr, OnText onEnd);
std::optional<std::string> LoadTextBytesWaitCompletion(const std::string& path);

}  // namespace AddressableResource
}  // namespace hexfief
