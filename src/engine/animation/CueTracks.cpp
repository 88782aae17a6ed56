#include "engine/animation/Skeleton.h"
#include "engine/animation/Timeline.h"
#include "engine/render/ParticleSystem.h"

namespace hexfief {
namespace {

/// A track that content writes as a list of times.
struct TimesTrack : Track {
    float End() const override { return times.empty() ? 0 : times.back(); }

    std::vector<float> times;
};

/// Hidden until the first time, shown until the second, and so on.
struct ActiveTrack final : TimesTrack {
    void Show(GameObject& target, const Playhead& playhead) const override {
        target.SetActive((std::ranges::upper_bound(times, playhead.time) - times.begin()) % 2 == 1);
    }
};

/// Starts the particle systems at and beneath the target at each of its times.
struct ParticlesTrack final : TimesTrack {
    void Show(GameObject& target, const Playhead& playhead) const override {
        if (std::ranges::none_of(times, [&](float time) { return playhead.Passed(time); })) return;
        for (const auto& system : target.GetAllInChildren<ParticleSystem>()) system->Play();
    }

    void Check(GameObject& target, Reader& reader) const override {
        if (!target.GetInChildren<ParticleSystem>(Search::All)) reader.Fail("'" + target.Name() + "' has no particles");
    }
};

struct AnimationClip {
    static void Describe(Schema<AnimationClip>& schema) {
        schema.Field("name", &AnimationClip::name).Required();
        schema.Field("from", &AnimationClip::from);
        schema.Field("to", &AnimationClip::to);
        schema.Field("loop", &AnimationClip::loop);
    }

    std::string name;
    float from = 0;
    /// When given, the animation is stretched to end there.
    float to = 0;
    bool loop = false;
};

/// Plays animations on the first skeleton at or beneath the target, each until the next begins.
struct AnimationTrack final : Track {
    void Show(GameObject& target, const Playhead& playhead) const override {
        const auto next = std::ranges::upper_bound(clips, playhead.time, {}, &AnimationClip::from);
        if (next == clips.begin()) return;
        const AnimationClip& clip = *(next - 1);
        if (clip.loop && !playhead.Passed(clip.from)) return;
        const auto skeleton = target.GetInChildren<Skeleton>();
        if (!skeleton) return;
        // A looping animation keeps its own clock, so that the timeline's length need not match it.
        const bool runsOn = clip.loop && skeleton->loop && skeleton->animation == clip.name;
        if (playhead.Passed(clip.from) && !runsOn) skeleton->Play(clip.name, clip.loop);
        if (clip.loop || skeleton->animation != clip.name) return;
        const float pace = clip.to > clip.from ? skeleton->Duration(clip.name) / (clip.to - clip.from) : 1;
        skeleton->SetAnimationTime((playhead.time - clip.from) * pace);
    }

    float End() const override { return clips.empty() ? 0 : std::max(clips.back().from, clips.back().to); }

    std::vector<AnimationClip> clips;
};

}  // namespace

template <std::derived_from<TimesTrack> T>
struct Codec<T> {
    static void Read(const Json& json, T& track, Reader& reader) {
        reader.Read(json, track.times);
        if (!std::ranges::is_sorted(track.times)) reader.Fail("a track's times must ascend");
    }
};

template <>
struct Codec<AnimationTrack> {
    static void Read(const Json& json, AnimationTrack& track, Reader& reader) {
        reader.Read(json.is_array() ? json : Json::array({json}), track.clips);
        std::ranges::stable_sort(track.clips, {}, &AnimationClip::from);
    }
};

HEXFIEF_TRACK(ActiveTrack, "active");
HEXFIEF_TRACK(ParticlesTrack, "particles");
HEXFIEF_TRACK(AnimationTrack, "animation");

}  // namespace hexfief
