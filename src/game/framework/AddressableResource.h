#pragma once

#include "engine/scene/Prefab.h"
#include "game/tables/Enums.h"

namespace hexfief {

class Image;

/// What a load of a `T` gives, which is false after a failure: a template for `GameObject`, that component of a
/// template for a component class, and else the asset.
template <class T>
using Loaded = std::conditional_t<std::derived_from<T, Referable>, Ref<T>, std::shared_ptr<const T>>;

/// Loads that are done when they return, and the addresses of icons. Rarer forms are in extras/AddressableLoads.h.
namespace AddressableResource {

/// `LoadAsset` without its error line.
template <class T>
Loaded<T> TryLoad(const std::string& address) {
    if constexpr (std::is_same_v<T, GameObject>) {
        return address.empty() ? nullptr : LoadTemplate(address);
    } else if constexpr (std::derived_from<T, Component>) {
        const Ref<GameObject> object = TryLoad<GameObject>(address);
        return object ? object->Get<T>() : nullptr;
    } else {
        return Assets::Load<T>(address);
    }
}

void LogMissing(const std::string& address);
void LogBroken(std::string_view operation, const std::string& address, const std::exception& error);

/// Nothing for an empty address, and for one that names nothing, which is logged. A damaged asset is logged and
/// throws. What is loaded stays loaded.
template <class T>
Loaded<T> LoadAsset(const std::string& address) {
    try {
        const Loaded<T> asset = TryLoad<T>(address);
        if (!asset && !address.empty()) LogMissing(address);
        return asset;
    } catch (const std::exception& error) {
        LogBroken("LoadAssetSync", address, error);
        throw;
    }
}

/// The icon of a reward keyword, as a rule a quest result's name; empty when there is none.
std::string GetIconAddress(std::string_view strResult);
/// Empty for all but sentiment, gold, wood, iron and jewels.
std::string GetResourceIcon(ResourceType type);
/// Shows a reward keyword's icon. A soldier's portrait also scales the image by 3, which nothing here undoes.
void LoadIconImage(Ref<Image> imgIcon, std::string_view strResult);

}  // namespace AddressableResource
}  // namespace hexfief
