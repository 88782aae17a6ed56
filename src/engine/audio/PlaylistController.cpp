/*
 * Keeps its own clock for the current song and tells the audio device each frame what should be
 * heard. Begin and Stop only change the state and set handingOver; Output then lets the old song
 * die away before it puts on the new one or stops the device. The clock runs on meanwhile, so the
 * new song enters at the position reached by then, not at its start.
 */
#include "engine/audio/PlaylistController.h"

#include "engine/audio/AudioDevice.h"
#include "engine/core/Time.h"

namespace hexfief {
namespace {

/// How long a song at full volume takes to die away under the next one.
constexpr float kHandOverSeconds = 0.25f;

}  // namespace

HEXFIEF_COMPONENT(PlaylistController);

bool PlaylistController::ChangePlaylist(const std::string& name) {
    auto found = Assets::Load<Playlist>(name);
    if (!found) {
        Assets::LogMissing(Playlist::kKind, name);
        return false;
    }
    Stop();
    playlistName = name;
    playlist = std::move(found);
    song.reset();
    return true;
}

void PlaylistController::StartPlaylist(const std::string& name) {
    if (ChangePlaylist(name)) Begin(0);
}

void PlaylistController::PlayNextSong() {
    // With three songs, index 2 leads to (2 + 1) % 3 = 0. If no song was chosen yet, the first one
    // begins.
    if (playlist) Begin(song ? (*song + 1) % playlist->songs.size() : 0);
}

void PlaylistController::PlaySong(const std::string& name) {
    for (size_t i = 0; playlist && i < playlist->songs.size(); ++i) {
        if (playlist->songs[i].name == name) return Begin(i);
    }
    Assets::LogMissing(Playlist::kSongKind, name);
}

void PlaylistController::StopLooping() { looping = false; }

void PlaylistController::Stop() {
    playing = false;
    handingOver = true;
}

std::string PlaylistController::SongName() const { return song ? playlist->songs[*song].name : ""; }

void PlaylistController::Begin(size_t index) {
    // A song that takes over from a playing one keeps the volume.
    if (!playing) volume.Set(0);
    song = index;
    position = 0;
    playing = looping = handingOver = true;
    paused = false;
}

void PlaylistController::EndSong() {
    // Taken now, because Begin moves on to the next song.
    const std::string ended = SongName();
    const bool wasLast = *song + 1 == playlist->songs.size();
    wasLast ? Stop() : Begin(*song + 1);
    // The rest of a playlist that is played once is played once too.
    looping = false;
    // Told last, so that a listener which picks another song is not overruled by the steps above.
    Guard([&] { songEnded.Emit(ended); });
    if (wasLast) playlistEnded.Emit();
}

void PlaylistController::OnUpdate() {
    const float seconds = Time::UnscaledDelta();
    volume.Step(seconds);
    if (IsPlaying()) {
        const double length = playlist->songs[*song].seconds;
        position += seconds;
        // While looping, the position stays below the length, so EndSong is reached only after
        // StopLooping.
        if (looping) position = std::fmod(position, length);
        if (position >= length) EndSong();
    }
    Output(seconds);
}

void PlaylistController::Output(float seconds) {
    AudioDevice& device = Global<AudioDevice>();
    if (handingOver) {
        // The time needed depends on what is heard: from 0.5 it takes 0.125 seconds, and from
        // silence the change comes in this very frame.
        heardVolume -= seconds / kHandOverSeconds;
        handingOver = heardVolume > 0;
        if (!handingOver) playing ? device.PlaySong(SongName(), position) : device.StopSong();
    }
    if (!handingOver) heardVolume = muted || !IsPlaying() ? 0 : std::min(volume.Value() * masterVolume, 1.0f);
    device.SetSong(heardVolume, paused);
}

void PlaylistController::OnDisable() {
    Stop();
    Global<AudioDevice>().StopSong();
}

}  // namespace hexfief
