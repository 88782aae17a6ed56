/*
 * Plays effects and tells the audio device, once a frame, how loud each one is and whether it is
 * paused. Play makes a voice with its own countdown, OnUpdate advances that countdown and the
 * fade, and a stopped voice stays in the list until the end of an update. Loudness is worked out
 * anew each frame, so a changed bus volume also reaches effects that already sound.
 */
#include "engine/audio/Mixer.h"

#include "engine/audio/AudioDevice.h"
#include "engine/core/Time.h"

namespace hexfief {

HEXFIEF_COMPONENT(Mixer);

void Voice::SetPaused(bool value) { paused = value; }

// The stop comes from the fade's end call, so it waits for OnUpdate and is held up while the voice
// is paused. With zero seconds the fade ends at once and the voice is stopped before this returns.
void Voice::FadeOutAndStop(float seconds) {
    fade.FadeTo(0, seconds, [this] { Stop(); });
}

void Voice::Stop() {
    // Marked before the signal goes out, so a listener that stops the voice again gets no further
    // than this.
    if (std::exchange(stopped, true)) return;
    if (channel) Global<AudioDevice>().StopTake(*channel);
    Guard([this] { finished.Emit(); });
}

void Mixer::Describe(Schema<Mixer>& schema) { schema.Field("buses", &Mixer::buses); }

bool Mixer::HasGroup(const std::string& group) { return Assets::Load<Sound>(group) != nullptr; }

Ref<Voice> Mixer::Play(const std::string& group, float share, Ref<GameObject> source) {
    const auto sound = Assets::Load<Sound>(group);
    if (!sound) return {};
    History& past = history[group];
    // A refused play leaves lastPlayed as it was, so refusals do not lengthen the gap.
    if (Time::UnscaledNow() - past.lastPlayed < sound->gapSeconds) return {};
    if (std::ssize(VoicesOf(group)) >= sound->voices) return {};
    past.lastPlayed = Time::UnscaledNow();

    // The takes go in turn: a sound must not draw on the game's random numbers.
    const Sound::Take& take = sound->takes[past.plays++ % sound->takes.size()];
    // Held by pointer, because the fade's end call keeps the voice's address while the list may
    // grow.
    Voice& voice = *voices.emplace_back(std::make_unique<Voice>());
    voice.group = group;
    voice.bus = sound->bus;
    voice.source = source;
    voice.share = share;
    voice.remaining = take.seconds;
    voice.channel = Global<AudioDevice>().PlayTake(take.address, Loudness(voice));
    return voice;
}

std::vector<Ref<Voice>> Mixer::Voices() const {
    std::vector<Ref<Voice>> sounding;
    for (const auto& voice : voices) {
        if (!voice->stopped) sounding.emplace_back(*voice);
    }
    return sounding;
}

std::vector<Ref<Voice>> Mixer::VoicesOf(const std::string& group) const {
    auto found = Voices();
    std::erase_if(found, [&](Ref<Voice> voice) { return voice->group != group; });
    return found;
}

std::vector<Ref<Voice>> Mixer::VoicesFrom(Ref<GameObject> source) const {
    auto found = Voices();
    std::erase_if(found, [&](Ref<Voice> voice) { return !source || voice->source != source; });
    return found;
}

std::optional<float> Mixer::BusVolume(const std::string& bus) const {
    return buses.contains(bus) ? std::optional(buses.at(bus)) : std::nullopt;
}

void Mixer::SetBusVolume(const std::string& bus, float volume) {
    if (buses.contains(bus)) buses[bus] = volume;
}

float Mixer::Loudness(const Voice& voice) const {
    return voice.share * voice.fade.Value() * BusVolume(voice.bus).value_or(1);
}

void Mixer::OnUpdate() {
    // Goes through a separate list, since a listener of finished may play another effect and so
    // add to voices.
    for (const Ref<Voice>& voice : Voices()) {
        if (!voice->paused) {
            voice->fade.Step(Time::UnscaledDelta());
            voice->remaining -= Time::UnscaledDelta();
            if (voice->remaining <= 0) voice->Stop();
        }
        if (voice->stopped || !voice->channel) continue;
        Global<AudioDevice>().SetTake(*voice->channel, Loudness(*voice), voice->paused);
    }
    std::erase_if(voices, [](const auto& voice) { return voice->stopped; });
}

void Mixer::OnDisable() {
    // This is the game closing down: nobody is left to be told.
    for (const Ref<Voice>& voice : Voices()) {
        voice->finished.Clear();
        voice->Stop();
    }
}

}  // namespace hexfief
