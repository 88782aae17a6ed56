#pragma once

#include "engine/ui/Image.h"
#include "game/framework/extras/AddressableLoads.h"
#include "game/framework/extras/CoroutineExntensions.h"

// Holders of what has been loaded by address. None counts references: a release takes effect at once. A holder may be
// destroyed while it loads; the load then tells nobody.
namespace hexfief {

class IAsyncAddressableHandle : public Referable {
public:
    /// Whether an asset is held.
    virtual bool IsValid() const = 0;
    /// Whether what is held can be used.
    virtual bool IsValidInstance() const { return IsValid(); }
    virtual void Release() = 0;
};

/// One asset. Requests for it that come while it loads share that load.
template <class T>
class AsyncOperationHandleContainer : public IAsyncAddressableHandle {
public:
    using OnEnd = std::function<void(Loaded<T>)>;

    bool IsLoadPending() const { return isPended; }
    bool IsValid() const override { return Asset && handle.IsValid(); }

    /// Takes over a load that has ended.
    void Adopt(std::string address, Loaded<T> asset, LoadHandle loadHandle) {
        Address = std::move(address);
        Asset = asset;
        handle = std::move(loadHandle);
    }

    /// Joins those who wait for the load under way, or else for the next.
    void SetOnPendedAction(OnEnd onAction) {
        if (onAction) onPended.push_back(std::move(onAction));
    }

    void Load(std::string address, OnEnd onEnd) { CoroutineExntensions::RunCoroutine(LoadAsync(address, onEnd)); }

    /// Loads `Address`; `address` stands in only when that is empty. The load goes on if this sequence is stopped.
    Sequence LoadAsync(std::string address, OnEnd onEnd = {}) {
        if (Address.empty()) Address = address;
        if (isPended && !address.empty() && address != Address) {
            NDebug::LogErrorFormat("Load pended AsyncHandleContainer instance : {0} != {1}", address, Address);
            if (onEnd) onEnd({});
            co_return;
        }
        SetOnPendedAction(onEnd);
        if (std::exchange(isPended, true)) co_return;

        const auto keep = WhileAlive(this, [this, load = ++loads](Loaded<T> asset, LoadHandle loadHandle) {
            if (load != loads) return;
            Adopt(Address, asset, loadHandle);
            Finish(asset);
        });
        co_await CoroutineExntensions::RunCoroutine(
            AddressableResource::LoadAssetAsync<T>(Address, AddressableResource::OnLoadedWithHandle<T>(keep)));
    }

    /// Those who wait for a load are given nothing, and that load is forgotten. A failure of one of them is logged
    /// here as after a load, rather than lost unseen.
    void Release() override {
        ++loads;
        handle.Release();
        Asset = {};
        Finish({});
    }

    Loaded<T> Asset;
    std::string Address;

private:
    void Finish(Loaded<T> asset) {
        isPended = false;
        Guard([&] {
            for (const OnEnd& waiting : std::exchange(onPended, {})) waiting(asset);
        });
    }

    std::vector<OnEnd> onPended;
    bool isPended = false;
    int loads = 0;
    LoadHandle handle;
};

/// A template, and the clone last made of it.
class AsyncSceneObjectHandle final : public AsyncOperationHandleContainer<GameObject> {
public:
    bool IsValidInstance() const override { return Instance && IsValid(); }

    void Release() override {
        Destroy(std::exchange(Instance, {}));
        AsyncOperationHandleContainer::Release();
    }

    void SetActive(bool isActive) const {
        if (Instance) Instance->SetActive(isActive);
    }

    /// An earlier clone lives on.
    Ref<GameObject> MakeInstance(Ref<GameObject> transRoot) {
        if (IsValid()) Instance = Instantiate(Asset, transRoot);
        return Instance;
    }

    Sequence LoadAndInstantiateAsync(std::string address, Ref<GameObject> transRoot, OnEnd onEnd) {
        return LoadAsync(std::move(address), [=, this](Ref<GameObject>) {
            MakeInstance(transRoot);
            if (onEnd) onEnd(Instance);
        });
    }

    Ref<GameObject> Instance;
};

/// The one holder of an address, which all its users share. When `Address` changes, the next load drops the old asset.
template <class T>
class ReferedSingletonAsset final : public IAsyncAddressableHandle {
public:
    using Container = AsyncOperationHandleContainer<T>;
    using OnEnd = Container::OnEnd;

    bool IsValid() const override { return container->IsValid(); }
    Loaded<T> GetAsset() const { return container->Asset; }
    void Release() override { container->Release(); }

    /// Takes over a container of `T`; anything else leaves this holder empty.
    void SetOperationHandle(const std::shared_ptr<IAsyncAddressableHandle>& asyncObj) {
        container = std::dynamic_pointer_cast<Container>(asyncObj);
        if (!container) container = std::make_shared<Container>();
    }

    void Load(OnEnd onEnd) { CoroutineExntensions::RunCoroutine(LoadAsync(onEnd)); }

    /// The image is hidden while the asset loads, and stays so when none arrives.
    void Load(Ref<Image> targetImg, OnEnd onEnd) {
        if (IsLoaded()) return Load(std::move(onEnd));
        targetImg->SetEnabled(false);
        Load([=](Loaded<T> asset) {
            if (asset && targetImg) targetImg->SetEnabled(true);
            if (onEnd) onEnd(asset);
        });
    }

    Sequence LoadAsync(OnEnd onEnd) {
        if (IsLoaded()) {
            if (onEnd) onEnd(GetAsset());
            co_return;
        }
        if (!container->IsLoadPending()) {
            container->Release();
            container->Address = Address;
        }
        co_await container->LoadAsync({}, onEnd);
    }

    std::string Address;

private:
    bool IsLoaded() const { return IsValid() && container->Address == Address; }

    std::shared_ptr<Container> container = std::make_shared<Container>();
};

/// Base of a data asset that is loaded once and then reached through `Inst`. Its address is `T::kAddress`, or else the
/// name of `T`; `T::OnPreloaded`, if there is one, runs once it is in.
template <class T>
class AddressableConfig {
public:
    static bool Exists() { return Holder().IsValid(); }

    static const T& Inst() {
        NDebug::Assert(Exists(), "Failed not preloaded config (" + TypeName(typeid(T)) + ")");
        return *Holder().Asset;
    }

    static Sequence Preload(Action onProgressNotify = {}) {
        if (!Exists()) {
            co_await Holder().LoadAsync(GetConfigAddress(), [](Loaded<T> config) {
                if constexpr (requires { config->OnPreloaded(); }) {
                    if (config) config->OnPreloaded();
                }
            });
            co_await Until([] { return !Holder().IsLoadPending(); });
        }
        if (onProgressNotify) onProgressNotify();
    }

    static void Release() { Holder().Release(); }

private:
    static AsyncOperationHandleContainer<T>& Holder() { return Global<AsyncOperationHandleContainer<T>>(); }

    static std::string GetConfigAddress() {
        if constexpr (requires { T::kAddress; }) return T::kAddress;
        return TypeName(typeid(T));
    }
};

}  // namespace hexfief
