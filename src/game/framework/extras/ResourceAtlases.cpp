/*
 * Turns a sprite path into a sprite by way of its atlas. HolderOf splits the path and finds or
 * creates the one holder for that atlas part, the holder loads the atlas, and the callback then
 * looks the sprite up by name.
 */
#include "game/framework/extras/ResourceAtlases.h"

namespace hexfief {

HEXFIEF_DATA(ResourceAtlases);

void ResourceAtlases::Describe(Schema<ResourceAtlases>& schema) {
    schema.Field("playerAsset", &ResourceAtlases::playerAsset);
}

std::string ResourceAtlases::SplitAtlasNameAndSpriteName(const std::string& path, std::string& spriteName) {
    const size_t slash = path.rfind('/');
    spriteName = slash == path.npos ? path : path.substr(slash + 1);
    // "UI/Icons/gold" gives the atlas "UI/Icons" and the sprite "gold". Without a slash the count
    // is npos, which takes the whole path.
    return path.substr(0, slash);
}

std::string ResourceAtlases::AtlasAddressOf(const std::string& atlas) {
    const bool isAddress = atlas.starts_with("Atlas/") || atlas.find("/Atlas/", 1) != atlas.npos;
    return isAddress ? atlas : AddressableKeys::AtlasAddress(atlas);
}

ResourceAtlases::Holder& ResourceAtlases::HolderOf(const std::string& path, std::string& spriteName) const {
    const std::string atlas = SplitAtlasNameAndSpriteName(path, spriteName);
    // The lookup inserts an empty pointer for a new atlas, which the block below fills, so later
    // paths into the same atlas share its holder.
    auto& holder = referedSingletonAtlas[atlas];
    if (!holder) {
        holder = std::make_shared<Holder>();
        holder->Address = AtlasAddressOf(atlas);
    }
    return *holder;
}

void ResourceAtlases::LoadAtlas(const std::string& path, OnSprite onFinished) const {
    if (!onFinished) onFinished = [](auto) {};
    if (path.empty()) return onFinished(nullptr);
    std::string name;
    Holder& holder = HolderOf(path, name);
    holder.Load([=](Loaded<SpriteAtlas> atlas) { onFinished(atlas ? atlas->GetSprite(name) : nullptr); });
}

void ResourceAtlases::LoadAtlas(Ref<Image> target, const std::string& path, Action onFinished) const {
    std::string name;
    Holder* holder = target && !path.empty() ? &HolderOf(path, name) : nullptr;
    const auto show = [=](Loaded<SpriteAtlas> atlas) {
        // The target is tested again because it may have gone while the atlas was loading.
        if (target) target->sprite = atlas ? atlas->GetSprite(name) : nullptr;
        if (target && atlas) target->SetEnabled(true);
        if (onFinished) onFinished();
    };
    // Without a target or a path there is no holder, but show still runs, so an existing image
    // loses its sprite and onFinished is called.
    holder ? holder->Load(target, show) : show(nullptr);
}

}  // namespace hexfief
