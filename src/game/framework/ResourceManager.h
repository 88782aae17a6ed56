#pragma once

#include "game/framework/AddressableResource.h"

namespace hexfief {

/// Loads that call back in the next frame. What is loaded stays loaded.
class ResourceManager {
public:
    template <class T>
    using Callback = std::function<void(Loaded<T>)>;

    /// `onCompleted` gets the asset, or nothing after the failure has been logged, unless `owner` has gone by then.
    template <class T>
    static void LoadAsset(std::string key, Ref<Referable> owner, Callback<T> onCompleted) {
        Assets::Defer(WhileAlive(owner, [=] { Deliver<T>(key, "Key - " + key + "\n", onCompleted); }));
    }

    /// The same for an asset that a field names; one that names nothing never calls back.
    template <class T>
    static void LoadAsset(const Asset<T>& assetRef, Ref<Referable> owner, Callback<T> onCompleted) {
        const std::string key = assetRef.Address();
        if (!key.empty()) Assets::Defer(WhileAlive(owner, [=] { Deliver<T>(key, {}, onCompleted); }));
    }

    template <class T>
    static Sequence LoadAssetAsync(std::string key, Callback<T> onCompleted) {
        co_await NextFrame();
        Deliver<T>(key, "Key - " + key + "\n", onCompleted);
    }

    template <class T>
    static Sequence LoadAssetAsync(Asset<T> assetRef, Callback<T> onCompleted) {
        if (assetRef.Address().empty()) co_return;
        co_await NextFrame();
        Deliver<T>(assetRef.Address(), "Type - " + TypeName(typeid(T)) + "\n", onCompleted);
    }

    // A literal could also be read as an `Asset`.
    template <class T>
    static void LoadAsset(const char* key, Ref<Referable> owner, Callback<T> onCompleted) {
        LoadAsset<T>(std::string(key), owner, std::move(onCompleted));
    }
    template <class T>
    static Sequence LoadAssetAsync(const char* key, Callback<T> onCompleted) {
        return LoadAssetAsync<T>(std::string(key), std::move(onCompleted));
    }

private:
    template <class T>
    static void Deliver(const std::string& key, const std::string& subject, const Callback<T>& onCompleted) {
        // A template that merely lacks the component is no failure.
        using Stored = std::conditional_t<std::derived_from<T, Component>, GameObject, T>;
        Loaded<T> asset;
        try {
            if (!AddressableResource::TryLoad<Stored>(key)) throw std::runtime_error("no asset at '" + key + "'");
            asset = AddressableResource::TryLoad<T>(key);
        } catch (const std::exception& error) {
            Log::Error("[ResourceManager] Fail to Asset Load : \n" + subject + "Error Message - " + error.what() +
                       "\n");
        }
        if (onCompleted) onCompleted(asset);
    }
};

}  // namespace hexfief
