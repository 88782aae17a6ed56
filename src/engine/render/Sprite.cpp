/*
 * Builds sprites and atlases from their stored records. A sprite holds its page by shared pointer,
 * while an atlas keeps bare names and loads a sprite only when one is asked for.
 */
#include "engine/render/Sprite.h"

#include "engine/assets/Assets.h"
#include "engine/render/Texture.h"

namespace hexfief {

std::shared_ptr<const Sprite> Sprite::Load(const std::string& address) {
    const auto data = Assets::ReadData(kKind, address);
    if (!data) return nullptr;
    // `first` is where in the array to start: "uv" holds four numbers, of which 0 and 1 give
    // `uvMin`, 2 and 3 `uvMax`.
    const auto pair = [&](const char* key, int first = 0) {
        return Vec2(data->at(key).at(first).get<float>(), data->at(key).at(first + 1).get<float>());
    };
    return std::make_shared<const Sprite>(Sprite{
        .name = address,
        .texture = Assets::Load<Texture>(data->at("page")),
        .uvMin = pair("uv"),
        .uvMax = pair("uv", 2),
        .size = pair("size"),
        .pivot = pair("pivot"),
        .border = {pair("border"), pair("border", 2)},
        .solidMiddle = data->value("solidMiddle", false),
    });
}

std::shared_ptr<const SpriteAtlas> SpriteAtlas::Load(const std::string& address) {
    const auto names = Assets::ReadData(kKind, address);
    return names ? std::make_shared<const SpriteAtlas>(SpriteAtlas{names->get<std::vector<std::string>>()}) : nullptr;
}

std::shared_ptr<const Sprite> SpriteAtlas::GetSprite(const std::string& name) const {
    // The name must match an entry exactly and then serves as the sprite's address.
    return std::ranges::count(spriteNames, name) > 0 ? Assets::Load<Sprite>(name) : nullptr;
}

}  // namespace hexfief
