#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Files.h"
#include "engine/core/Global.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Value.h"

namespace hexfief {

/// The baked content. Each file has a kind ("template", "sprite") and an address within that kind.
namespace Assets {

/// Throws when the folder holds no baked content.
void SetRoot(const FilePath& folder);
/// Where an asset lies under any root. No address leads out of its kind's folder.
FilePath RelativePath(std::string_view kind, std::string_view address);
/// Where an asset lies, for a library that opens files itself.
FilePath PathOf(std::string_view kind, std::string_view address);

bool Exists(std::string_view kind, std::string_view address);
/// Sorted.
std::vector<std::string> List(std::string_view kind);
std::optional<std::string> ReadBytes(std::string_view kind, std::string_view address);
/// For an asset that was baked as CBOR.
std::optional<Json> ReadData(std::string_view kind, std::string_view address);
/// Starts reading such an asset on a thread of its own, for a `ReadData` of it that is sure to come: a large one that
/// would otherwise hold up the frame that needs it.
void ReadAhead(std::string_view kind, std::string_view address);
/// Stands `bytes` in for a file for the rest of the run: for tools and tests.
void Put(std::string_view kind, std::string_view address, std::string bytes);

/// A value of content/settings.yaml; throws when there is none.
const Json& Setting(std::string_view key);

template <class T>
struct Cache {
    std::unordered_map<std::string, std::shared_ptr<const T>> loaded;
};

/// Loads an asset, or gives nothing when there is none. It stays loaded until `Release`.
/// `T` has `static constexpr std::string_view kKind` and `static std::shared_ptr<const T> Load(const std::string&)`.
template <class T>
std::shared_ptr<const T> Load(const std::string& address) {
    auto& loaded = Global<Cache<T>>().loaded;
    if (const auto found = loaded.find(address); found != loaded.end()) return found->second;
    std::shared_ptr<const T> asset = address.empty() ? nullptr : T::Load(address);
    if (asset) loaded[address] = asset;
    return asset;
}

/// The asset is freed once its last user lets go of it.
template <class T>
void Release(const std::string& address) {
    Global<Cache<T>>().loaded.erase(address);
}

/// Runs a deferred load at the start of the next frame.
void Defer(Action load);
/// For the app.
void RunDeferred();

/// `done` gets the asset, or nothing, in the next frame, unless `owner` has gone by then.
template <class T>
void LoadLater(std::string address, Ref<Referable> owner, std::function<void(std::shared_ptr<const T>)> done) {
    Defer(WhileAlive(owner, [address = std::move(address), done = std::move(done)] { done(Load<T>(address)); }));
}

void LogMissing(std::string_view kind, std::string_view address);

}  // namespace Assets

/// A field that names an asset. The bake checks the address; the asset is loaded on first use.
template <class T>
class Asset {
public:
    Asset() = default;
    Asset(std::string address) : address(std::move(address)) {}
    Asset(const char* address) : address(address) {}
    Asset(std::shared_ptr<const T> loaded, std::string address = {})
        : address(std::move(address)), loaded(std::move(loaded)) {}

    const std::string& Address() const { return address; }

    /// Null for an empty address, and for one that names nothing, which is logged once.
    const std::shared_ptr<const T>& Shared() const {
        if (!loaded && !address.empty() && !std::exchange(tried, true)) {
            loaded = Assets::Load<T>(address);
            if (!loaded) Assets::LogMissing(T::kKind, address);
        }
        return loaded;
    }
    const T* Get() const { return Shared().get(); }
    explicit operator bool() const { return Get() != nullptr; }
    const T* operator->() const { return &**this; }
    const T& operator*() const {
        if (!Get()) throw std::logic_error("used the absent " + std::string(T::kKind) + " '" + address + "'");
        return *loaded;
    }

private:
    std::string address;
    mutable std::shared_ptr<const T> loaded;
    mutable bool tried = false;
};

}  // namespace hexfief
