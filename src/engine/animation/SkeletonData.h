#pragma once

#include "engine/assets/Assets.h"
#include "engine/render/Sprite.h"

namespace hexfief {

/// A cut-out figure: its bones, the pictures that each skin hangs on them, and its animations.
/// It is measured in UI units, y up, from the ground between its feet.
struct SkeletonData {
    static constexpr std::string_view kKind = "skeleton";
    static constexpr size_t kMaxBones = 32;

    /// How a bone lies in its parent. Angles are clockwise.
    struct BonePose {
        float degrees = 0;
        Vec2 position{0};
        Vec2 scale{1};
        /// Of the bone's own pictures; its children do not inherit it.
        float alpha = 1;
    };
    struct Key {
        float time = 0;
        /// One for each bone.
        std::vector<BonePose> bones;
    };
    struct Event {
        std::string name;
        float time = 0;
    };
    struct Animation {
        std::string name;
        float seconds = 1;
        /// From time 0 to `seconds`.
        std::vector<Key> keys;
        std::vector<Event> events;
        /// Which of a skin's outfits it shows: work puts a tool in the hand, and death shuts the eyes.
        size_t outfit = 0;
    };
    /// A picture on a bone.
    struct Piece {
        size_t bone = 0;
        std::shared_ptr<const Texture> texture;
        Rect box;
        /// The texture coordinates at the box's two corners.
        Rect uv;
        /// Limbs on the far side are darker.
        float brightness = 1;
    };
    struct Skin {
        std::string name;
        float scale = 1;
        /// Of the standing figure, with `scale` worked in.
        float height = 0;
        /// Each lists its pieces from back to front.
        std::vector<std::vector<Piece>> outfits;
    };

    static std::shared_ptr<const SkeletonData> Load(const std::string& address);

    /// These give null when there is none.
    const Skin* FindSkin(std::string_view name) const;
    const Animation* FindAnimation(std::string_view name) const;
    const Animation* FirstAnimationContaining(std::string_view text) const;

    /// The parent of each bone, which comes before it; -1 for none.
    std::vector<int> parents;
    /// The pose without an animation.
    std::vector<BonePose> rest;
    std::vector<Skin> skins;
    std::vector<Animation> animations;
};

}  // namespace hexfief
