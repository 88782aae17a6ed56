#include "engine/animation/Timeline.h"
#include "engine/render/Volume.h"
#include "engine/scene/Prefab.h"

namespace hexfief {
namespace {

/// A track that content writes as a list of clips.
template <class TrackClip>
struct ClipTrack : Track {
    float End() const override { return clips.empty() ? 0 : std::ranges::max_element(clips, {}, &TrackClip::to)->to; }

    std::vector<TrackClip> clips;
};

struct VolumeControlAsset : Clip {
    static void Describe(Schema<VolumeControlAsset>& schema) {
        schema.Base<Clip>();
        schema.Field("weight", &VolumeControlAsset::weight);
    }

    float weight = 1;
};

/// Sets the weight of the target's volume to the sum of its clips', which is not clamped.
struct VolumeControlTrack final : ClipTrack<VolumeControlAsset> {
    void Show(GameObject& target, const Playhead& playhead) const override {
        const auto volume = target.Get<Volume>();
        if (!volume) return;
        volume->weight = 0;
        for (const VolumeControlAsset& clip : clips) volume->weight += clip.BlendWeight(playhead.time) * clip.weight;
    }
};

/// Says which effect belongs to a stretch of a timeline, and where. It does not blend.
struct SystemControlEffectPlayable {
    static void Describe(Schema<SystemControlEffectPlayable>& schema) {
        schema.Field("from", &SystemControlEffectPlayable::from);
        schema.Field("to", &SystemControlEffectPlayable::to);
        schema.Field("effect", &SystemControlEffectPlayable::effect);
        schema.Field("offset", &SystemControlEffectPlayable::offset);
    }

    float from = 0;
    float to = 0;
    Prefab effect;
    Vec3 offset{0};
};

/// Its cues are data alone: they show nothing.
struct EffectCueTrack final : ClipTrack<SystemControlEffectPlayable> {
    void Show(GameObject&, const Playhead&) const override {}
};

}  // namespace

template <class T>
    requires std::same_as<T, VolumeControlTrack> || std::same_as<T, EffectCueTrack>
struct Codec<T> {
    static void Read(const Json& json, T& track, Reader& reader) { reader.Read(json, track.clips); }
};

HEXFIEF_TRACK(VolumeControlTrack, "volume");
HEXFIEF_TRACK(EffectCueTrack, "effectCues");

}  // namespace hexfief
