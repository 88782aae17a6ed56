#pragma once

#include "engine/scene/DataAsset.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Image.h"

namespace hexfief {

/// The resource manager's data asset, "Resource/Common": sprites by a path of the form "atlas/sprite".
class ResourceAtlases : public DataAsset<ResourceAtlases> {
public:
    static constexpr std::string_view kKind = "config";
    static void Describe(Schema<ResourceAtlases>& schema);

    static Sequence ResourcePreload(Action onProgressNotify = {});
    static bool Exists();
    /// Throws before the preload.
    static const ResourceAtlases& Inst();

    /// Splits at the last slash. A path without one is both.
    static std::string SplitAtlasNameAndSpriteName(const std::string& path, std::string& spriteName);

    /// Calls back with the sprite, or with nothing: at once when its atlas has been loaded before.
    void LoadAtlas(const std::string& path, std::function<void(std::shared_ptr<const Sprite>)> onFinished) const;
    /// The image is hidden while the atlas loads, and stays so when there is no such atlas.
    void LoadAtlas(Ref<Image> target, const std::string& path, Action onFinished) const;

private:
    using OnSprite = std::function<void(bool hasAtlas, std::shared_ptr<const Sprite>)>;

    static void TakeSprite(const std::string& path, OnSprite onSprite);

    std::vector<Prefab> playerAsset;
};

}  // namespace hexfief
