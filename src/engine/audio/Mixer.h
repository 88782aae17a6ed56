#pragma once

#include "engine/audio/Fader.h"
#include "engine/audio/Sound.h"
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

namespace hexfief {

/// One playing of an effect. It is gone soon after it has finished.
class Voice final : public Referable {
public:
    const std::string& Group() const { return group; }
    bool IsFinished() const { return stopped; }
    /// The share of its bus's volume that it was played at.
    float Share() const { return share; }

    void SetPaused(bool value);
    void FadeOutAndStop(float seconds);
    void Stop();

    /// Once, whether it ran out or was stopped.
    Signal<> finished;

private:
    friend class Mixer;

    std::string group;
    std::string bus;
    Ref<GameObject> source;
    float share = 1;
    Fader fade;
    float remaining = 0;
    std::optional<int> channel;
    bool paused = false;
    bool stopped = false;
};

/// Plays effects through named buses. It times them itself, in unscaled time, so they begin and end in the same frames
/// with or without an audio device.
class Mixer final : public Component {
public:
    static void Describe(Schema<Mixer>& schema);

    static bool HasGroup(const std::string& group);
    /// Nothing when there is no such group, or when the group may not sound again yet.
    Ref<Voice> Play(const std::string& group, float share = 1, Ref<GameObject> source = {});

    /// The voices that have not finished, oldest first: all, a group's, or those played for an object.
    std::vector<Ref<Voice>> Voices() const;
    std::vector<Ref<Voice>> VoicesOf(const std::string& group) const;
    std::vector<Ref<Voice>> VoicesFrom(Ref<GameObject> source) const;

    /// Nothing when there is no such bus.
    std::optional<float> BusVolume(const std::string& bus) const;
    /// A bus that does not exist is skipped.
    void SetBusVolume(const std::string& bus, float volume);

private:
    struct History {
        double lastPlayed = -1e9;
        size_t plays = 0;
    };

    void OnUpdate() override;
    void OnDisable() override;

    float Loudness(const Voice& voice) const;

    OrderedMap<std::string, float> buses;
    std::vector<std::unique_ptr<Voice>> voices;
    std::unordered_map<std::string, History> history;
};

}  // namespace hexfief
