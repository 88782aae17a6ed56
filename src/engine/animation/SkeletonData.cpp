/*
 * Loads a figure from JSON and computes its poses. `Sample` gives each bone's channels at a
 * moment, relative to its parent, and `Place` chains them into matrices in the figure's own space.
 * Skins hold pointers into the lists of animations and pieces, which must therefore not grow or
 * move once `Load` has filled them.
 */
#include "engine/animation/SkeletonData.h"

#include "engine/render/Texture.h"

namespace hexfief {
namespace {

// The result points into the list itself and is null when nothing matches. The lookups by name
// below share it, so with duplicates the first wins.
template <class T, class Test>
const T* FirstOf(const std::vector<T>& list, Test test) {
    const auto found = std::ranges::find_if(list, test);
    return found == list.end() ? nullptr : &*found;
}

/// The slope at a key between two stretches: level where the motion turns round or rests.
float SlopeBetween(float before, float after) { return before * after > 0 ? 2 * before * after / (before + after) : 0; }

Rect ReadRect(const Json& json) {
    const auto [left, top, right, bottom] = json.get<std::array<float, 4>>();
    return {{left, top}, {right, bottom}};
}

}  // namespace

SkeletonData::Pose SkeletonData::Animation::Sample(float time) const {
    // Needs at least two keys. The search stops at the last stretch, so `keys[next]` exists for a
    // time beyond the end too.
    size_t next = 1;
    while (next + 1 < keys.size() && keys[next].time < time) ++next;
    const Key& from = keys[next - 1];
    const Key& to = keys[next];
    const Key& earlier = next > 1 ? keys[next - 2] : from;
    const Key& later = next + 1 < keys.size() ? keys[next + 1] : to;
    const float span = to.time - from.time;
    // Rescales the neighbouring change to this stretch's length. A rise of 3 over 0.5 seconds
    // counts as 6 beside a stretch of 1 second; if that one rises by 2, the slope at the key is 2
    // * 6 * 2 / 8 = 3. The first and last keys have no neighbour, so weight 0 makes the motion
    // level there.
    const float earlierWeight = next > 1 ? span / (from.time - earlier.time) : 0;
    const float laterWeight = next + 1 < keys.size() ? span / (later.time - to.time) : 0;
    const float t = InverseLerp(from.time, to.time, time);
    const float u = 1 - t;

    Pose pose{};
    for (size_t bone = 0; bone < from.bones.size(); ++bone) {
        for (size_t channel = 0; channel < kChannelCount; ++channel) {
            const float start = from.bones[bone][channel];
            const float end = to.bones[bone][channel];
            const float startSlope = SlopeBetween((start - earlier.bones[bone][channel]) * earlierWeight, end - start);
            const float endSlope = SlopeBetween(end - start, (later.bones[bone][channel] - end) * laterWeight);
            // A cubic through both keys with the given slope at each. The slopes are at most twice
            // this stretch's own change, so between its keys the value never overshoots either.
            // With level ends, going from 0 to 10 gives 1.5625 at t = 0.25.
            pose[bone][channel] = start + (end - start) * t * t * (3 - 2 * t) + t * u * (startSlope * u - endSlope * t);
        }
    }
    return pose;
}

// A parent must come before its children in the list, as its matrix is read while theirs are
// built. A negative parent marks a root.
SkeletonData::Placement SkeletonData::Place(const Pose& pose, std::span<const int> parents) {
    Placement placement;
    for (size_t i = 0; i < parents.size(); ++i) {
        const BonePose& bone = pose[i];
        const float angle = glm::radians(bone[kDegrees]);
        const Vec3 along(std::cos(angle), std::sin(angle), 0);
        // The columns are the bone's x axis, its y axis a quarter turn on, and its position. At 90
        // degrees the axes are (0, 1) and (-1, 0), each times its scale.
        const glm::mat3 local(along * bone[kScaleX], Vec3(-along.y, along.x, 0) * bone[kScaleY],
                              Vec3(bone[kX], bone[kY], 1));
        placement[i] = parents[i] < 0 ? local : placement[parents[i]] * local;
    }
    return placement;
}

std::shared_ptr<const SkeletonData> SkeletonData::Load(const std::string& address) {
    const auto json = Assets::ReadData(kKind, address);
    if (!json) return nullptr;
    const auto data = std::make_shared<SkeletonData>();
    data->texture = Assets::Load<Texture>(json->at("texture"));
    json->at("parents").get_to(data->parents);
    for (const Json& piece : json->at("pieces")) {
        data->pieces.push_back(
            {piece.at("bone"), ReadRect(piece.at("box")), ReadRect(piece.at("uv")), piece.at("brightness")});
    }
    for (const Json& source : json->at("animations")) {
        Animation& animation = data->animations.emplace_back(source.at("name"), source.at("seconds"));
        source.at("events").get_to(animation.events);
        // Each key is a pair: its time, then the channels of its bones.
        for (const Json& key : source.at("keys")) key.at(1).get_to(animation.keys.emplace_back(key.at(0)).bones);
    }
    // Read last, because the moves take the addresses of animations and pieces.
    for (const Json& source : json->at("skins")) {
        Skin& skin = data->skins.emplace_back(source.at("name"), source.at("scale"), source.at("height"));
        for (const Json& move : source.at("moves")) {
            // The file refers to animations and pieces by index; `at` throws on one out of range
            // instead of yielding a stray pointer.
            auto& pieces = skin.moves.emplace_back(&data->animations.at(move.at("animation"))).pieces;
            for (const size_t piece : move.at("pieces")) pieces.push_back(&data->pieces.at(piece));
        }
    }
    return data;
}

const SkeletonData::Move* SkeletonData::Skin::FindMove(std::string_view animationName) const {
    return FirstOf(moves, [&](const Move& move) { return move.animation->name == animationName; });
}

const SkeletonData::Skin* SkeletonData::FindSkin(std::string_view name) const {
    return FirstOf(skins, [&](const Skin& skin) { return skin.name == name; });
}

const SkeletonData::Animation* SkeletonData::FindAnimation(std::string_view name) const {
    return FirstOf(animations, [&](const Animation& animation) { return animation.name == name; });
}

const SkeletonData::Animation* SkeletonData::FirstAnimationContaining(std::string_view text) const {
    // The first in the file's order; the text may stand anywhere in the name, and case counts.
    return FirstOf(animations,
                   [&](const Animation& animation) { return animation.name.find(text) != std::string::npos; });
}

}  // namespace hexfief
