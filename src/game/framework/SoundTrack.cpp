/*
 * Registers a "sound" track whose JSON is the bare list of cues, and hands the name of each cue
 * that the playhead has passed to the SoundManager.
 */
#include "engine/animation/Timeline.h"
#include "game/framework/SoundManager.h"

namespace hexfief {
namespace {

struct SoundCue {
    static void Describe(Schema<SoundCue>& schema) {
        schema.Field("at", &SoundCue::at);
        schema.Field("name", &SoundCue::name).Required().Names(Sound::kKind);
    }

    float at = 0;
    std::string name;
};

/// Plays an effect at each of its cues.
struct SoundTrack final : Track {
    void Show(GameObject&, const Playhead& playhead) const override {
        for (const SoundCue& cue : cues) {
            // The track keeps no record of what has played, so Passed alone decides. While no
            // manager exists the cue is dropped.
            if (playhead.Passed(cue.at) && SoundManager::Exists()) SoundManager::Inst()->PlaySoundFX(cue.name);
        }
    }

    std::vector<SoundCue> cues;
};

}  // namespace

template <>
struct Codec<SoundTrack> {
    static void Read(const Json& json, SoundTrack& track, Reader& reader) { reader.Read(json, track.cues); }
};

HEXFIEF_TRACK(SoundTrack, "sound");

}  // namespace hexfief
