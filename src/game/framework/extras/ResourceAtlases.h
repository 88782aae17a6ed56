#pragma once

#include "engine/scene/DataAsset.h"
#include "game/framework/extras/AssetReferences.h"

namespace hexfief {

/// The resource manager's data asset: sprites by a path of the form "atlas/sprite".
class ResourceAtlases : public DataAsset<ResourceAtlases>, public AddressableConfig<ResourceAtlases> {
public:
    static constexpr std::string_view kKind = "config";
    static constexpr const char* kAddress = AddressableKeys::ADDRESS_RESOURCE_MANAGER;
    static void Describe(Schema<ResourceAtlases>& schema);

    static Sequence ResourcePreload(Action onProgressNotify = {}) { return Preload(std::move(onProgressNotify)); }

    /// Splits at the last slash. A path without one is both.
    static std::string SplitAtlasNameAndSpriteName(const std::string& path, std::string& spriteName);
    /// An atlas part that already reads as an atlas's address is one: it begins with "Atlas/", or holds "/Atlas/"
    /// after its first character.
    static std::string AtlasAddressOf(const std::string& atlas);

    /// Calls back with the sprite, or with nothing: at once when its atlas has been loaded before.
    void LoadAtlas(const std::string& path, OnSprite onFinished) const;
    /// The image is hidden while the atlas loads, and stays so when there is no such atlas.
    void LoadAtlas(Ref<Image> target, const std::string& path, Action onFinished) const;

private:
    using Holder = ReferedSingletonAsset<SpriteAtlas>;

    Holder& HolderOf(const std::string& path, std::string& spriteName) const;

    std::vector<Prefab> playerAsset;
    /// By the atlas part of a path.
    mutable std::map<std::string, std::shared_ptr<Holder>> referedSingletonAtlas;
};

}  // namespace hexfief
