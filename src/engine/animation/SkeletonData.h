#pragma once

#include <array>
#include <span>

#include "engine/assets/Assets.h"
#include "engine/render/Sprite.h"

namespace hexfief {

/// A cut-out figure: its bones, the pictures that each skin hangs on them, and its animations.
/// It is measured as it was drawn: in UI units from the ground between its feet, y down, angles clockwise.
struct SkeletonData {
    static constexpr std::string_view kKind = "skeleton";
    static constexpr size_t kMaxBones = 24;

    /// How a bone lies in its parent. Its children do not inherit its alpha.
    enum Channel { kDegrees, kX, kY, kScaleX, kScaleY, kAlpha, kChannelCount };
    using BonePose = std::array<float, kChannelCount>;
    using Pose = std::array<BonePose, kMaxBones>;
    /// From each bone's space to the figure's.
    using Placement = std::array<glm::mat3, kMaxBones>;

    struct Key {
        float time = 0;
        /// One for each bone.
        std::vector<BonePose> bones;
    };
    struct Animation {
        /// Eases through the keys without overshooting any.
        Pose Sample(float time) const;

        std::string name;
        float seconds = 1;
        /// Two at least, from time 0 to `seconds`.
        std::vector<Key> keys;
        /// Names and times.
        std::vector<std::pair<std::string, float>> events;
    };
    /// A picture on a bone.
    struct Piece {
        size_t bone = 0;
        Rect box;
        /// The texture coordinates at the box's two corners.
        Rect uv;
        /// Limbs on the far side are darker.
        float brightness = 1;
    };
    /// An animation as one skin performs it: work puts a tool in the hand, and death shuts the eyes.
    struct Move {
        const Animation* animation = nullptr;
        /// From back to front.
        std::vector<const Piece*> pieces;
    };
    struct Skin {
        const Move* FindMove(std::string_view animationName) const;

        std::string name;
        float scale = 1;
        /// Of the standing figure, with `scale` worked in.
        float height = 0;
        /// The first is how it stands when nothing plays.
        std::vector<Move> moves;
    };

    SkeletonData() = default;
    SkeletonData(const SkeletonData&) = delete;

    static std::shared_ptr<const SkeletonData> Load(const std::string& address);
    /// `parents` has the parent of each bone, which comes before it, or -1.
    static Placement Place(const Pose& pose, std::span<const int> parents);

    /// These give null when there is none.
    const Skin* FindSkin(std::string_view name) const;
    const Animation* FindAnimation(std::string_view name) const;
    const Animation* FirstAnimationContaining(std::string_view text) const;

    /// Shared by many figures, so that a crowd is drawn in one call.
    std::shared_ptr<const Texture> texture;
    std::vector<int> parents;
    std::vector<Piece> pieces;
    /// A name comes more than once where skins differ, as a spearman's attack does from a swordsman's.
    std::vector<Animation> animations;
    std::vector<Skin> skins;
};

}  // namespace hexfief
