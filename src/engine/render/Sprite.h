#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace hexfief {

class Texture;

/// A picture cut from an atlas page. A field holds one as `Asset<Sprite>`.
struct Sprite {
    static constexpr std::string_view kKind = "sprite";
    static std::shared_ptr<const Sprite> Load(const std::string& address);

    /// One unit of the world is this many UI units, which are also the units of a sprite's `size`.
    static constexpr float kUnitsPerWorldUnit = 100.0f;

    std::string name;
    std::shared_ptr<const Texture> texture;
    /// Texture coordinates of the bottom-left and of the top-right corner.
    Vec2 uvMin{0, 1};
    Vec2 uvMax{1, 0};
    /// Natural size in UI units, whatever the resolution it was baked at.
    Vec2 size{1, 1};
    /// The point that sits on the object, as a fraction of `size` from the bottom left.
    Vec2 pivot{0.5f, 0.5f};
    /// The rims that keep their size when the sprite is sliced: left, bottom, right, top, in UI units.
    Vec4 border{0, 0, 0, 0};
    /// Of a sliced sprite: whether its middle is opaque throughout, so that a panel hides what lies under it there.
    bool solidMiddle = false;

    /// The texture coordinates of a point given as fractions from the bottom left.
    Vec2 Uv(Vec2 fraction) const { return uvMin + (uvMax - uvMin) * fraction; }
};

/// The sprites that were packed together. The address of the atlas NAME is "Atlas/NAME.spriteatlasv2".
struct SpriteAtlas {
    static constexpr std::string_view kKind = "atlas";
    static std::shared_ptr<const SpriteAtlas> Load(const std::string& address);

    /// Null for a sprite that is not in this atlas.
    std::shared_ptr<const Sprite> GetSprite(const std::string& name) const;

    std::vector<std::string> spriteNames;
};

}  // namespace hexfief
