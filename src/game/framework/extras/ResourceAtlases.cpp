#include "game/framework/extras/ResourceAtlases.h"

#include "game/framework/extras/AddressableLoads.h"
#include "game/framework/extras/CoroutineExntensions.h"

namespace hexfief {
namespace {

using Atlas = std::shared_ptr<const SpriteAtlas>;

struct Preloaded {
    std::shared_ptr<const ResourceAtlases> inst;
    /// By the atlas part of a path.
    std::unordered_map<std::string, Atlas> atlases;
};

std::string AddressOf(const std::string& atlas) {
    return atlas.starts_with("Atlas/") || Contains(atlas, "/Atlas/") ? atlas : AddressableKeys::AtlasAddress(atlas);
}

}  // namespace

HEXFIEF_DATA(ResourceAtlases);

void ResourceAtlases::Describe(Schema<ResourceAtlases>& schema) {
    schema.Field("playerAsset", &ResourceAtlases::playerAsset);
}

Sequence ResourceAtlases::ResourcePreload(Action onProgressNotify) {
    if (!Exists()) {
        const auto keep = [](auto loaded, LoadHandle) { Global<Preloaded>().inst = loaded; };
        const std::string address = AddressableKeys::ADDRESS_RESOURCE_MANAGER;
        co_await AddressableResource::LoadAssetAsync<ResourceAtlases>(address, keep);
    }
    if (onProgressNotify) onProgressNotify();
}

bool ResourceAtlases::Exists() { return Global<Preloaded>().inst != nullptr; }

const ResourceAtlases& ResourceAtlases::Inst() {
    NDebug::Assert(Exists(), "Failed not preloaded config (ResourceAtlases)");
    return *Global<Preloaded>().inst;
}

std::string ResourceAtlases::SplitAtlasNameAndSpriteName(const std::string& path, std::string& spriteName) {
    const size_t slash = path.rfind('/');
    spriteName = slash == path.npos ? path : path.substr(slash + 1);
    return path.substr(0, slash);
}

void ResourceAtlases::LoadAtlas(const std::string& path,
                                std::function<void(std::shared_ptr<const Sprite>)> onFinished) const {
    TakeSprite(path, [onFinished](bool, std::shared_ptr<const Sprite> sprite) {
        if (onFinished) onFinished(sprite);
    });
}

void ResourceAtlases::LoadAtlas(Ref<Image> target, const std::string& path, Action onFinished) const {
    if (target && !path.empty()) target->SetEnabled(false);
    TakeSprite(target ? path : std::string(), [=](bool hasAtlas, std::shared_ptr<const Sprite> sprite) {
        if (target) target->sprite = sprite;
        if (target && hasAtlas) target->SetEnabled(true);
        if (onFinished) onFinished();
    });
}

void ResourceAtlases::TakeSprite(const std::string& path, OnSprite onSprite) {
    std::string spriteName;
    const std::string atlasName = SplitAtlasNameAndSpriteName(path, spriteName);
    const auto deliver = [=](Atlas atlas, LoadHandle) {
        std::shared_ptr<const Sprite> sprite;
        if (atlas) {
            Global<Preloaded>().atlases[atlasName] = atlas;
            Guard([&] { sprite = atlas->GetSprite(spriteName); });
        }
        onSprite(atlas != nullptr, sprite);
    };
    const Atlas cached = ValueOr(Global<Preloaded>().atlases, atlasName);
    if (cached || path.empty()) return deliver(cached, {});
    CoroutineExntensions::RunCoroutine(AddressableResource::LoadAssetAsync<SpriteAtlas>(AddressOf(atlasName), deliver));
}

}  // namespace hexfief
